// Leaving the cookie's first two scenes through the pause window at the
// moments when most is running: in the middle of the longest animation, while
// stirring with the button held, during the 500 ms wait before the slide and
// during the slide. Nothing of the recipe goes on afterwards: no sound, no
// tween, no delay, no screen change, and the stage's mouse reaches nothing of it.
#include <string>
#include <vector>

#include "runtime/tween/Tweens.h"
#include "tests/game/cookie/CookieHarness.h"

namespace cookie_test {
namespace {

enum class Moment { MidButter, MidStir, Scene1Wait, Scene1Slide, MidStroke, Scene2Wait, Scene2Slide };

struct Case {
    const char* name;
    Moment moment;
};

const Case kCases[] = {
    {"MidButter", Moment::MidButter},     {"MidStir", Moment::MidStir},     {"Scene1Wait", Moment::Scene1Wait},
    {"Scene1Slide", Moment::Scene1Slide}, {"MidStroke", Moment::MidStroke}, {"Scene2Wait", Moment::Scene2Wait},
    {"Scene2Slide", Moment::Scene2Slide},
};

class CookieLeaveTest : public CookieTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        CookieTest::SetUp();
        openCooking();
        ASSERT_TRUE(driver());
    }

    // Plays up to the moment; true when the button is still held there.
    bool reach(Moment moment) {
        switch (moment) {
            case Moment::MidButter:
                clickOn(1, "sugarMc");
                player_->tickSeconds(0.9);
                clickOn(1, "buttercupMc");
                player_->tickSeconds(0.4);
                return false;
            case Moment::MidStir: {
                pourScene1();
                player_->moveTo({330, 260});
                player_->press();
                for (int i = 0; i < 6; ++i) {
                    player_->moveTo({330.0 + (i % 2 ? 40 : -40), 260});
                    player_->tick();
                }
                return true;
            }
            case Moment::Scene1Wait:
                playScene(1);
                player_->tick(5);
                return false;
            case Moment::Scene1Slide:
                playScene(1);
                player_->tick(25);
                return false;
            case Moment::MidStroke:
                playUpTo(2);
                pourScene2();
                strokeFrom(2, "rotationIcon_1", 1, 0, 80);
                player_->tickSeconds(1.1);
                strokeFrom(2, "rotationIcon_2", -1, 0, 80);
                player_->tickSeconds(0.5);
                return false;
            case Moment::Scene2Wait:
                playUpTo(2);
                playScene(2);
                player_->tick(5);
                return false;
            case Moment::Scene2Slide:
                playUpTo(2);
                playScene(2);
                player_->tick(25);
                return false;
        }
        return false;
    }

    std::size_t changeSoundsBefore_ = 0;
};

TEST_P(CookieLeaveTest, LeavingThroughThePauseWindowLeavesNothingRunning) {
    const bool held = reach(GetParam().moment);
    changeSoundsBefore_ = playsOf("sound_changeScene").size();
    if (held) {
        // The pause button is pressed with the button let go first.
        player_->release();
    }
    const bool changing = !driver()->isChangeComplete();
    ASSERT_TRUE(rt::Tweens::instance().count() > 0 || changing || held) << "something runs";
    std::vector<std::shared_ptr<rt::Container>> arts{sceneArt(1), sceneArt(2)};
    leaveThroughPause();
    (void)soundsPlayed();

    EXPECT_EQ(rt::Tweens::instance().count(), 0u);
    std::vector<double> xs;
    for (const auto& art : arts) {
        EXPECT_FALSE(art->stage()) << "the scene's art left the stage";
        xs.push_back(art->x());
    }

    // Time passes and the mouse stirs and strokes where the scenes were.
    player_->tickSeconds(3);
    player_->moveTo({330, 260});
    player_->press();
    for (int i = 0; i < 60; ++i) {
        player_->moveTo({330.0 + (i % 2 ? 40 : -40), 260.0 + (i % 3) * 10});
        player_->tick();
    }
    player_->release();
    player_->stroke({{262, 228}, {300, 228}, {360, 228}});
    player_->tickSeconds(2);
    EXPECT_TRUE(soundsPlayed().empty()) << "no sound of the recipe afterwards";
    EXPECT_EQ(screenName(), "UILevelMap") << "no change of screen afterwards";
    EXPECT_EQ(rt::Tweens::instance().count(), 0u);
    for (std::size_t i = 0; i < arts.size(); ++i) EXPECT_DOUBLE_EQ(arts[i]->x(), xs[i]) << "no slide afterwards";
    EXPECT_EQ(playsOf("sound_changeScene").size(), changeSoundsBefore_) << "the delayed slide never came";
}

INSTANTIATE_TEST_SUITE_P(Moments, CookieLeaveTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cookie_test
