// The marvesta program started from the command line, twice on one data folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/game/main/ProgramHarness.h"

namespace main_test {
namespace {

// Runs the built program as a child process through the shell and judges it by its exit status,
// its two output streams and the files it leaves. run() sends the streams to files in the
// temporary folder and reads them into out_ and err_, replacing what the previous run left there.
// The data folder lies beside them and lasts for the whole test, so a second run finds what the
// first one saved.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class ProgramStartTest : public ::testing::Test {
protected:
    // Runs marvesta with `args`; returns its exit status, its output in out_ and err_.
    int run(const std::string& args) {
        const auto quoted = [](const fs::path& p) { return "'" + p.string() + "'"; };
        const std::string command = quoted(MARVESTA_BINARY) + " " + args + " > " + quoted(temp_.path() / "out.txt") +
                                    " 2> " + quoted(temp_.path() / "err.txt");
        const int status = std::system(command.c_str());
        out_ = readAll(temp_.path() / "out.txt");
        err_ = readAll(temp_.path() / "err.txt");
        // std::system returns a wait status, not the exit code, so the code has to be extracted. A
        // negative result marks a shell that did not exit normally.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    [[nodiscard]] fs::path data() const { return temp_.path() / "data"; }

    TempDir temp_;
    std::string out_, err_;
};

TEST_F(ProgramStartTest, SixTicksStartTheGameWriteTheDefaultProfileAndASecondRunSavesNothing) {
    const std::string args = "--headless --ticks 6 --data-dir '" + data().string() + "'";
    ASSERT_EQ(run(args), 0) << err_;
    // The developer log, echoed on standard error: the three frames in order.
    const auto script0 = err_.find("script0"), script1 = err_.find("script1"), script2 = err_.find("script2");
    // Checking script2 is enough: npos is the largest value, so a missing script0 or script1 fails
    // the comparison in which it stands on the left.
    ASSERT_NE(script2, std::string::npos) << err_;
    EXPECT_LT(script0, script1);
    EXPECT_LT(script1, script2);
    const fs::path profile = data() / rt::Store::fileNameFor(kRecord, "/");
    ASSERT_TRUE(fs::exists(profile)) << err_;
    const std::string written = readAll(profile);
    const Json saved = Json::parse(written);
    EXPECT_EQ(saved["data"]["lastProfileName"]["value"], "default");
    EXPECT_EQ(saved["data"]["default"]["class"], "mirel.data.UserProfile");
    EXPECT_EQ(saved["data"]["default"]["fields"]["quality"], "high");

    // The time reveals a rewrite with identical bytes, and the content comparison below covers a
    // change too quick for the file clock to show.
    const auto before = fs::last_write_time(profile);
    ASSERT_EQ(run(args), 0) << err_;
    EXPECT_EQ(fs::last_write_time(profile), before);
    EXPECT_EQ(readAll(profile), written);
}

TEST_F(ProgramStartTest, TheControlModeFindsTheMainMenuInGameMc) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the program reads it as standard input.
    std::ofstream(temp_.path() / "in.txt") << "tick 6\nfind " << kMenu << "/startBtn\nquit\n";
    ASSERT_EQ(
        run("--headless --control --data-dir '" + data().string() + "' < '" + (temp_.path() / "in.txt").string() + "'"),
        0)
        << err_;
    EXPECT_THAT(out_, ::testing::HasSubstr("\"name\":\"startBtn\""));
}

}  // namespace
}  // namespace main_test
