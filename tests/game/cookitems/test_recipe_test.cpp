// The test recipe played through the cooking screen with the mouse: timed
// items, a stirring scene, a stroke scene and a carried cupcake, from the
// screen switch to "cooking" to the switch to "cooking complete".
#include <memory>
#include <string>
#include <vector>

#include "game/data/Data.h"
#include "game/data/GlobalData.h"
#include "game/data/UserProfile.h"
#include "game/events/EventUI.h"
#include "game/manager/UIManager.h"
#include "game/ui/PlaceholderScreen.h"
#include "game/ui/UICooking.h"
#include "game/utils/SharedObjectUtil.h"
#include "runtime/host/DisplayPath.h"
#include "runtime/store/Store.h"
#include "tests/game/cookitems/CookHarness.h"
#include "tests/game/cookitems/EveryMechanismRecipe.h"

namespace cookitems_test {
namespace {

using mirel::EventUI;
using mirel::UICooking;
using mirel::UIManager;

// Plays a four-scene recipe by mouse and checks what the player would see after each action. SetUp
// opens a private store, resets the profile, registers the screen and driver builders, and only
// then creates the manager and dispatches COOKING, because that event builds the screen and the
// recipe at once. The tests reach a scene's items through the recipe, turn their clips into
// display paths and let the player click, stroke or move there. Game time passes only through the
// player's ticks, so each wait is part of the scenario. TearDown undoes the static registrations,
// which would otherwise reach the next test.
class TestRecipeTest : public CookTest {
protected:
    void SetUp() override {
        CookTest::SetUp();
        resetProfile();
        store_ = std::make_unique<rt::Store>();
        // The store writes below the test's temporary folder, and it must have that folder before
        // SharedObjectUtil opens an object in it.
        store_->setDataDirectory(temp_.path() / "store");
        mirel::SharedObjectUtil::useStore(store_.get());
        mirel::SharedObjectUtil::init("marvesta", "MARVESTA");
        mirel::Data::init();

        // This 1 has to match the number the driver builder is registered under below; otherwise
        // the screen would not get the TestRecipe that the cast at the end of SetUp expects.
        mirel::MyGamesettings::CookingType = 1;
        mirel::MyGamesettings::GameMode = mirel::GlobalData::ANGEL_MODE;
        // The lambda copies the name because it runs later, when the temporary vector that the
        // loop reads from is gone.
        for (const auto& [type, name] : std::vector<std::pair<std::string, std::string>>{
                 {EventUI::MAINMENU, "UIMain"}, {EventUI::COOKING_COMPLETE, "UICookingComplete"}})
            UIManager::setScreenBuilder(type, [name](const std::shared_ptr<rt::Container>& root, bool) {
                return rt::make<mirel::PlaceholderScreen>(root, name);
            });
        mirel::CookingManager::setDriverBuilder(
            1, [](const auto& root, const auto& icons, const auto& bar, const auto& circular) {
                return rt::make<TestRecipe>(root, icons, bar, circular);
            });
        manager_ = rt::make<UIManager>(gameMc_);
        // The dispatch builds the screen before it returns, so the next line can already fetch it
        // without a tick.
        gameMc_->dispatchEvent(EventUI(EventUI::COOKING));
        screen_ = std::dynamic_pointer_cast<UICooking>(manager_->screen());
        // A failed ASSERT leaves SetUp here, before the null screen is used. TearDown still runs
        // in that case, which is why it tests manager_ before destroying it.
        ASSERT_NE(screen_, nullptr);
        recipe_ = std::dynamic_pointer_cast<TestRecipe>(screen_->cookingManager()->cooking());
        ASSERT_NE(recipe_, nullptr);
    }
    void TearDown() override {
        // The fixture lets go of its own references first, so that they do not keep the screen and
        // the recipe alive beyond the manager's destroy.
        screen_.reset();
        recipe_.reset();
        if (manager_) manager_->destroy();
        manager_.reset();
        resetProfile();
        rt::Store::unregisterAlias(mirel::UserProfile::ALIAS);
        UIManager::resetScreenBuilders();
        CookTest::TearDown();
    }
    static void resetProfile() {
        mirel::Data::reset();
        mirel::SharedObjectUtil::reset();
    }

    template <class Scene>
    [[nodiscard]] std::shared_ptr<Scene> scene(int n) const {
        return recipe_->scene<Scene>(n);
    }
    [[nodiscard]] static std::string pathOf(const std::shared_ptr<rt::Clip>& clip) { return rt::displayPath(*clip); }
    void clickItem(const mirel::AbstractCookingItem& item) { player_->clickOn(pathOf(item.item())); }
    // Scenes stand side by side, 660 apart, and the current one is at 0. With scene 2 current the
    // list reads -660, 0, 660, 1320.
    [[nodiscard]] std::vector<double> sceneXs() const {
        std::vector<double> xs;
        for (const auto& s : recipe_->sceneArr()) xs.push_back(s->x());
        return xs;
    }
    [[nodiscard]] int stirFrame() const {
        return screen_->uiMc()->childByNameAs<rt::Clip>("progressMc")->currentFrame();
    }
    // Waits out a scene change: 500 ms, then the 1 s slide.
    void changeEnds() {
        player_->tickSeconds(1.5);
        // In a helper a failed ASSERT returns only from the helper; the calling test is marked as
        // failed but goes on.
        ASSERT_TRUE(recipe_->isChangeComplete());
    }

    // Members are destroyed in reverse order, so the store, declared first, outlives the manager,
    // the screen and the recipe.
    std::unique_ptr<rt::Store> store_;
    std::shared_ptr<UIManager> manager_;
    std::shared_ptr<UICooking> screen_;
    std::shared_ptr<TestRecipe> recipe_;
};

TEST_F(TestRecipeTest, TheWholeRecipePlaysByMouseFromCookingToCookingComplete) {
    auto timed = scene<TimedScene>(1);
    auto icons = screen_->iconManager();
    EXPECT_EQ(sceneXs(), (std::vector<double>{0, 660, 1320, 1980}));
    EXPECT_EQ(icons->totalIconNum(), 7);

    // Scene 1: only the armed sugar answers.
    clickItem(*timed->egg);
    EXPECT_EQ(timed->egg->clickNum(), 0);
    clickItem(*timed->sugar);
    EXPECT_FALSE(timed->sugar->item()->visible());
    EXPECT_EQ(timed->bowl->item()->currentLabel(), "1start");
    player_->tickSeconds(0.5);
    EXPECT_EQ(timed->bowl->item()->currentLabel(), "1end");
    EXPECT_TRUE(timed->sugar->item()->visible()) << "the sugar is back, done";
    EXPECT_DOUBLE_EQ(icons->currIcons()->x(), -77);
    // The egg takes two clicks, each worth one frame: 1 to 2, then 2 to 3. The 0.3 s between them
    // lets the first finish before the second is made.
    clickItem(*timed->egg);
    player_->tickSeconds(0.3);
    EXPECT_EQ(timed->egg->item()->currentFrame(), 2);
    clickItem(*timed->egg);
    player_->tickSeconds(0.3);
    EXPECT_EQ(timed->egg->item()->currentFrame(), 3);
    // The step number changes first and the scenes move later: half a second on, the icons already
    // show scene 2 while scene 1 still stands at 0.
    EXPECT_EQ(recipe_->currStep(), 2) << "the change starts as the last step ends";
    player_->tickSeconds(0.5);
    EXPECT_EQ(sceneXs()[0], 0) << "the slide waits 500 ms";
    EXPECT_EQ(icons->currScene(), 2);
    changeEnds();
    EXPECT_EQ(sceneXs(), (std::vector<double>{-660, 0, 660, 1320}));

    // Scene 2: the whisk, then stirring with the bar.
    auto stirring = scene<StirringScene>(2);
    auto bar = screen_->cookingManager()->progressBar();
    EXPECT_FALSE(bar->progressMc()->visible());
    clickItem(*stirring->whisk);
    EXPECT_TRUE(bar->progressMc()->visible());
    const rt::Point bowl = player_->pointOf(pathOf(stirring->clip("mixMc")));
    player_->moveTo(bowl);
    player_->tick(3);
    EXPECT_EQ(stirFrame(), 1) << "moving without the button held does not fill";
    // The press at the first point adds nothing; each of the three held moves adds 6 frames to the
    // bar, 1 + 3 * 6 = 19, and one frame to the bowl, 1 + 3 = 4.
    player_->stroke({bowl, {bowl.x + 20, bowl.y}, {bowl.x, bowl.y + 10}, {bowl.x - 20, bowl.y}});
    EXPECT_EQ(stirFrame(), 19);
    EXPECT_EQ(stirring->clip("mixMc")->currentFrame(), 4) << "the bowl steps a frame per rise";
    player_->tick(1);
    EXPECT_EQ(stirFrame(), 11) << "released, the bar drains 8 frames a tick";
    // The drain stops at the first frame: 19, 11, 3, then 1 and not -5.
    player_->tick(2);
    EXPECT_EQ(stirFrame(), 1);
    // Five moves alternate 25 to either side of the bowl and bring the emptied bar to 1 + 5 * 6 =
    // 31, just past its 30 frames.
    std::vector<rt::Point> stir{bowl};
    for (int i = 1; i <= 5; ++i) stir.push_back({bowl.x + (i % 2 ? 25 : -25), bowl.y});
    player_->stroke(stir);
    // The first stroke gave three updates. The second gives one for each of its five moves, the
    // last at 31/30, and a sixth with exactly 1.0 once the bar is full.
    ASSERT_EQ(stirring->updates.size(), 3u + 6u) << "the filling move tells twice";
    EXPECT_DOUBLE_EQ(stirring->updates[7], 31 / 30.0);
    EXPECT_DOUBLE_EQ(stirring->updates[8], 1.0);
    EXPECT_FALSE(bar->progressMc()->visible());
    EXPECT_EQ(stirFrame(), 1);
    EXPECT_TRUE(stirring->whisk->item()->visible()) << "the whisk comes back after the stirring";
    EXPECT_EQ(recipe_->currStep(), 3);
    changeEnds();

    // Scene 3: a short stroke does not count; two long ones do.
    auto strokes = scene<StrokeScene>(3);
    const rt::Point right = player_->pointOf(pathOf(strokes->clip("rotationIcon_1")));
    // This stroke covers 40 to the right and is too short. The next covers 90 and counts although
    // it also drifts 15 down, so the direction need not be exact.
    player_->stroke({right, {right.x + 20, right.y}, {right.x + 40, right.y}});
    EXPECT_EQ(strokes->drawLine->drawNum(), 0);
    player_->stroke({right, {right.x + 40, right.y}, {right.x + 90, right.y + 15}});
    EXPECT_EQ(strokes->drawLine->drawNum(), 1);
    EXPECT_FALSE(player_->reachable(pathOf(strokes->clip("rotationIcon_1"))));
    player_->tickSeconds(0.3);
    const rt::Point down = player_->pointOf(pathOf(strokes->clip("rotationIcon_2")));
    // The second icon asks for a downward stroke. This one is as long as the one that counts
    // afterwards, 80, so only its direction can be what rules it out.
    player_->stroke({down, {down.x + 80, down.y}}, 1);
    EXPECT_EQ(strokes->drawLine->drawNum(), 1) << "a stroke across the asked axis does not count";
    player_->stroke({down, {down.x, down.y + 40}, {down.x, down.y + 80}});
    EXPECT_EQ(strokes->drawLine->drawNum(), 2);
    player_->tickSeconds(0.3);
    EXPECT_EQ(recipe_->currStep(), 4);
    changeEnds();

    // Scene 4: the cupcake carried onto the dish ends the recipe.
    auto carry = scene<CarryScene>(4);
    clickItem(*carry->dish);
    EXPECT_EQ(carry->dish->item()->currentFrame(), 1) << "the dish waits for the cupcake";
    // The pointer's start and the cake's x are both read before the pick, so the later comparison
    // would also show a jump of the cake at the moment it is picked up.
    const rt::Point pick = player_->pointOf(pathOf(carry->cake->item()));
    const double cakeX = carry->cake->item()->x();
    clickItem(*carry->cake);
    const rt::Point dish = player_->pointOf(pathOf(carry->dish->item()));
    // The pointer covers the way to the dish in five equal parts, one a tick, as a dragging hand
    // would.
    for (int i = 1; i <= 5; ++i) {
        player_->tick();
        player_->moveTo({pick.x + (dish.x - pick.x) * i / 5, pick.y + (dish.y - pick.y) * i / 5});
    }
    EXPECT_TRUE(carry->cake->item()->isDragged());
    EXPECT_DOUBLE_EQ(carry->cake->item()->x() - cakeX, dish.x - pick.x) << "the cupcake follows the pointer";
    // The value has to be 0 before the drop, or the 1 found after it would prove nothing.
    ASSERT_EQ(mirel::Data::userProfile->unlockNaughtyArr[0], 0);
    // The carried cake hangs under the pointer at this point, and the click must still reach the
    // dish beneath it.
    player_->clickAt(dish);
    EXPECT_EQ(carry->dish->item()->currentFrame(), 2);
    EXPECT_FALSE(carry->cake->item()->isDragged());
    EXPECT_FALSE(carry->cake->item()->visible());
    EXPECT_EQ(mirel::Data::userProfile->unlockNaughtyArr[0], 1) << "the donut's naughty mode opens";

    player_->tickSeconds(1.5);
    auto next = std::dynamic_pointer_cast<mirel::PlaceholderScreen>(manager_->screen());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->screenName(), "UICookingComplete");
    screen_.reset();
    recipe_.reset();
}

// The destroyed item belongs to scene 3, while the running tweens belong to scene 1's bowl and to
// the icon strip: destroying an item clears the shared tween list, not just the item's own tweens.
TEST_F(TestRecipeTest, DestroyingAnItemStopsEveryRunningTweenAndNoneOfTheirCompletionsRuns) {
    auto timed = scene<TimedScene>(1);
    clickItem(*timed->sugar);  // the bowl pours for 0.5 s and the strip scrolls
    // Five ticks stop partway through the pour, so the frame and the strip position noted here are
    // intermediate values that a surviving tween would move on from.
    player_->tick(5);
    const int pourFrame = timed->bowl->item()->currentFrame();
    const double stripX = screen_->iconManager()->currIcons()->x();
    ASSERT_GT(rt::Tweens::instance().count(), 0u);

    scene<StrokeScene>(3)->dough->destroy();  // any item, of any scene
    EXPECT_EQ(rt::Tweens::instance().count(), 0u);
    // Two seconds are far longer than the 0.5 s pour, so a completion still pending would have run
    // by now.
    player_->tickSeconds(2);
    EXPECT_EQ(timed->bowl->completions, 0);
    EXPECT_EQ(timed->bowl->item()->currentFrame(), pourFrame);
    EXPECT_DOUBLE_EQ(screen_->iconManager()->currIcons()->x(), stripX);
    EXPECT_FALSE(timed->sugar->item()->visible()) << "the sugar waits for a pour that never ends";
}

}  // namespace
}  // namespace cookitems_test
