// The game's start, end to end: the document's three frames, the main class's
// set-up in its order, the first screen, and the profile on the data folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/Root.h"
#include "game/events/EventUI.h"
#include "game/ui/AbstractScreen.h"
#include "game/ui/UIMain.h"
#include "runtime/assets/AssetLibrary.h"
#include "runtime/audio/SoundData.h"
#include "runtime/audio/Synth.h"
#include "tests/game/main/ProgramHarness.h"

namespace main_test {
namespace {

using ::testing::ElementsAre;

// Picks the log lines that begin with "script", in the order logged; rfind at position 0 serves as
// a prefix test.
std::vector<std::string> scriptLines() {
    std::vector<std::string> lines;
    for (const auto& line : rt::logLines())
        if (line.rfind("script", 0) == 0) lines.push_back(line);
    return lines;
}

// The harness ticks until the start is over, so a count of one tick together with frame 3 shows
// that all the document's frames ran within a single tick.
TEST_F(GameTest, TheFirstTickPassesThreeFramesAndOpensTheMainMenuOnGameMc) {
    start();
    const auto root = mirel::AbstractRootClass::instance();
    ASSERT_TRUE(root);
    EXPECT_EQ(host_->ticks(), 1);
    EXPECT_EQ(root->currentFrame(), 3);
    // ElementsAre checks the order as well as the content: each frame's script ran once, first to
    // last.
    EXPECT_THAT(scriptLines(), ElementsAre("script0", "script1", "script2"));

    ASSERT_TRUE(main());
    EXPECT_EQ(root->mainClass(), main());
    const auto gameMc = player_->find(kGameMc);
    EXPECT_EQ(main()->gameContainer(), gameMc);
    EXPECT_EQ(main()->stage().get(), &stage());
    EXPECT_EQ(main()->gameNameUnderline(), "marvesta");

    // The screen manager holds the main menu, drawn in "GameMc".
    ASSERT_TRUE(main()->uiManager());
    const auto menu = std::dynamic_pointer_cast<mirel::UIMain>(main()->uiManager()->screen());
    ASSERT_TRUE(menu);
    EXPECT_TRUE(player_->exists(kMenu + "/startBtn"));

    // A release build: the version label as frame 1 left it, no meter, nothing
    // above the document; the upload tool has its menu sounds.
    EXPECT_TRUE(root->versionLabel()->visible());
    EXPECT_FALSE(main()->fpsMeter());
    EXPECT_EQ(root->mainContainer()->numChildren(), 1);
    EXPECT_EQ(stage().numChildren(), 1);
    EXPECT_TRUE(mirel::UploadTool::Instance().isInitialized());
    EXPECT_EQ(mirel::UploadTool::Instance().overSound(), "sound_menuTouch");
    EXPECT_EQ(mirel::UploadTool::Instance().pressSound(), "sound_menuPress");
    EXPECT_FALSE(mirel::TC::isStarted());
    EXPECT_TRUE(mirel::TC::isWaitingForWord());

    // The default profile is on the data folder already.
    const Json saved = savedProfile();
    ASSERT_TRUE(saved.is_object()) << "no profile at " << profileFile();
    EXPECT_EQ(saved["quality"], "high");
    EXPECT_EQ(saved["musicEnable"], true);
    EXPECT_EQ(saved["soundEnable"], true);
}

// Shows that reading a profile does not mark it changed. Both edited values differ from the
// defaults, so finding them in force proves that the file was read.
TEST_F(GameTest, ASecondStartReadsTheProfileAndSavesNothing) {
    start();
    host_->tick(5);
    stop();
    ASSERT_TRUE(fs::exists(profileFile()));
    editSavedProfile("quality", "low");
    editSavedProfile("soundEnable", false);
    // Taken after the edits, which rewrite the file themselves.
    const auto before = fs::last_write_time(profileFile());

    // Must come before the restart: start() puts the write hook on the new store only when the
    // counter has a value.
    countWrites();
    restart();
    EXPECT_EQ(stage().quality(), "LOW");
    EXPECT_FALSE(sounds()->Enabled());
    host_->tick(5);
    // Stopping writes every changed record, so a change the start made without saving it would be
    // counted here too.
    stop();
    EXPECT_EQ(*writes_, 0);
    EXPECT_EQ(fs::last_write_time(profileFile()), before);
}

TEST_F(GameTest, AStoredQualityTheStageDoesNotKnowStartsTheGameAtHigh) {
    start();
    stop();
    editSavedProfile("quality", "ultra");
    // Puts the stage at low before the document is added, so HIGH below must have been set by the
    // start and cannot be the stage's own initial value.
    stageQualityBeforeStart_ = "low";
    restart();
    EXPECT_EQ(stage().quality(), "HIGH");
    // The quality button's frame follows the setting: frame 1 for high here, frame 2 for medium in
    // the next test.
    EXPECT_EQ(clip(kMenu + "/qualityBtn")->currentFrame(), 1);
}

// The menu's button shows the quality when the menu opens, so a quality applied later would leave
// it on the wrong frame.
TEST_F(GameTest, TheSavedQualityIsOnTheStageBeforeTheMainMenuShowsIt) {
    start();
    stop();
    editSavedProfile("quality", "MEDIUM");
    restart();
    EXPECT_EQ(stage().quality(), "MEDIUM");
    EXPECT_EQ(clip(kMenu + "/qualityBtn")->currentFrame(), 2);
}

TEST_F(GameTest, MusicWaitsForTheFirstMoveOverTheGameThenStartsTheMenuMusic) {
    start();
    EXPECT_TRUE(main()->waitingForFirstMove());
    EXPECT_FALSE(sounds()->MusicEnable());
    EXPECT_EQ(sounds()->currentMusicName(), "music_menu");  // asked for by the menu, only recorded
    // Sixty ticks without a mouse move show that time alone does not start the music.
    host_->tick(60);
    EXPECT_FALSE(sounds()->musicChannel());
    EXPECT_THAT(newSounds(), ::testing::Not(::testing::Contains("play music_menu")));

    player_->moveTo(kAside);
    // No tick is run after the move: the mouse event itself ends the wait and starts the music.
    EXPECT_FALSE(main()->waitingForFirstMove());
    EXPECT_TRUE(sounds()->MusicEnable());
    ASSERT_TRUE(sounds()->musicChannel());
    // The sound log was emptied by the check before the move, so this play comes from the move
    // alone, and only once.
    EXPECT_THAT(newSounds(), ElementsAre("play music_menu"));
    EXPECT_EQ(sounds()->musicChannel()->position(), 0);

    // Later moves change nothing.
    player_->moveTo(rt::Point{100, 100});
    EXPECT_TRUE(newSounds().empty());
}

TEST_F(GameTest, AHeadlessRunRendersNoSoundItDoesNotPlayYetTimesThemByTheirRecipes) {
    // The count runs for the whole test program and other tests may have added to it, so only the
    // difference matters.
    const std::uint64_t rendered = rt::Synth::renderCount();
    start();
    player_->moveTo(kAside);  // the menu music starts
    ASSERT_TRUE(sounds()->musicChannel());
    player_->moveTo(rt::Point{100, 100});
    host_->tick(30);
    EXPECT_THAT(newSounds(), ::testing::Contains("play music_menu"));
    EXPECT_EQ(rt::Synth::renderCount(), rendered);

    // The library knows each sound's length from its recipe all the same.
    const auto music = rt::AssetLibrary::main()->createSound("music_menu");
    EXPECT_GT(music->length(), 1000);
    // The sample count is worked out from the length, while the sample data itself stays absent.
    EXPECT_EQ(music->data()->sampleCount(), rt::SoundData::samplesFor(music->length()));
    EXPECT_FALSE(music->data()->pcm());
}

TEST_F(GameTest, WithMusicSavedOffTheFirstMoveLeavesItOffAndTheToggleShowsItFromTheStart) {
    start();
    stop();
    editSavedProfile("musicEnable", false);
    restart();
    // Frame 2 is the toggle's off picture. It must show already, since the player has not moved
    // yet.
    EXPECT_EQ(clip(kMenu + "/musicBtn")->currentFrame(), 2);  // before any move
    // The first move still ends the waiting, but it must not switch on music that the profile has
    // off.
    player_->moveTo(kAside);
    EXPECT_FALSE(main()->waitingForFirstMove());
    EXPECT_FALSE(sounds()->MusicEnable());
    host_->tick(30);
    EXPECT_FALSE(sounds()->musicChannel());
    EXPECT_THAT(newSounds(), ::testing::Not(::testing::Contains("play music_menu")));
}

TEST_F(GameTest, WithEffectsSavedOffTheSwitchIsOffBeforeTheMainMenuIsBuilt) {
    start();
    stop();
    editSavedProfile("soundEnable", false);
    bool offWhenMenuBuilt = true;
    // Stands in for the menu's usual builder to read the effects switch at the moment the menu is
    // asked for. Checking after the start could not tell whether the switch was set before or
    // after the menu was built. It still returns a real main menu, so its button can be checked
    // below.
    mirel::UIManager::setScreenBuilder(mirel::EventUI::MAINMENU, [&](const auto& root, bool) {
        offWhenMenuBuilt = !sounds()->Enabled();
        return std::shared_ptr<mirel::AbstractScreen>(rt::make<mirel::UIMain>(root));
    });
    restart();
    EXPECT_TRUE(offWhenMenuBuilt);
    EXPECT_EQ(clip(kMenu + "/soundBtn")->currentFrame(), 2);
}

TEST_F(GameTest, OnTheChinaPortalTheLogoPlaysFirstAndTheUploadToolIsLeftAlone) {
    start({{"PORTAL_TYPE", std::string("china")}});
    // The harness allows up to 200 ticks for a start, which leaves room for the logo. An ordinary
    // start takes one.
    EXPECT_GE(host_->ticks(), 120);  // the logo's 120 ticks first
    ASSERT_TRUE(main());
    EXPECT_FALSE(mirel::UploadTool::Instance().isInitialized());
    EXPECT_EQ(mirel::UploadTool::Instance().overSound(), "");
    EXPECT_EQ(mirel::UploadTool::Instance().pressSound(), "");
}

TEST_F(GameTest, ADebugBuildShowsTheVersionTheMeterAndStartsTheDeveloperTools) {
    start({{"__debug__", true}});
    const auto root = mirel::AbstractRootClass::instance();
    EXPECT_TRUE(root->versionLabel()->visible());
    const auto meter = main()->fpsMeter();
    ASSERT_TRUE(meter);
    const auto& mainMc = root->mainContainer();
    EXPECT_EQ(mainMc->childIndex(main()->gameContainer()), 0);
    // A higher child index draws later, so the meter at 1 lies over the game at 0.
    EXPECT_EQ(mainMc->childIndex(meter), 1);  // above the game
    const auto text = meter->childByNameAs<rt::TextField>("fpsText");
    ASSERT_TRUE(text);
    // Only the labels are compared, since the figures beside them vary from run to run.
    EXPECT_THAT(text->text(), ::testing::HasSubstr("FPS:"));
    EXPECT_THAT(text->text(), ::testing::HasSubstr("MEM:"));
    EXPECT_TRUE(mirel::TC::isStarted());
    EXPECT_FALSE(mirel::TC::isOpen());
    EXPECT_TRUE(mirel::DevToolsSetting::instance()->viewer());
}

// Loads a library from a folder of its own without starting the game. The message must name both
// the file and the symbol, so that whoever edits the art can find the bad entry.
TEST_F(GameTest, ALibraryTheLoaderRefusesFailsTheStartWithTheLoadersMessage) {
    const fs::path broken = temp_.path() / "broken";
    fs::create_directories(broken);
    // The one symbol is a container with two frames, an entry the loader is expected to refuse.
    std::ofstream(broken / "art.json") << R"({"symbols": {"Art_x": {"kind": "container", "frames": 2}}})";
    try {
        app::loadGame(broken);
        // Reached only if nothing was thrown; without it, a loader that accepted the library would
        // pass unnoticed.
        FAIL() << "the library was taken";
    } catch (const rt::Error& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("art.json"));
        EXPECT_THAT(e.what(), ::testing::HasSubstr("Art_x"));
    }
}

}  // namespace
}  // namespace main_test
