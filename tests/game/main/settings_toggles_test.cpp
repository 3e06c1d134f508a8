// The settings toggles: each applies its setting and saves it at once, the
// saved settings come back after a restart, and the click sounds of the effect
// toggles fall on the right side of the switch.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/events/EventUI.h"
#include "game/ui/components/GameSoundButton.h"
#include "game/ui/components/MusicButton.h"
#include "game/ui/components/QualityButton.h"
#include "game/ui/components/SoundButton.h"
#include "runtime/display/Symbol.h"
#include "tests/game/main/ProgramHarness.h"

namespace main_test {
namespace {

using ::testing::ElementsAre;

const std::string kQuality = kMenu + "/qualityBtn";
const std::string kSound = kMenu + "/soundBtn";
const std::string kMusic = kMenu + "/musicBtn";

TEST_F(GameTest, TheQualityToggleCyclesHighMediumLowAndSavesWhatTheStageReportsEachTime) {
    start();
    ASSERT_EQ(clip(kQuality)->currentFrame(), 1);
    struct Step {
        int frame;
        const char* quality;
    };
    for (const Step step : {Step{2, "MEDIUM"}, Step{3, "LOW"}, Step{1, "HIGH"}}) {
        player_->clickOn(kQuality);
        EXPECT_EQ(clip(kQuality)->currentFrame(), step.frame);
        EXPECT_EQ(stage().quality(), step.quality);
        EXPECT_EQ(savedProfile()["quality"], step.quality) << "saved at once, in the stage's form";
    }
}

TEST_F(GameTest, TheMenuTogglesAreReadBackAfterARestart) {
    start();
    player_->clickOn(kQuality);  // medium
    player_->clickOn(kSound);    // effects off
    player_->clickOn(kMusic);    // music off (the move there switched it on first)
    EXPECT_FALSE(sounds()->Enabled());
    EXPECT_FALSE(sounds()->MusicEnable());
    EXPECT_EQ(savedProfile()["quality"], "MEDIUM");
    EXPECT_EQ(savedProfile()["soundEnable"], false);
    EXPECT_EQ(savedProfile()["musicEnable"], false);

    restart();
    EXPECT_EQ(stage().quality(), "MEDIUM");
    EXPECT_FALSE(sounds()->Enabled());
    EXPECT_EQ(clip(kQuality)->currentFrame(), 2);
    EXPECT_EQ(clip(kSound)->currentFrame(), 2);
    EXPECT_EQ(clip(kMusic)->currentFrame(), 2);
    player_->moveTo(kMusic);
    EXPECT_FALSE(sounds()->MusicEnable());
    EXPECT_FALSE(sounds()->musicChannel());
}

TEST_F(GameTest, SwitchingEffectsOffCutsItsOwnClickAndSwitchingThemOnMakesNoClick) {
    start();
    player_->moveTo(kSound);
    EXPECT_THAT(newSounds(), ElementsAre("play music_menu", "play sound_otherTouch"));

    player_->clickOn(kSound);
    EXPECT_EQ(clip(kSound)->currentFrame(), 2);
    // The click sounded and was stopped at once, with the touch sound still playing.
    EXPECT_THAT(newSounds(), ::testing::UnorderedElementsAre("play sound_otherPress", "stop sound_otherTouch",
                                                             "stop sound_otherPress"));
    EXPECT_TRUE(sounds()->playingSounds().empty());
    EXPECT_TRUE(sounds()->musicChannel()) << "the music goes on";

    player_->clickOn(kSound);
    EXPECT_EQ(clip(kSound)->currentFrame(), 1);
    EXPECT_TRUE(sounds()->Enabled());
    EXPECT_TRUE(newSounds().empty()) << "switching effects on makes no click";
    EXPECT_EQ(savedProfile()["soundEnable"], true);

    // The next pointer-over sounds again.
    player_->moveTo(rt::Point{330, 20});
    player_->moveTo(kSound);
    EXPECT_THAT(newSounds(), ElementsAre("play sound_otherTouch"));
}

TEST_F(GameTest, TheMusicToggleSwitchesTheMenuMusicAndClicksWithItsTouchSound) {
    start();
    player_->moveTo(kMusic);  // the first move: the saved choice (on) starts the menu music
    ASSERT_TRUE(sounds()->musicChannel());
    newSounds();

    player_->clickOn(kMusic);
    EXPECT_EQ(clip(kMusic)->currentFrame(), 2);
    EXPECT_FALSE(sounds()->MusicEnable());
    EXPECT_FALSE(sounds()->musicChannel());
    EXPECT_THAT(newSounds(), ElementsAre("play sound_otherTouch", "stop music_menu"));
    EXPECT_EQ(savedProfile()["musicEnable"], false);

    player_->clickOn(kMusic);
    EXPECT_EQ(clip(kMusic)->currentFrame(), 1);
    EXPECT_TRUE(sounds()->musicChannel());
    EXPECT_EQ(savedProfile()["musicEnable"], true);
}

// A 40 × 40 hit area for test art.
struct Box : rt::Drawing {
    const std::string& id() const override { return id_; }
    rt::Rect bounds() const override { return {0, 0, 40, 40}; }
    bool hits(rt::Point p) const override { return bounds().contains(p); }
    std::string id_ = "box";
};

// The game screens' toggle, on a four-frame clip of its own above the game.
class GameSoundToggleTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        start();
        auto library = rt::make<rt::SymbolLibrary>();
        rt::SymbolBuilder builder("Test_soundBtn");
        builder.frames(4).action(1, rt::FrameAction::stop());
        for (int frame = 1; frame <= 4; ++frame)
            builder.place({.content = std::shared_ptr<const rt::Drawing>(std::make_shared<Box>()),
                           .first = frame,
                           .last = frame});
        library->add(builder.build());
        art_ = std::dynamic_pointer_cast<rt::Clip>(library->build("Test_soundBtn"));
        art_->setName("soundBtn");
        art_->setPosition(600, 20);
        stage().addChild(art_);
        toggle_ = rt::make<mirel::GameSoundButton>(art_);
        player_->moveTo(kAside);  // the first move is over: only the toggle's sounds follow
        newSounds();
    }
    void TearDown() override {
        if (toggle_) toggle_->destroy();
        toggle_.reset();
        if (art_ && art_->parent()) art_->parent()->removeChild(art_);
        art_.reset();
        GameTest::TearDown();
    }

    void over() { player_->moveTo(rt::Point{620, 40}); }
    void out() { player_->moveTo(kAside); }
    void click() { player_->clickAt(rt::Point{620, 40}); }
    [[nodiscard]] int frame() const { return art_->currentFrame(); }

    std::shared_ptr<rt::Clip> art_;
    std::shared_ptr<mirel::GameSoundButton> toggle_;
};

TEST_F(GameSoundToggleTest, ShowsTheOverFrameOnlyWhileEffectsAreOn) {
    EXPECT_EQ(frame(), 1);
    EXPECT_TRUE(art_->handCursor());
    EXPECT_FALSE(art_->mouseChildren());
    over();
    EXPECT_EQ(frame(), 2);
    EXPECT_THAT(newSounds(), ElementsAre("play sound_menuTouch"));

    click();  // off while over: 4, and it stays on 4 when the pointer leaves
    EXPECT_EQ(frame(), 4);
    EXPECT_FALSE(sounds()->Enabled());
    EXPECT_THAT(newSounds(), ::testing::UnorderedElementsAre("play sound_menuPress", "stop sound_menuTouch",
                                                             "stop sound_menuPress"));
    EXPECT_EQ(savedProfile()["soundEnable"], false);
    out();
    EXPECT_EQ(frame(), 4);
    over();
    EXPECT_EQ(frame(), 4);
    EXPECT_TRUE(newSounds().empty());

    click();  // on again: 2, then 1 when the pointer leaves; the click made no sound
    EXPECT_EQ(frame(), 2);
    EXPECT_TRUE(newSounds().empty());
    EXPECT_EQ(savedProfile()["soundEnable"], true);
    out();
    EXPECT_EQ(frame(), 1);
}

TEST_F(GameSoundToggleTest, SwitchingOffSilencesEveryEffectAndTheNextMainMenuShowsIt) {
    mirel::PlaySounds::instance()->playSound("sound_popWin");
    ASSERT_FALSE(sounds()->playingSounds().empty());
    click();
    EXPECT_FALSE(sounds()->Enabled());
    EXPECT_TRUE(sounds()->playingSounds().empty());

    // Both toggles read the one switch: the main menu built next shows effects off.
    mirel::EventUI toMenu(mirel::EventUI::MAINMENU);
    main()->gameContainer()->dispatchEvent(toMenu);
    EXPECT_EQ(clip(kSound)->currentFrame(), 2);
}

TEST(SettingToggles, QualityNamesGiveTheirFrameInAnyCase) {
    struct Case {
        const char* quality;
        int frame;
    };
    for (const Case c : {Case{"high", 1}, Case{"HIGH", 1}, Case{"Medium", 2}, Case{"MEDIUM", 2}, Case{"low", 3},
                         Case{"LOW", 3}, Case{"best", 1}, Case{"", 1}})
        EXPECT_EQ(mirel::QualityButton::frameOfQuality(c.quality), c.frame) << c.quality;
}

TEST(SettingToggles, AToggleWithoutItsClipIsRefused) {
    EXPECT_THROW((void)rt::make<mirel::SoundButton>(nullptr), rt::ArgumentError);
}

}  // namespace
}  // namespace main_test
