// Saving a picture: the folder it goes to without a dialog, never replacing a
// file there, and the system's save dialog (zenity) where a host shows dialogs.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "SystemFixture.h"
#include "runtime/core/Error.h"
#include "runtime/store/Store.h"
#include "runtime/system/Modal.h"
#include "runtime/system/SaveDialog.h"
#include "tests/support/PdfPages.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Sets (or with std::nullopt unsets) an environment variable for the object's life.
class EnvVar {
public:
    // Copies the old value into a string before setenv runs, because the pointer from getenv may
    // dangle once the variable changes.
    EnvVar(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    // Tells "was unset" from "was empty": with no old value the variable is removed again, not set
    // to "".
    ~EnvVar() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }
    // A copy would restore the old value twice, the second time perhaps over a newer change.
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the tests here pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

// A file that can't be opened reads as an empty string, so a missing file shows up as a content
// mismatch.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream closes at the end of the statement, so the text can be read back, or run as
// a script, right after the call.
void writeText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

class SaveDialogTest : public SystemTest {
protected:
    // The members below are built before SetUp runs, so HOME already points into the temporary
    // folder here.
    void SetUp() override {
        SystemTest::SetUp();
        rt::Store::instance().setDataDirectory(home() / "data");
    }
    void TearDown() override {
        rt::Store::instance().setDataDirectory(rt::Store::defaultDataDirectory());
        SystemTest::TearDown();
    }
    [[nodiscard]] fs::path home() const { return temp_.path() / "home"; }

    // Must stay the first member: home_ takes its value from this path, and destruction in reverse
    // order restores the variables before the folder object goes.
    test_support::TempDir temp_{"save-dialog"};
    EnvVar home_{"HOME", (temp_.path() / "home").string()};
    // Unset so that the settings of the account running the tests can't change the expected
    // folders.
    EnvVar config_{"XDG_CONFIG_HOME", std::nullopt};
    EnvVar pictures_{"XDG_PICTURES_DIR", std::nullopt};
};

// The cases fix the order of precedence: a set environment variable decides first, then
// user-dirs.dirs, then the data directory.
TEST_F(SaveDialogTest, ThePicturesFolderIsTheXdgOneWhereSetElseTheDataDirectorys) {
    struct Case {
        const char* name;
        std::optional<std::string> env;       // XDG_PICTURES_DIR
        std::optional<std::string> userDirs;  // the line in ~/.config/user-dirs.dirs
        std::string expected;                 // below the home folder
    };
    const std::string h = home().string();
    const std::vector<Case> cases{
        {"nothing set", std::nullopt, std::nullopt, "data/pictures"},
        {"the environment", h + "/Shots", "XDG_PICTURES_DIR=\"$HOME/Bilder\"", "Shots"},
        {"user-dirs.dirs under $HOME", std::nullopt, "  XDG_PICTURES_DIR=\"$HOME/Bilder\"", "Bilder"},
        {"user-dirs.dirs, an absolute path", std::nullopt, "XDG_PICTURES_DIR=\"" + h + "/abs\"", "abs"},
        {"the home folder itself means not set", std::nullopt, "XDG_PICTURES_DIR=\"$HOME/\"", "data/pictures"},
        {"a relative path is not a folder", "relative/pics", "XDG_PICTURES_DIR=\"pics\"", "data/pictures"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the file of the previous case; otherwise a case without a userDirs line would
        // still read it.
        fs::remove_all(home() / ".config");
        if (c.userDirs) writeText(home() / ".config" / "user-dirs.dirs", "# made by a test\n" + *c.userDirs + "\n");
        // Lives for one pass of the loop, then puts back the unset state made by the fixture.
        const EnvVar env("XDG_PICTURES_DIR", c.env);
        EXPECT_EQ(rt::picturesFolder(), home() / c.expected);
    }
}

// Each save uses the same name but other bytes, so reading every file back at once shows that it
// got its own content, and the names show the counter: none, (1), (2).
TEST_F(SaveDialogTest, WithoutADialogTheFileGoesToThePicturesFolderAndNeverReplacesOne) {
    std::vector<std::string> names;
    for (const std::string bytes : {"one", "two", "three"}) {
        const auto file = rt::saveFileAs({bytes.begin(), bytes.end()}, "dressup.jpg");
        ASSERT_TRUE(file);
        EXPECT_EQ(file->parent_path(), home() / "data" / "pictures");
        EXPECT_EQ(readFile(*file), bytes);
        names.push_back(file->filename().string());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"dressup.jpg", "dressup (1).jpg", "dressup (2).jpg"}));
    // A name that climbs out of the folder and one with nothing before its extension are both
    // refused by an exception.
    EXPECT_THROW((void)rt::saveFileAs({}, "../up.jpg"), rt::ArgumentError);
    EXPECT_THROW((void)rt::saveFileAs({}, ".jpg"), rt::ArgumentError);
}

// A stand-in for zenity on PATH: it writes its arguments, one a line, and
// answers as the player of the case did.
void installFakeZenity(const fs::path& bin, const fs::path& argsFile, int status, const std::string& chosen) {
    const fs::path script = bin / "zenity";
    // Quoting "$@" keeps an argument with spaces, such as the title, on one line. The paths stand
    // in single quotes, so they must not contain one themselves.
    writeText(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + argsFile.string() +
                          "'\nprintf '%s\\n' '" + chosen + "'\nexit " + std::to_string(status) + "\n");
    // The file is created without the execute bit, and a script without it can't be started from
    // PATH.
    fs::permissions(script, fs::perms::owner_all);
}

TEST_F(SaveDialogTest, WhereAHostShowsDialogsZenityAsksAndThePlayerDecides) {
    struct Case {
        const char* name;
        int status;
        const char* chosen;  // below the home folder; "" for none
        bool saved;
    };
    const fs::path bin = temp_.path() / "bin";
    const fs::path args = temp_.path() / "args.txt";
    // The folder of the fake comes first, so it is found before an installed zenity.
    const EnvVar path("PATH", bin.string() + ":/usr/bin:/bin");
    // Setting a handler makes this a host that shows dialogs. Its Cancel doesn't decide the
    // outcome: the "chosen" case still saves.
    rt::setModalHandler([](const rt::ModalDialog&) { return rt::ModalAnswer::Cancel; });
    writeText(home() / "mine.jpg", "old");
    for (const Case& c : {Case{"chosen", 0, "mine.jpg", true}, Case{"cancelled", 1, "", false}}) {
        SCOPED_TRACE(c.name);
        // Tests the first character, so "" stays empty and doesn't turn into the path of the home
        // folder.
        installFakeZenity(bin, args, c.status, *c.chosen ? (home() / c.chosen).string() : "");
        const std::string bytes = "picture";
        const auto file = rt::saveFileAs({bytes.begin(), bytes.end()}, "dressup.jpg");
        EXPECT_FALSE(rt::modalOpen());
        const std::string expectedArgs =
            "--file-selection\n--save\n--confirm-overwrite\n--title=Save the picture\n"
            "--filename=" +
            (home() / "data" / "pictures" / "dressup.jpg").string() + "\n";
        EXPECT_EQ(readFile(args), expectedArgs);
        EXPECT_EQ(file.has_value(), c.saved);
        if (c.saved) {
            EXPECT_EQ(*file, home() / c.chosen);
            EXPECT_EQ(readFile(*file), bytes);  // the player confirmed replacing it
        }
        // Neither choosing another place nor cancelling leaves a copy in the default folder.
        EXPECT_TRUE(test_support::filesIn(home() / "data" / "pictures").empty());
    }

    // zenity failing to show (no display) falls back to the folder.
    installFakeZenity(bin, args, 5, "");
    // Status 5 is neither the 0 of a choice nor the 1 of a cancel. The folder is still empty, so
    // the name gets no number.
    const auto file = rt::saveFileAs({'x'}, "dressup.jpg");
    ASSERT_TRUE(file);
    EXPECT_EQ(*file, home() / "data" / "pictures" / "dressup.jpg");
}

}  // namespace
