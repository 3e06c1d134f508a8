// The marvesta program itself, run as a player or a script would run it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "runtime/host/HeadlessHost.h"
#include "tests/runtime/host/HostFixture.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Single quotes keep a path with spaces as one word for the shell. The path must not hold a single
// quote itself.
std::string quotedPath(const fs::path& p) { return "'" + p.string() + "'"; }

// Binary mode keeps the bytes as written, which the PNG check needs. A file that cannot be opened
// reads as empty.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class ProgramTest : public ::testing::Test {
protected:
    // Runs marvesta with `args` ("{dir}" stands for the test's folder) and
    // `input` on standard input; returns the exit status.
    int run(std::string args, const std::string& input = "") {
        // The search starts again from the front after each replacement, so the folder's path must
        // not contain "{dir}" itself. The shell joins the quoted folder to what follows:
        // {dir}/out.png becomes one word.
        for (auto at = args.find("{dir}"); at != std::string::npos; at = args.find("{dir}"))
            args.replace(at, 5, quotedPath(dir_));
        // The temporary stream closes at the end of this statement, so the input is on disk before
        // the shell opens it.
        std::ofstream(dir_ / "in.txt") << input;
        const std::string command = quotedPath(MARVESTA_BINARY) + " " + args + " < " + quotedPath(dir_ / "in.txt") +
                                    " > " + quotedPath(dir_ / "out.txt") + " 2> " + quotedPath(dir_ / "err.txt");
        const int status = std::system(command.c_str());
        out_ = readAll(dir_ / "out.txt");
        err_ = readAll(dir_ / "err.txt");
        // std::system gives a wait status, not an exit status. -1 stands for a shell that did not
        // exit normally and matches no status expected here.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    test_support::TempDir folder_{"host"};
    fs::path dir_ = folder_.path();
    std::string out_, err_;
};

TEST_F(ProgramTest, APipedScriptIsAnsweredLineByLineOnStandardOutputUntilQuit) {
    // The game: the document is the stage's first child, "GameMc" in its main
    // container, the version label beside it.
    const std::string script =
        "tick 6\n"  // the local portal answers after 200 ms
        "find Clip#0/__mainMc/GameMc\n"
        "point Clip#0/__mainMc/GameMc\n"
        "click 330 240\n"
        "make me a cake\n"
        "tick\n"
        "find Clip#0/VersionMc/versionText\n"
        "quit\n"
        "tick\n";
    ASSERT_EQ(run("--headless --control --data-dir {dir}", script), 0) << err_;
    std::vector<Json> answers;
    std::istringstream lines(out_);
    for (std::string line; std::getline(lines, line);) {
        // Checked before parsing, so a stray line of output is shown in the failure instead of
        // ending the test with an exception.
        ASSERT_TRUE(Json::accept(line)) << "not a JSON line: " << line;
        answers.push_back(Json::parse(line));
    }
    // Nine lines go in and eight are answered, as the "tick" after "quit" is not read.
    ASSERT_EQ(answers.size(), 8u) << out_;
    EXPECT_EQ(answers[0], Json::parse(R"({"ok":true,"tick":6})"));
    EXPECT_EQ(answers[1]["node"]["name"], "GameMc");
    EXPECT_EQ(answers[1]["node"]["class"], "Sprite");
    // Only the kind of value is checked: the exact point depends on what the game shows at that
    // moment.
    EXPECT_TRUE(answers[2]["x"].is_number() && answers[2]["y"].is_number());
    EXPECT_EQ(answers[3], Json::parse(R"({"ok":true})"));
    EXPECT_THAT(answers[4]["error"].get<std::string>(), ::testing::HasSubstr("make"));
    // 6 + 1 = 7: neither the click nor the refused line ran a tick.
    EXPECT_EQ(answers[5], Json::parse(R"({"ok":true,"tick":7})"));
    EXPECT_EQ(answers[6]["node"]["text"], "v1.00");
    EXPECT_EQ(answers[7], Json::parse(R"({"ok":true})"));
}

struct CommandLine {
    const char* args;
    int status;
    const char* says;  // on standard error
};

class CommandLines : public ProgramTest, public ::testing::WithParamInterface<CommandLine> {};

TEST_P(CommandLines, EndWithTheirStatusAndAClearMessage) {
    EXPECT_EQ(run(GetParam().args), GetParam().status) << err_;
    EXPECT_THAT(err_, ::testing::HasSubstr(GetParam().says));
    // Messages belong on standard error. Standard output stays empty even when the run succeeds,
    // so a script reading it meets nothing but answers.
    EXPECT_EQ(out_, "");
}

// Status 2 is for a command line that is refused, 0 for a run that ends well. "3x" shows that a
// number must be whole to its last character.
INSTANTIATE_TEST_SUITE_P(Program, CommandLines,
                         ::testing::Values(CommandLine{"--headless --ticks 30 --data-dir {dir}", 0, ""},
                                           CommandLine{"--fullscreen", 2, "unknown argument \"--fullscreen\""},
                                           CommandLine{"--headless --ticks", 2, "--ticks needs a value"},
                                           CommandLine{"--headless --ticks -3", 2, "whole number"},
                                           CommandLine{"--headless --ticks 3x", 2, "whole number"},
                                           CommandLine{"--headless --ticks 1 --ticks 2", 2, "given twice"},
                                           CommandLine{"--ticks 3", 2, "need --headless"},
                                           CommandLine{"--headless --control --ticks 3", 2, "--control"},
                                           CommandLine{"--headless --data-dir ''", 2, "--data-dir needs a folder"}));

TEST_F(ProgramTest, TicksAndAScreenshotWriteTheLastFrameAsPng) {
    const int status = run("--headless --ticks 5 --screenshot {dir}/out.png --data-dir {dir}");
    // Without a renderer the screenshot must fail with status 1 and say why. That is checked
    // before the test is skipped, so both kinds of build are tested.
    if (!rt::HeadlessHost::canDraw()) {
        EXPECT_EQ(status, 1);
        EXPECT_THAT(err_, ::testing::HasSubstr("no renderer"));
        GTEST_SKIP() << "this build has no renderer";
    }
    ASSERT_EQ(status, 0) << err_;
    // These eight bytes are the signature every PNG file begins with. A missing or shorter file
    // gives a shorter string and fails the comparison.
    EXPECT_EQ(readAll(dir_ / "out.png").substr(0, 8), "\x89PNG\r\n\x1a\n");
}

}  // namespace
