#include "runtime/system/Links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "runtime/core/Log.h"

extern char** environ;

namespace rt {

namespace {

struct State {
    LinkOpener mode = LinkOpener::Headless;
    std::vector<OpenedLink> links;
    std::size_t taken = 0;  // links already handed out by takeNewLinks()
};
State& state() {
    static State s;
    return s;
}

bool startsWithNoCase(const std::string& s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    }
    return true;
}

// A log line stays one line: control characters are written as \xNN.
std::string printable(const std::string& s) {
    std::string out;
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

// xdg-open with the address as its one argument, no shell. The intermediate
// child only spawns the opener and exits, and is waited for at once; the
// opener is then init's child, so nothing of ours is left to reap.
void spawnOpener(const std::string& url) {
    std::string program = "xdg-open";
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int sig : {SIGPIPE, SIGCHLD, SIGINT, SIGQUIT, SIGTERM, SIGHUP}) sigaddset(&defaults, sig);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    // A session of its own: the browser outlives the game and its terminal.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    const pid_t middle = fork();
    if (middle == 0) {
        pid_t opener = 0;
        const int rc = posix_spawnp(&opener, program.c_str(), nullptr, &attr, argv, environ);
        _exit(rc == 0 ? 0 : 127);
    }
    posix_spawnattr_destroy(&attr);
    if (middle < 0) {
        log("openLink: cannot start xdg-open: " + std::string(std::strerror(errno)));
        return;
    }
    int status = 0;
    pid_t waited = 0;
    do {
        waited = waitpid(middle, &status, 0);
    } while (waited < 0 && errno == EINTR);
    if (waited == middle && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
        log("openLink: cannot start xdg-open for " + printable(url));
    }
}

}  // namespace

void setLinkOpener(LinkOpener mode) { state().mode = mode; }
LinkOpener linkOpener() { return state().mode; }

bool isOpenableLink(const std::string& url) {
    std::size_t schemeLength = 0;
    if (startsWithNoCase(url, "http://")) {
        schemeLength = 7;
    } else if (startsWithNoCase(url, "https://")) {
        schemeLength = 8;
    } else {
        return false;
    }
    if (url.size() == schemeLength) return false;
    for (const char c : url) {
        const auto b = static_cast<unsigned char>(c);
        if (b <= 0x20 || b == 0x7F) return false;
    }
    return true;
}

void openLink(const std::string& url, const std::string& window) {
    if (!isOpenableLink(url)) {
        log("openLink refused: " + printable(url));
        return;
    }
    state().links.push_back({url, window});
    if (state().mode == LinkOpener::Window) spawnOpener(url);
}

const std::vector<OpenedLink>& openedLinks() { return state().links; }

std::vector<OpenedLink> takeNewLinks() {
    auto& s = state();
    std::vector<OpenedLink> out(s.links.begin() + static_cast<std::ptrdiff_t>(s.taken), s.links.end());
    s.taken = s.links.size();
    return out;
}

void clearLinks() {
    state().links.clear();
    state().taken = 0;
}

}  // namespace rt
