// marvesta: starts the runtime and runs the ticks asked for.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"

namespace {
int usage(const char* message) {
    std::fprintf(stderr, "marvesta: %s\nusage: marvesta [--headless] [--ticks N] [--data-dir DIR]\n", message);
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    long ticks = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--headless") continue;
        if (arg == "--ticks" || arg == "--data-dir") {
            if (i + 1 >= argc) return usage(("missing value after " + arg).c_str());
            const std::string value = argv[++i];
            if (arg == "--ticks") {
                char* end = nullptr;
                ticks = std::strtol(value.c_str(), &end, 10);
                if (!end || *end || ticks < 0) return usage(("--ticks needs a whole number, not " + value).c_str());
            }
            continue;
        }
        return usage(("unknown argument " + arg).c_str());
    }
    for (long t = 0; t < ticks; ++t) rt::Clock::instance().tick();
    rt::log("marvesta: ran " + std::to_string(ticks) + " ticks");
    return 0;
}
