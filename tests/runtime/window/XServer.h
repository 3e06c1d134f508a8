#pragma once
// A virtual X server of the test's own (Xvfb on a display number it picks
// itself), the marvesta program started on it, and what a player does there:
// find the window, look at its pixels, move, press and release the mouse
// through the server (XTest).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace windowtest {

using namespace std::chrono_literals;

// Polls `ready` every 20 ms until it holds or `limit` has passed.
inline bool waitFor(const std::function<bool()>& ready, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (ready()) return true;
        std::this_thread::sleep_for(20ms);
    }
    return ready();
}

// A child process, killed and reaped when still running at the end.
class Child {
public:
    // Starts `argv[0]` (looked up in PATH) with the environment plus `extraEnv`
    // ("NAME=value", replacing a variable of that name); its standard output
    // and error go to `output` (or nowhere). Keeps `keepFd` open in the child.
    static std::unique_ptr<Child> spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
                                        const std::filesystem::path& output = "/dev/null", int keepFd = -1,
                                        int closeFd = -1) {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            bool replaced = false;
            for (const std::string& extra : extraEnv)
                if (entry.substr(0, entry.find('=') + 1) == extra.substr(0, extra.find('=') + 1)) replaced = true;
            if (!replaced) env.push_back(entry);
        }
        env.insert(env.end(), extraEnv.begin(), extraEnv.end());
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        std::vector<char*> envp;
        for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (closeFd >= 0) posix_spawn_file_actions_addclose(&actions, closeFd);
        (void)keepFd;  // inherited: it is opened without close-on-exec
        pid_t pid = 0;
        const int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (failed) return nullptr;
        return std::unique_ptr<Child>(new Child(pid));
    }

    ~Child() {
        if (!status_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    [[nodiscard]] pid_t pid() const { return pid_; }
    // The exit status once it has ended (-1 for a signal), none while it runs.
    std::optional<int> poll() {
        if (status_) return status_;
        int raw = 0;
        if (waitpid(pid_, &raw, WNOHANG) == pid_) status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return status_;
    }
    std::optional<int> waitExit(std::chrono::milliseconds limit) {
        waitFor([this] { return poll().has_value(); }, limit);
        return status_;
    }
    // Resident memory in kB, from /proc (0 when it cannot be read).
    [[nodiscard]] long residentKb() const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
        return 0;
    }

private:
    explicit Child(pid_t pid) : pid_(pid) {}
    pid_t pid_;
    std::optional<int> status_;
};

// Kills the copies of this process it forked itself (one stuck for good),
// leaving its other children (the X server) alone.
inline void killForkedCopies() {
    const std::string self = std::to_string(getpid());
    std::string ownName;
    std::ifstream("/proc/self/comm") >> ownName;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        if (!entry.is_directory()) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string pid, name, state, parent;
        if (!(stat >> pid >> name >> state >> parent)) continue;
        if (parent == self && name == "(" + ownName + ")") kill(std::stoi(pid), SIGKILL);
    }
}

// A viewable top-level window of the display with this title, or 0.
inline Window findWindow(Display* display, const std::string& title) {
    Window rootReturn = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &rootReturn, &parent, &children, &count)) return 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        // The title as set, in whichever encoding (SDL's dialogs use UTF-8).
        Atom type = 0;
        int format = 0;
        unsigned long length = 0, after = 0;
        unsigned char* name = nullptr;
        XWindowAttributes attributes{};
        if (XGetWindowProperty(display, children[i], XA_WM_NAME, 0, 256, False, AnyPropertyType, &type, &format,
                               &length, &after, &name) == Success &&
            name) {
            if (format == 8 && title == std::string(reinterpret_cast<char*>(name), length) &&
                XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
                found = children[i];
            XFree(name);
        }
    }
    if (children) XFree(children);
    return found;
}

// Xvfb on a display number of its own, and a connection to it.
class VirtualDisplay {
public:
    // None (with the reason in `why`) when no server can be started.
    static std::unique_ptr<VirtualDisplay> start(int width, int height, std::string& why) {
        XInitThreads();  // a test may talk to the server from a second thread
        // Windows come and go while the tests look at them: a request about
        // one that has just gone is not fatal.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        int fds[2];
        if (pipe(fds) != 0) {
            why = "no pipe";
            return nullptr;
        }
        fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        // -displayfd: the server picks a free display number and writes it to us.
        // -terminate: it ends once its last client has gone, even should this
        // process die without ending it.
        auto server = Child::spawn(
            {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
             std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp", "-terminate"},
            {}, "/dev/null", fds[1], fds[0]);
        close(fds[1]);
        if (!server) {
            close(fds[0]);
            why = "Xvfb cannot be started";
            return nullptr;
        }
        std::string number;
        pollfd pfd{fds[0], POLLIN, 0};
        const auto end = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < end && ::poll(&pfd, 1, 100) >= 0) {
            if (!(pfd.revents & (POLLIN | POLLHUP))) continue;
            char c = 0;
            if (read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        close(fds[0]);
        if (number.empty()) {
            why = "Xvfb did not start";
            return nullptr;
        }
        const std::string name = ":" + number;
        Display* display = XOpenDisplay(name.c_str());
        if (!display) {
            why = "cannot connect to Xvfb on " + name;
            return nullptr;
        }
        int event = 0, error = 0, major = 0, minor = 0;
        if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
            XCloseDisplay(display);
            why = "Xvfb has no XTest";
            return nullptr;
        }
        return std::unique_ptr<VirtualDisplay>(new VirtualDisplay(std::move(server), name, display));
    }

    ~VirtualDisplay() {
        XCloseDisplay(display_);
        kill(server_->pid(), SIGTERM);
        server_->waitExit(5s);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] Display* x() const { return display_; }
    [[nodiscard]] Window root() const { return DefaultRootWindow(display_); }

    // A viewable top-level window with this title, or 0.
    [[nodiscard]] Window findWindow(const std::string& title) const { return windowtest::findWindow(display_, title); }

    struct Box {
        int x = 0, y = 0, width = 0, height = 0;  // x, y on the screen
    };
    [[nodiscard]] Box boxOf(Window window) const {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display_, window, &attributes);
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(display_, window, root(), 0, 0, &x, &y, &child);
        return {x, y, attributes.width, attributes.height};
    }

    // The colour (0xRRGGBB) of a window's pixel as the screen shows it.
    [[nodiscard]] std::uint32_t pixel(Window window, int x, int y) const {
        XImage* image = XGetImage(display_, window, x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image) return 0xFFFFFFFF;
        const auto value = static_cast<std::uint32_t>(XGetPixel(image, 0, 0)) & 0xFFFFFF;
        XDestroyImage(image);
        return value;
    }

    // --- The player's mouse, through the server ---
    void moveTo(int screenX, int screenY) {
        XTestFakeMotionEvent(display_, -1, screenX, screenY, CurrentTime);
        XSync(display_, False);
    }
    void press(bool down) {
        XTestFakeButtonEvent(display_, 1, down ? True : False, CurrentTime);
        XSync(display_, False);
    }
    void click(int screenX, int screenY) {
        moveTo(screenX, screenY);
        std::this_thread::sleep_for(80ms);
        press(true);
        std::this_thread::sleep_for(80ms);
        press(false);
    }
    void resize(Window window, int width, int height) {
        XResizeWindow(display_, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
        XSync(display_, False);
    }
    // What a window manager sends when the player closes the window.
    void askToClose(Window window) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display_, window, False, NoEventMask, &event);
        XSync(display_, False);
    }

private:
    VirtualDisplay(std::unique_ptr<Child> server, std::string name, Display* display)
        : server_(std::move(server)), name_(std::move(name)), display_(display) {}
    std::unique_ptr<Child> server_;
    std::string name_;
    Display* display_;
};

// Whether this machine should have Xvfb: the install script installs it on
// Debian, and a server found on the path should start. There a window test
// that cannot start its server fails, so a machine that lacks a piece is
// noticed; elsewhere it is skipped.
inline bool serverExpected() {
    std::error_code ec;
    if (std::filesystem::exists("/etc/debian_version", ec)) return true;
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "";
    while (!dirs.empty()) {
        const std::size_t colon = dirs.find(':');
        const std::string dir(dirs.substr(0, colon));
        if (!dir.empty() && access((std::filesystem::path(dir) / "Xvfb").c_str(), X_OK) == 0) return true;
        dirs = colon == std::string_view::npos ? std::string_view{} : dirs.substr(colon + 1);
    }
    return false;
}

// Starts the test's own server into `x`; when it cannot, the test fails where
// a server is expected and is skipped elsewhere (the caller returns when `x`
// stays empty).
inline void startServer(std::unique_ptr<VirtualDisplay>& x, int width, int height) {
    std::string why;
    x = VirtualDisplay::start(width, height, why);
    if (x) return;
    if (serverExpected()) FAIL() << "no virtual X server: " << why << " (scripts/install-deps.sh installs Xvfb)";
    GTEST_SKIP() << "no virtual X server: " << why;
}

}  // namespace windowtest
