// Macaron scene 2: the bowl carried to the piping bag and emptied into it, the
// filled bag taken up and four shells piped onto the baking sheet.
#include <string>
#include <vector>

#include "game/logic/cooking/cookingItem/macaron/scene2/ItemDecoratingBag.h"
#include "game/logic/cooking/cookingStep/macaronScenes/MacaronScene_2.h"
#include "runtime/display/Sprite.h"
#include "tests/game/macaron/MacaronHarness.h"

namespace macaron_test {
namespace {

using game_test::playsOf;
using mirel::macaron::scene2::ItemDecoratingBag;

// Fixture whose cases begin at scene 2 with the bowl still untouched. The accessors look their
// pieces up by path at each call instead of holding on to them.
class MacaronScene2Test : public MacaronTest {
protected:
    void SetUp() override {
        MacaronTest::SetUp();
        openCooking();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no case goes on
        // with a null driver or from another scene.
        ASSERT_TRUE(driver());
        playUpTo(2);
        ASSERT_EQ(driver()->currStep(), 2);
    }
    [[nodiscard]] std::shared_ptr<ItemDecoratingBag> bagItem() const {
        // Scenes are numbered from 1 but stored from 0, so scene 2 is at(1); the bag is its second
        // item. The cast gives null if that order changes, and the callers dereference it
        // unchecked.
        return std::dynamic_pointer_cast<ItemDecoratingBag>(driver()->sceneArr().at(1)->itemArr().at(1));
    }
    [[nodiscard]] std::shared_ptr<rt::Clip> bowl() const { return find(2, "bowlMc"); }
    [[nodiscard]] std::shared_ptr<rt::Clip> bag() const { return find(2, "bagMc"); }
    [[nodiscard]] std::shared_ptr<rt::Clip> filledBag() const { return find(2, "bagMc/boxMc"); }
    [[nodiscard]] std::shared_ptr<rt::DisplayObject> mark(int k) const {
        return find<rt::DisplayObject>(2, "bagMc/m" + std::to_string(k));
    }
};

TEST_F(MacaronScene2Test, TheBowlIsCarriedToTheBagAndEmptiedIntoIt) {
    EXPECT_TRUE(find(2, "step1")->visible());
    EXPECT_FALSE(find(2, "step2")->visible());
    // Read before the click, which lifts the bowl to the top; the pour must later bring it back to
    // this index.
    const int depth = sceneArt(2)->childIndex(bowl().get());

    clickOn(2, "bowlMc");
    // Reading the sounds also empties the record, so each check covers just what was played since
    // the one before it.
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_pickItem"});
    EXPECT_EQ(bowl()->currentFrame(), 2);
    EXPECT_FALSE(bowl()->mouseEnabled());
    EXPECT_EQ(sceneArt(2)->childIndex(bowl().get()), sceneArt(2)->numChildren() - 1) << "on top";
    EXPECT_FALSE(find(2, "step1")->visible());
    EXPECT_TRUE(find(2, "step2")->visible());
    // The moves are a running total that reading doesn't reset: 1 once the bowl is taken, 2 when
    // the bag is full, 3 when the filled bag is taken.
    EXPECT_EQ(iconMoves(), 1);
    const rt::Point to{400, 200};
    player_->moveTo(to);
    // The bowl's x and y are in its parent's coordinates, so the stage point is converted before
    // the 80 pixel offsets come off. Under an unshifted, unscaled parent, (400, 200) would put the
    // bowl at (320, 120).
    const rt::Point local = sceneArt(2)->globalToLocal(to);
    EXPECT_DOUBLE_EQ(bowl()->x(), local.x - 80);
    EXPECT_DOUBLE_EQ(bowl()->y(), local.y - 80);
    shot("macaron_scene2_bowl");

    // Clicks on nothing in particular change nothing; the bowl keeps following.
    player_->clickAt({620, 120});
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_EQ(iconMoves(), 1);

    // The empty bag: the bowl pours and the bag fills at the same moment.
    carryAndClick(player_->pointOf(pathIn(2, "bagMc/openBoxMc")));
    // The whole list is compared, so the single click must give the sound exactly twice.
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"sound_addSlurry", "sound_addSlurry"}));
    EXPECT_FALSE(bowl()->visible());
    EXPECT_TRUE(bowl()->isDragged()) << "it follows the pointer unseen";
    EXPECT_EQ(sceneArt(2)->childIndex(bowl().get()), depth) << "back at its own depth";
    EXPECT_EQ(bag()->currentLabel(), "1start");
    EXPECT_FALSE(find(2, "step2")->visible());
    clickAtPlace(2, "bagMc/openBoxMc");
    EXPECT_TRUE(soundsPlayed().empty()) << "the empty bag takes one click only";
    // The waits add up to 0.9 seconds at the check that the bag is still filling and to 1.1 at the
    // check that it is full, so the fill has to end between the two.
    player_->tickSeconds(0.5);
    shot("macaron_scene2_fill");
    player_->tickSeconds(0.4);
    EXPECT_FALSE(filledBag()->visible()) << "still filling";
    player_->tickSeconds(0.2);
    EXPECT_EQ(bag()->currentFrameLabel(), "1end");
    EXPECT_TRUE(filledBag()->visible());
    EXPECT_TRUE(bowl()->visible()) << "home again";
    EXPECT_FALSE(bowl()->isDragged());
    EXPECT_EQ(bowl()->currentFrame(), 1);
    EXPECT_FALSE(bowl()->mouseEnabled());
    EXPECT_EQ(iconMoves(), 2);
    clickAtPlace(2, "bowlMc");
    EXPECT_TRUE(soundsPlayed().empty()) << "the bowl takes one click only";
}

TEST_F(MacaronScene2Test, FourShellsArePipedAtTheMarksAndTheFourthEndsTheScene) {
    clickOn(2, "bowlMc");
    carryAndClick(player_->pointOf(pathIn(2, "bagMc/openBoxMc")));
    EXPECT_FALSE(bagItem()->isClickDish()) << "the sheet waits for the bag";
    // Long enough for the fill to end; the filled bag can't be taken up before that.
    player_->tickSeconds(1.1);
    (void)soundsPlayed();

    clickOn(2, "bagMc/boxMc");
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_pickItem"});
    EXPECT_EQ(iconMoves(), 3);
    EXPECT_EQ(bag()->currentLabel(), "2start");
    EXPECT_FALSE(filledBag()->mouseEnabled());
    EXPECT_FALSE(filledBag()->mouseChildren()) << "nothing inside the carried bag takes a click";
    auto arrow = find<rt::Container>(2, "bagMc/arrowMc");
    ASSERT_TRUE(arrow);
    EXPECT_FALSE(arrow->mouseEnabled());
    EXPECT_FALSE(arrow->mouseChildren());
    const rt::Point at{450, 250};
    player_->moveTo(at);
    // The filled bag is a child of bagMc, so its position is measured in bagMc's space and not in
    // the scene's as the bowl's was.
    const rt::Point local = bag()->globalToLocal(at);
    EXPECT_DOUBLE_EQ(filledBag()->x(), local.x - 30);
    EXPECT_DOUBLE_EQ(filledBag()->y(), local.y - 150);
    clickAtPlace(2, "bagMc/boxMc");
    EXPECT_TRUE(soundsPlayed().empty()) << "the filled bag takes one click only";
    EXPECT_EQ(iconMoves(), 3);

    // Labels 1 and 2 belong to the fill and the taking up, so shell k plays label k + 2: k = 1
    // reads starts[0], "3start", and k = 4 reads starts[3], "6start".
    const std::vector<std::string> starts{"3start", "4start", "5start", "6start"};
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(mark(k)->visible());
        // Just the mark of the shell to be piped next may show, so the other three are checked as
        // hidden on each round.
        for (int other = 1; other <= 4; ++other) {
            if (other != k) {
                EXPECT_FALSE(mark(other)->visible()) << other;
            }
        }
        carryAndClick(placeOf(2, "bagMc/m" + std::to_string(k)));
        EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_addSauce"});
        EXPECT_EQ(bag()->currentLabel(), starts[static_cast<std::size_t>(k - 1)]);
        EXPECT_FALSE(filledBag()->visible());
        // No time has passed since the piping began, so this click falls inside it. The finishNum
        // check below also proves that the click wasn't kept for later.
        carryAndClick(placeOf(2, "bagMc/dishMc"));
        EXPECT_TRUE(soundsPlayed().empty()) << "no second shell while one is piped";
        // The second round splits the same 1.1 seconds into 0.5 and 0.6 to take a picture halfway
        // through the piping.
        if (k == 2) {
            player_->tickSeconds(0.5);
            shot("macaron_scene2");
            player_->tickSeconds(0.6);
        } else {
            player_->tickSeconds(1.1);
        }
        EXPECT_EQ(bagItem()->finishNum(), k);
        EXPECT_EQ(driver()->currStep(), k == 4 ? 3 : 2) << "only the fourth shell ends the scene";
    }
    EXPECT_EQ(iconMoves(), 3) << "the pipings do not move the strip";
    EXPECT_EQ(bag()->currentFrameLabel(), "6end");
    EXPECT_FALSE(filledBag()->visible());
    EXPECT_FALSE(filledBag()->isDragged()) << "the bag no longer follows the pointer";
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(mark(k)->visible()) << k;
    EXPECT_FALSE(bagItem()->isClickDish());
    clickAtPlace(2, "bagMc/dishMc");
    EXPECT_TRUE(soundsPlayed().empty());
    waitSceneChange();
    // Scene 1 was finished during SetUp and scene 2 just now, which makes two.
    EXPECT_EQ(playsOf("sound_changeScene").size(), 2u) << "one change per finished scene";
}

TEST_F(MacaronScene2Test, TheHandShowsOnArmedPiecesAndStaysOnThoseClickedWhileUnderThePointer) {
    auto openBag = find(2, "bagMc/openBoxMc");
    auto sheet = find(2, "bagMc/dishMc");
    player_->moveTo(placeOf(2, "bagMc/openBoxMc"));
    player_->tick();
    EXPECT_FALSE(openBag->handCursor()) << "not armed yet";
    // The pointer leaves the bag before the bowl is taken, so the hand checked next can come only
    // from a fresh move onto an armed bag.
    player_->moveTo({620, 120});
    clickOn(2, "bowlMc");
    const rt::Point onBag = player_->pointOf(pathIn(2, "bagMc/openBoxMc"));
    player_->moveTo(onBag);
    player_->tick();
    EXPECT_TRUE(openBag->handCursor());
    player_->clickAt(onBag);
    player_->moveTo({620, 120});
    EXPECT_TRUE(openBag->handCursor()) << "once clicked the empty bag keeps its hand";
    player_->tickSeconds(1.1);

    clickOn(2, "bagMc/boxMc");
    EXPECT_FALSE(filledBag()->handCursor()) << "the carried bag shows none";
    for (int k = 1; k <= 4; ++k) {
        carryAndClick(placeOf(2, "bagMc/m" + std::to_string(k)));
        // The pointer waits away from the sheet while the shell is piped, so the sheet is armed
        // again with nothing over it and the next move must bring the hand.
        player_->moveTo({620, 120});
        player_->tickSeconds(1.1);
        // The fourth shell is left out because the sheet isn't armed again after it; its hand is
        // checked after the loop.
        if (k < 4) {
            // Armed again: the hand comes with the pointer and goes with it.
            player_->moveTo(placeOf(2, "bagMc/dishMc"));
            EXPECT_TRUE(sheet->handCursor());
            player_->moveTo({620, 120});
            EXPECT_FALSE(sheet->handCursor());
        }
    }
    // The fourth click disarmed the sheet under the pointer: its hand stays.
    player_->moveTo(placeOf(2, "bagMc/dishMc"));
    player_->moveTo({620, 120});
    player_->moveTo(placeOf(2, "bagMc/m4"));
    EXPECT_TRUE(sheet->handCursor());
}

}  // namespace
}  // namespace macaron_test
