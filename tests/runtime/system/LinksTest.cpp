/*
 * Tests which addresses may be opened as links, how accepted links are kept for the host, and how
 * xdg-open is started for them. The first tests look at the log and the list of links. The
 * WindowOpener tests start a real process, but with a script in place of xdg-open that records
 * what it was given. The checks for child processes ask about the whole test process, so they need
 * it to have no other children.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "SystemFixture.h"
#include "runtime/system/Links.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

class Links : public SystemTest {};

TEST_F(Links, OnlyPlainWebAddressesAreOpened) {
    struct Case {
        std::string url;
        bool opened;
    };
    const std::vector<Case> cases = {
        {"http://example.test/", true},
        {"https://example.test/games/page.html?utm_source=offline_play&x=1", true},
        {"HTTPS://ok.example.test", true},  // the scheme in any case
        {"Http://ok.example.test", true},
        {"https://例え.test/遊ぶ", true},  // non-ASCII bytes are not control characters
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://example.test/", false},
        {"mailto:someone@example.test", false},
        {"//example.test/", false},
        {"http:/example.test", false},
        {"http://", false},
        {"", false},
        {" http://example.test", false},
        {"http://a b", false},
        {"http://x\n", false},
        {"http://x\r\nSet-Cookie: y", false},
        {"http://x\ty", false},
        {std::string("http://x\0y", 10), false},
        {"http://x\x7f", false},
        {"--help http://x", false},
    };
    for (const auto& c : cases) {
        // The log is emptied for each address and takeNewLinks empties the list of new links, so
        // the counts below belong to this address alone.
        rt::clearLog();
        rt::openLink(c.url, "_blank");
        const auto links = rt::takeNewLinks();
        if (c.opened) {
            ASSERT_EQ(links.size(), 1u) << c.url;
            EXPECT_EQ(links[0], (rt::OpenedLink{c.url, "_blank"}));
            EXPECT_TRUE(rt::logLines().empty()) << c.url;
        } else {
            EXPECT_TRUE(links.empty()) << c.url;
            ASSERT_EQ(rt::logLines().size(), 1u) << c.url;
            // With a start position of 0, rfind can match just at the beginning, which makes this
            // a test for the prefix.
            EXPECT_EQ(rt::logLines()[0].rfind("openLink refused: ", 0), 0u);
            // The refusal stays one log line, whatever the address held.
            EXPECT_EQ(rt::logLines()[0].find_first_of("\n\r"), std::string::npos);
        }
        EXPECT_EQ(rt::isOpenableLink(c.url), c.opened) << c.url;
    }
}

TEST_F(Links, EveryLinkIsKeptAndTakenOnlyOnce) {
    rt::openLink("https://a.test/", "_blank");
    rt::openLink("https://b.test/", "_top");
    EXPECT_EQ(rt::takeNewLinks(),
              (std::vector<rt::OpenedLink>{{"https://a.test/", "_blank"}, {"https://b.test/", "_top"}}));
    EXPECT_TRUE(rt::takeNewLinks().empty());
    rt::openLink("https://c.test/");
    EXPECT_EQ(rt::takeNewLinks(), (std::vector<rt::OpenedLink>{{"https://c.test/", "_blank"}}));
    // Taking links marks them as seen but leaves them in the full list: two taken first and one
    // later make three, until clearLinks.
    EXPECT_EQ(rt::openedLinks().size(), 3u);
    rt::clearLinks();
    EXPECT_TRUE(rt::openedLinks().empty());
    EXPECT_TRUE(rt::takeNewLinks().empty());
}

// A temporary folder that is the whole PATH, with a fake xdg-open that writes
// its arguments and its /proc stat line to a file.
class WindowOpener : public Links {
protected:
    void SetUp() override {
        Links::SetUp();
        out_ = dir_ / "argv.txt";
        const char* path = std::getenv("PATH");
        savedPath_ = path ? path : "";
        // With this folder as the whole PATH, a search for xdg-open finds the fake one or nothing,
        // never the one installed on the machine.
        setenv("PATH", dir_.c_str(), 1);
        setenv("MARVESTA_FAKE_OPENER_OUT", out_.c_str(), 1);
        rt::setLinkOpener(rt::LinkOpener::Window);
    }
    void TearDown() override {
        setenv("PATH", savedPath_.c_str(), 1);
        unsetenv("MARVESTA_FAKE_OPENER_OUT");
        Links::TearDown();
    }
    // Not part of SetUp, because one test needs the opener to be missing.
    void installFakeOpener() {
        const fs::path script = dir_ / "xdg-open";
        // The lines are the number of arguments, the arguments and the shell's own stat line. They
        // go to a temporary file that is then renamed, so out_ never exists half written. mv needs
        // its full path because PATH holds no system folders.
        std::ofstream(script) << "#!/bin/sh\n"
                                 "out=\"$MARVESTA_FAKE_OPENER_OUT\"\n"
                                 "printf '%s\\n' \"$#\" \"$@\" > \"$out.tmp\"\n"
                                 "read -r stat < /proc/$$/stat\n"
                                 "printf '%s\\n' \"$stat\" >> \"$out.tmp\"\n"
                                 "/bin/mv \"$out.tmp\" \"$out\"\n";
        fs::permissions(script, fs::perms::owner_all);
    }
    // The fake opener's lines, once it has finished writing them.
    std::vector<std::string> waitForOpener() {
        // Waits at most 1000 times 10 ms, about ten seconds. After that the result is empty and
        // the caller's check of the line count fails.
        for (int i = 0; i < 1000 && !fs::exists(out_); ++i) std::this_thread::sleep_for(std::chrono::milliseconds{10});
        std::vector<std::string> lines;
        std::ifstream in(out_);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    static bool hasChildren() {
        int status = 0;
        // waitpid gives 0 for a child that still runs and a pid for one that has ended; just -1
        // with ECHILD means there are none. A child that has ended is reaped by this very call.
        return !(waitpid(-1, &status, WNOHANG) == -1 && errno == ECHILD);
    }

    test_support::TempDir folder_{"links"};
    // Initialised from folder_, so it must stay declared after it.
    fs::path dir_ = folder_.path();
    fs::path out_;
    std::string savedPath_;
};

TEST_F(WindowOpener, TheAddressReachesXdgOpenAsOneArgumentWithoutAShell) {
    installFakeOpener();
    // A shell would expand or split this address, and the recorded argument would no longer equal
    // it. ${IFS} takes the place of a space, which would get the address refused.
    const std::string url = "https://x.test/a?b=1&c=$(touch${IFS}pwned);d='e'|f`g`";
    rt::openLink(url, "_blank");
    // Nothing of ours is left to reap, not even for a moment.
    EXPECT_FALSE(hasChildren());

    const auto lines = waitForOpener();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[1], url);
    EXPECT_FALSE(fs::exists(dir_ / "pwned"));
    EXPECT_FALSE(fs::exists("pwned"));

    // /proc stat: pid (comm) state ppid pgrp session ...
    std::istringstream stat(lines[2]);
    std::string pid, comm, state, ppid, pgrp, session;
    // Splitting at blanks works because the script's name, the second field, has none in it.
    stat >> pid >> comm >> state >> ppid >> pgrp >> session;
    EXPECT_EQ(session, pid) << "the opener leads a session of its own";
    EXPECT_NE(ppid, std::to_string(getpid())) << "the opener is not our child";

    EXPECT_EQ(rt::takeNewLinks(), (std::vector<rt::OpenedLink>{{url, "_blank"}}));
    EXPECT_TRUE(rt::logLines().empty());
    EXPECT_FALSE(hasChildren());
}

TEST_F(WindowOpener, RefusedLinksNeverReachTheOpener) {
    installFakeOpener();
    rt::openLink("file:///etc/passwd", "_blank");
    rt::openLink("javascript:alert(1)", "_top");
    EXPECT_FALSE(hasChildren());
    // A file that must not appear cannot be waited for, so an opener started by mistake gets 100
    // ms to write it.
    std::this_thread::sleep_for(std::chrono::milliseconds{100});
    EXPECT_FALSE(fs::exists(out_));
    EXPECT_EQ(rt::logLines().size(), 2u);
}

// The fake opener is not installed here. The log is read straight after the call, so openLink must
// know that the start failed by the time it returns.
TEST_F(WindowOpener, AMissingOpenerIsLoggedAndLeavesNoChild) {
    rt::openLink("https://x.test/", "_blank");
    EXPECT_FALSE(hasChildren());
    ASSERT_EQ(rt::logLines().size(), 1u);
    EXPECT_EQ(rt::logLines()[0], "openLink: cannot start xdg-open for https://x.test/");
    EXPECT_EQ(rt::openedLinks().size(), 1u);  // accepted, and kept, all the same
}

// Built on Links and not WindowOpener, so the opener is never switched to Window.
TEST_F(Links, HeadlessRunsStartNoOpener) {
    // PATH still holds whatever xdg-open the machine has: headless must not use it.
    rt::openLink("https://x.test/", "_blank");
    int status = 0;
    EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    EXPECT_EQ(rt::openedLinks().size(), 1u);
}

}  // namespace
