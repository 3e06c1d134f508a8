// Leaving the macaron's first two scenes through the pause window at the
// moments when most is running: mid-pour, while whipping with the button
// held, while the bowl is carried, while it pours into the bag unseen, while
// the filled bag is carried, mid-piping and during the wait before the slide.
// Nothing of the recipe goes on afterwards: no sound, no tween, no follow of
// the pointer, no listener left on the items or on the bag's pieces, and the
// stage's mouse reaches nothing of it.
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/tween/Tweens.h"
#include "tests/game/macaron/MacaronHarness.h"

namespace macaron_test {
namespace {

using game_test::playsOf;

enum class Moment { MidPour, MidWhip, BowlCarried, BowlPours, BagCarried, MidPiping, Scene2Wait };

struct Case {
    const char* name;
    Moment moment;
};

const Case kCases[] = {
    {"MidPour", Moment::MidPour},       {"MidWhip", Moment::MidWhip},       {"BowlCarried", Moment::BowlCarried},
    {"BowlPours", Moment::BowlPours},   {"BagCarried", Moment::BagCarried}, {"MidPiping", Moment::MidPiping},
    {"Scene2Wait", Moment::Scene2Wait},
};

class MacaronLeaveTest : public MacaronTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        MacaronTest::SetUp();
        openCooking();
        ASSERT_TRUE(driver());
    }

    // Plays up to the moment; true when the button is still held there.
    bool reach(Moment moment) {
        switch (moment) {
            case Moment::MidPour:
                clickOn(1, "sugarMc");
                player_->tickSeconds(0.4);
                return false;
            case Moment::MidWhip:
                pourScene1();
                player_->moveTo({330, 230});
                player_->press();
                for (int i = 0; i < 6; ++i) {
                    player_->moveTo({330.0 + (i % 2 ? 40 : -40), 230});
                    player_->tick();
                }
                return true;
            case Moment::BowlCarried:
                playUpTo(2);
                clickOn(2, "bowlMc");
                return false;
            case Moment::BowlPours:
                playUpTo(2);
                clickOn(2, "bowlMc");
                carryAndClick(player_->pointOf(pathIn(2, "bagMc/openBoxMc")));
                player_->tickSeconds(0.5);
                return false;
            case Moment::BagCarried:
                playUpTo(2);
                fillScene2();
                return false;
            case Moment::MidPiping:
                playUpTo(2);
                fillScene2();
                pipeShell(1);
                carryAndClick(placeOf(2, "bagMc/m2"));
                player_->tickSeconds(0.4);
                return false;
            case Moment::Scene2Wait:
                playUpTo(2);
                playScene(2);
                player_->tick(5);
                return false;
        }
        return false;
    }
};

TEST_P(MacaronLeaveTest, LeavingThroughThePauseWindowLeavesNothingRunning) {
    const bool held = reach(GetParam().moment);
    if (held) player_->release();
    const std::size_t changeSounds = playsOf("sound_changeScene").size();
    const bool changing = !driver()->isChangeComplete();
    ASSERT_TRUE(rt::Tweens::instance().count() > 0 || changing || held || rt::Sprite::dragged()) << "something runs";
    std::vector<std::shared_ptr<rt::Container>> arts{sceneArt(1), sceneArt(2)};
    // Everything of scenes 1 and 2 that listens to the mouse.
    std::vector<std::shared_ptr<rt::Clip>> listening;
    for (const char* item : {"sugarMc", "vanillaMc", "proteinMc", "eggbeaterMc", "bowlMc"})
        listening.push_back(find(1, item));
    for (const char* item : {"bowlMc", "bagMc", "bagMc/openBoxMc", "bagMc/boxMc", "bagMc/dishMc"})
        listening.push_back(find(2, item));
    leaveThroughPause();
    (void)soundsPlayed();

    EXPECT_EQ(rt::Tweens::instance().count(), 0u);
    EXPECT_FALSE(rt::Sprite::dragged()) << "nothing follows the pointer any more";
    for (const auto& clip : listening) {
        SCOPED_TRACE(clip->name());
        EXPECT_FALSE(clip->isDragged());
        for (const std::string& type : {rt::events::CLICK, rt::events::MOUSE_OVER, rt::events::MOUSE_OUT})
            EXPECT_FALSE(clip->hasEventListener(type)) << type;
    }
    for (const auto& art : arts) EXPECT_FALSE(art->stage()) << "the scene's art left the stage";

    // Time passes and the mouse whips and clicks where the scenes were.
    player_->tickSeconds(3);
    player_->moveTo({330, 230});
    player_->press();
    for (int i = 0; i < 60; ++i) {
        player_->moveTo({330.0 + (i % 2 ? 40 : -40), 230.0 + (i % 3) * 10});
        player_->tick();
    }
    player_->release();
    for (const rt::Point p : {rt::Point{110, 280}, rt::Point{300, 260}, rt::Point{500, 310}}) player_->clickAt(p);
    player_->tickSeconds(2);
    EXPECT_TRUE(soundsPlayed().empty()) << "no sound of the recipe afterwards";
    EXPECT_EQ(screenName(), "UILevelMap");
    EXPECT_EQ(rt::Tweens::instance().count(), 0u);
    EXPECT_EQ(playsOf("sound_changeScene").size(), changeSounds) << "the delayed slide never came";
}

INSTANTIATE_TEST_SUITE_P(Moments, MacaronLeaveTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace macaron_test
