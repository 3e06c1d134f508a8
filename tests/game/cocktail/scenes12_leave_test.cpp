// Leaving the cocktail's measuring and shaking scenes through the pause window
// while a pour, a shake or a held stroke is under way: nothing of the recipe
// runs on, and every item has taken its listeners off its clip and off the
// parts inside it.
#include <functional>
#include <string>
#include <vector>

#include "game/logic/cooking/cookingItem/cocktailItems/scene1/ItemCup.h"
#include "game/logic/cooking/cookingItem/cocktailItems/scene2/ItemCup.h"
#include "game/ui/components/AbstractPopWin.h"
#include "runtime/display/Sprite.h"
#include "tests/game/cocktail/CocktailHarness.h"

namespace cocktail_test {
namespace {

// Runs one table of interruptions through the same exit. Each case plays the recipe to a chosen
// moment, then the test takes its own pointers to the glass, the shaker and their clips, leaves
// through the pause window and looks at what is left. The clips have to be collected before
// leaving, because the items let go of them on the way out. The cases share one fixture, so the
// cooking screen is opened again when the case before has closed it.
class CocktailLeaveTest : public CocktailTest {
protected:
    void SetUp() override {
        CocktailTest::SetUp();
        usePlaceholderScreens({{mirel::EventUI::LEVEL_MAP, "UILevelMap"}});
    }
    // screen_ still points at the old screen here, so it may be reset only after this call; the
    // last check compares against it.
    void leaveThroughPause() {
        player_->clickOn(rt::displayPath(*screen_->uiMc()) + "/pauseBtn");
        ASSERT_NE(screen_->popWin(), nullptr);
        player_->clickOn(rt::displayPath(*screen_->popWin()->art()) + "/levelMapBtn");
        ASSERT_NE(cookingScreen(), screen_) << "the cooking screen is gone";
    }
};

TEST_F(CocktailLeaveTest, LeavingMidPourMidShakeOrMidStrokeLeavesNothingRunningOrListening) {
    struct Case {
        const char* name;
        std::function<void()> reach;
    };
    const std::vector<Case> cases{
        {"the gin pouring into the measuring cup",
         [&] {
             clickOn(1, "ginMc");
             // Eight frames end inside the pour; the next case waits 1.1 seconds instead, which
             // lets the pour finish and arms the measuring cup.
             player_->tick(8);
         }},
        {"the measuring cup armed",
         [&] {
             clickOn(1, "ginMc");
             player_->tickSeconds(1.1);
         }},
        {"the measuring cup pouring",
         [&] {
             clickOn(1, "ginMc");
             player_->tickSeconds(1.1);
             clickOn(1, "cupMc/cupMc");
             player_->tick(8);
         }},
        {"the slide into the shaking scene",
         [&] {
             playScene1();
             player_->tick(20);
         }},
        {"the egg going into the shaker",
         [&] {
             playToScene(2);
             clickOn(2, "eggMc");
             player_->tick(8);
         }},
        {"the bottle pouring",
         [&] {
             playToScene(2);
             // The order matters: the shaker's parts take no clicks until the egg is in, and the
             // 1.1 seconds let each step finish before the next click.
             for (const char* c : {"eggMc", "cupMc/iceBucketMc", "cupMc/coverMc"}) {
                 clickOn(2, c);
                 player_->tickSeconds(1.1);
             }
             clickOn(2, "cupMc/bottleMc");
             player_->tick(8);
         }},
        {"a stroke held half way",
         [&] {
             playToScene(2);
             fillShaker();
             const rt::Point from = player_->pointOf(pathIn(2, "rotationIcon_2"));
             player_->moveTo(from);
             player_->press();
             // Four moves of 10 pixels leave the pointer 40 pixels right of its start with the
             // button still down.
             for (int i = 1; i <= 4; ++i) {
                 player_->moveTo({from.x + 10.0 * i, from.y});
                 player_->tick();
             }
         }},
        {"a shake playing",
         [&] {
             playToScene(2);
             fillShaker();
             strokeFrom(2, "rotationIcon_2", 1);
             player_->tick(6);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!cookingScreen()) openCooking();
        c.reach();
        // Held while the screen goes, to see what they still listen to.
        auto glass = scene1()->glass();
        auto shaker = scene2()->shaker();
        std::vector<std::shared_ptr<rt::Clip>> clips{glass->item(),       glass->measuringCup(), shaker->item(),
                                                     shaker->iceBucket(), shaker->cover(),       shaker->bottle()};
        leaveThroughPause();
        // Lets go of the button the stroke case still holds, so the release arrives after the
        // screen has gone and the next case starts with the button up.
        player_->release();
        screen_.reset();
        cocktail_.reset();
        EXPECT_EQ(rt::Tweens::instance().count(), 0u);
        EXPECT_EQ(rt::Sprite::dragged(), nullptr);
        for (const auto& clip : clips) {
            SCOPED_TRACE(clip->name());
            for (const std::string& type : {rt::events::CLICK, rt::events::MOUSE_OVER, rt::events::MOUSE_OUT})
                EXPECT_FALSE(clip->hasEventListener(type)) << type;
        }
        EXPECT_EQ(glass->measuringCup(), nullptr) << "the glass let go of its measuring cup";
        EXPECT_EQ(shaker->iceBucket(), nullptr);
        (void)soundsPlayed();
        // Sounds made up to the exit were drained just above, so whatever is heard from here on
        // comes from something that outlived the recipe.
        player_->tickSeconds(2.0);
        player_->clickAt({350, 250});
        EXPECT_TRUE(soundsPlayed().empty()) << "nothing of the recipe plays on";
    }
}

}  // namespace
}  // namespace cocktail_test
