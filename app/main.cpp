// marvesta: reads the command line, picks a host, puts the document on its
// stage and runs it.
//
//   marvesta [--data-dir DIR]                         the window
//   marvesta --headless [--ticks N] [--screenshot FILE] [--data-dir DIR]
//   marvesta --headless --control [--data-dir DIR]    driven line by line on standard input
//   marvesta --help | -h                              the usage, on standard output
//
// The art is read from the share folder beside the program when it is
// installed, else from the asset folder of its build (app/AssetFolder.h).
//
// Exit status: 0 after a normal end (and after --help), 1 when the game fails
// to start (no art found, the asset library refused, no display for the
// window, or a start-up error, its message printed) or a frame cannot be
// written, 2 for a command line it does not understand, 128 + the signal for
// SIGINT and SIGTERM (after flushing the store).
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/AssetFolder.h"
#include "app/StartGame.h"
#include "runtime/assets/AssetLibrary.h"
#include "runtime/host/ControlMode.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/window/SdlHost.h"

namespace {

constexpr const char* kUsage =
    "usage: marvesta [--data-dir DIR]\n"
    "       marvesta --headless [--ticks N] [--screenshot FILE] [--data-dir DIR]\n"
    "       marvesta --headless --control [--data-dir DIR]\n"
    "       marvesta --help\n";

struct Options {
    bool help = false;
    bool headless = false;
    bool control = false;
    std::optional<std::int64_t> ticks;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> dataDir;
};

struct UsageError {
    std::string message;
};

Options parse(int argc, char** argv) {
    Options options;
    auto valueOf = [&](int& i, std::string_view option) -> std::string {
        if (i + 1 >= argc) throw UsageError{std::string(option) + " needs a value"};
        return argv[++i];
    };
    auto once = [](bool given, std::string_view option) {
        if (given) throw UsageError{std::string(option) + " is given twice"};
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            once(options.headless, arg);
            options.headless = true;
        } else if (arg == "--control") {
            once(options.control, arg);
            options.control = true;
        } else if (arg == "--ticks") {
            once(options.ticks.has_value(), arg);
            const std::string value = valueOf(i, arg);
            std::int64_t n = -1;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            if (ec != std::errc() || end != value.data() + value.size() || n < 0)
                throw UsageError{"--ticks needs a whole number of ticks, not \"" + value + "\""};
            options.ticks = n;
        } else if (arg == "--screenshot") {
            once(options.screenshot.has_value(), arg);
            const std::string value = valueOf(i, arg);
            if (value.empty()) throw UsageError{"--screenshot needs a file name"};
            options.screenshot = value;
        } else if (arg == "--data-dir") {
            once(options.dataDir.has_value(), arg);
            const std::string value = valueOf(i, arg);
            if (value.empty()) throw UsageError{"--data-dir needs a folder"};
            options.dataDir = value;
        } else {
            throw UsageError{"unknown argument \"" + std::string(arg) + "\""};
        }
    }
    if (!options.headless && (options.control || options.ticks || options.screenshot))
        throw UsageError{"--control, --ticks and --screenshot need --headless"};
    if (options.control && (options.ticks || options.screenshot))
        throw UsageError{
            "--control takes its ticks and frames from standard input: leave out --ticks and --screenshot"};
    return options;
}

int runHeadless(const Options& options, const std::filesystem::path& assets) {
    rt::HeadlessHost::installExitSignals();
    rt::HeadlessHost host({.dataDir = options.dataDir});
    app::startGame(host, assets);

    if (options.control) {
        rt::ControlMode control(host);
        return control.run(std::cin, std::cout);
    }
    host.tick(options.ticks.value_or(0));
    host.finish();
    if (const int signal = rt::HeadlessHost::exitSignal()) return 128 + signal;
    if (options.screenshot) host.writeFrame(*options.screenshot);
    return 0;
}

int runWindow(const Options& options, const std::filesystem::path& assets) {
    rt::HeadlessHost::installExitSignals();
    std::unique_ptr<rt::SdlHost> host;
    try {
        host = std::make_unique<rt::SdlHost>(rt::WindowOptions{.dataDir = options.dataDir});
    } catch (const rt::WindowError& e) {
        std::fprintf(stderr, "marvesta: %s\nmarvesta: no display to open the window on; run it with --headless\n",
                     e.what());
        return 1;
    }
    app::startGame(*host, assets);
    host->run();  // until the window closes; flushes the store and closes the sound device
    if (const int signal = rt::HeadlessHost::exitSignal()) return 128 + signal;
    return 0;
}

// The art is the program's until it ends: taking its thousands of drawings
// and symbols apart one by one would only make the player wait at the end,
// for memory the system takes back at once. Everything else (the store, the
// sound device, the window) is closed and flushed before this.
void keepArtUntilExit() {
    if (!rt::AssetLibrary::hasMain()) return;
    static const auto* const kept = new std::shared_ptr<rt::AssetLibrary>(rt::AssetLibrary::main());
    (void)kept;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = parse(argc, argv);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "marvesta: %s\n%s", e.message.c_str(), kUsage);
        return 2;
    }
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    std::filesystem::path assets;
    try {
        assets = app::findAssetFolder(app::runningExecutable());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "marvesta: %s\n", e.what());
        return 1;
    }
    try {
        const int status = options.headless ? runHeadless(options, assets) : runWindow(options, assets);
        keepArtUntilExit();
        return status;
    } catch (const std::exception& e) {
        // A start-up error, or a frame that could not be written: its message as it is.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
