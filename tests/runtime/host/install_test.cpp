// The game installed as a desktop game: `cmake --install` into a prefix of its
// own, and the installed program started from its installed art alone; where
// the program looks for its art, and what it says when it finds none.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "app/AssetFolder.h"
#include "runtime/core/Error.h"
#include "tests/runtime/host/HostFixture.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class FolderTest : public ::testing::Test {
protected:
    // Runs a shell command with its output in out_ and err_; returns its exit status.
    int shell(const std::string& command) {
        const int status =
            std::system((command + " > " + quoted(dir_ / "out.txt") + " 2> " + quoted(dir_ / "err.txt")).c_str());
        out_ = readAll(dir_ / "out.txt");
        err_ = readAll(dir_ / "err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    test_support::TempDir folder_{"host"};
    fs::path dir_ = folder_.path();
    std::string out_, err_;
};

class InstallTest : public FolderTest {
protected:
    void SetUp() override {
        FolderTest::SetUp();
        prefix_ = dir_ / "prefix";
        ASSERT_EQ(
            shell(quoted(MARVESTA_CMAKE) + " --install " + quoted(MARVESTA_BUILD_DIR) + " --prefix " + quoted(prefix_)),
            0)
            << out_ << err_;
    }

    // Starts the installed program headless on `script`; returns its exit status.
    int runInstalled(const std::string& script) {
        std::ofstream(dir_ / "in.txt") << script;
        return shell(quoted(prefix_ / "bin" / "marvesta") + " --headless --control --data-dir " +
                     quoted(dir_ / "data") + " < " + quoted(dir_ / "in.txt"));
    }

    fs::path prefix_;
};

TEST_F(InstallTest, PutsTheProgramItsArtAndADesktopEntryWithAnIconUnderThePrefix) {
    struct stat program {};
    ASSERT_EQ(stat((prefix_ / "bin" / "marvesta").c_str(), &program), 0);
    EXPECT_TRUE(program.st_mode & S_IXUSR) << "the program is not executable";

    const fs::path art = prefix_ / "share" / "marvesta";
    EXPECT_TRUE(fs::is_regular_file(art / "menu" / "main.json")) << "the art is not under share/marvesta";
    for (const auto& entry : fs::recursive_directory_iterator(art))
        EXPECT_NE(entry.path().extension(), ".py") << "a generator was installed with the art: " << entry.path();

    const std::string desktop = readAll(prefix_ / "share" / "applications" / "marvesta.desktop");
    for (const char* line : {"[Desktop Entry]\n", "\nType=Application\n", "\nName=MARVESTA\n", "\nExec=marvesta\n",
                             "\nIcon=marvesta\n", "\nCategories=Game;"})
        EXPECT_THAT(desktop, HasSubstr(line));
    const std::string icon = readAll(prefix_ / "share" / "icons" / "hicolor" / "scalable" / "apps" / "marvesta.svg");
    EXPECT_THAT(icon, ::testing::StartsWith("<svg"));
}

TEST_F(InstallTest, TheInstalledProgramStartsToTheMainMenuFromItsInstalledArt) {
    const std::string menu = "Clip#0/__mainMc/GameMc/Clip#4";  // above the upload dialogs
    // The local portal answers after 200 ms (6 ticks); then the menu is built.
    ASSERT_EQ(runInstalled("tick 6\nfind " + menu + "/startBtn\nquit\n"), 0) << err_;
    EXPECT_THAT(out_, HasSubstr("\"name\":\"startBtn\"")) << out_;

    // The art it reads is the installed copy: spoilt there, the start fails
    // naming it, though the build's own art is whole.
    std::ofstream(prefix_ / "share" / "marvesta" / "menu" / "main.json") << "{ not json";
    EXPECT_EQ(runInstalled("tick\nquit\n"), 1);
    EXPECT_THAT(err_, HasSubstr("main.json"));
}

TEST_F(FolderTest, TheArtIsLookedForBesideTheProgramThenInTheBuildAndNamedWhereNoneIs) {
    const fs::path installed = dir_ / "share" / "marvesta";
    const fs::path build = dir_ / "build-assets";
    const fs::path program = dir_ / "bin" / "marvesta";
    EXPECT_EQ(app::assetFolderCandidates(program, build), (std::vector<fs::path>{installed, build}));

    // Neither holds art: both are named.
    fs::create_directories(installed);  // an empty folder is no art
    try {
        (void)app::findAssetFolder(program, build);
        ADD_FAILURE() << "art was found in empty folders";
    } catch (const rt::Error& e) {
        EXPECT_THAT(e.what(), HasSubstr("cannot find the game's assets"));
        EXPECT_THAT(e.what(), HasSubstr(installed.string()));
        EXPECT_THAT(e.what(), HasSubstr(build.string()));
    }

    fs::create_directories(build / "menu");
    std::ofstream(build / "menu" / "main.json") << "{}";
    EXPECT_EQ(app::findAssetFolder(program, build), build) << "the build's art when none is installed";
    std::ofstream(installed / "menu.json") << "{}";
    EXPECT_EQ(app::findAssetFolder(program, build), installed) << "the installed art comes first";
}

TEST_F(FolderTest, HelpPrintsTheUsageAndEndsNormally) {
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        EXPECT_EQ(shell(quoted(MARVESTA_BINARY) + " " + option), 0);
        EXPECT_THAT(out_, ::testing::StartsWith("usage: marvesta"));
        EXPECT_THAT(out_, HasSubstr("--headless --control"));
        EXPECT_EQ(err_, "");
    }
}

}  // namespace
