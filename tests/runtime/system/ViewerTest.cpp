/*
 * Checks what the runtime remembers for its host: the full-screen state, the running program's own
 * file and the list of loaded entries. State is set and read through free functions, so it
 * outlives any one object. The tests therefore end by resetting or clearing what they set.
 */
#include <filesystem>
#include <vector>

#include "SystemFixture.h"
#include "runtime/system/Viewer.h"

namespace {

class Viewer : public SystemTest {};

TEST_F(Viewer, FullScreenIsRememberedHeadlessAndPassedToTheWindow) {
    EXPECT_FALSE(rt::isFullScreen());
    rt::setFullScreen(true);
    EXPECT_TRUE(rt::isFullScreen());

    std::vector<bool> switched;
    // The handler refers to a local vector, so it must be dropped before the test returns; the
    // reset below does that.
    rt::setFullScreenHandler([&](bool on) { switched.push_back(on); });
    rt::setFullScreen(false);
    rt::setFullScreen(true);
    EXPECT_EQ(switched, (std::vector<bool>{false, true}));
    EXPECT_TRUE(rt::isFullScreen());

    rt::resetSystemServices();
    EXPECT_FALSE(rt::isFullScreen());
    EXPECT_EQ(switched.size(), 2u);  // the reset drops the window's handler first
}

TEST_F(Viewer, ProgramFileIsThisExecutable) {
    const rt::ProgramFile file = rt::programFile();
    ASSERT_FALSE(file.path.empty());
    EXPECT_TRUE(std::filesystem::path(file.path).is_absolute());
    // Tied to the name of the test binary: renaming that target breaks this line.
    EXPECT_EQ(std::filesystem::path(file.path).filename(), "rt_system_tests");
    EXPECT_EQ(file.size, std::filesystem::file_size(file.path));
}

TEST_F(Viewer, LoadedEntriesKeepTheirFirstOrder) {
    rt::registerLoadedEntry("Art_MainMenu", "assets/clips/Art_MainMenu.json");
    rt::registerLoadedEntry("SoundClick");
    // Registering a name again replaces its file but keeps its place in the list.
    rt::registerLoadedEntry("Art_MainMenu", "assets/clips/main/Art_MainMenu.json");
    EXPECT_EQ(rt::loadedEntries(), (std::vector<rt::LoadedEntry>{
                                       {"Art_MainMenu", "assets/clips/main/Art_MainMenu.json"}, {"SoundClick", ""}}));
    rt::clearLoadedEntries();
    EXPECT_TRUE(rt::loadedEntries().empty());
}

}  // namespace
