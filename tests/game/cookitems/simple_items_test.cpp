// The simple ingredient items and the two-egg bowls, clicked as a player
// clicks them: they answer only while armed, sound, vanish or empty, and
// report "add item"; each is a class of its own, so a scene can tell them apart.
#include <functional>
#include <string>
#include <vector>

#include "game/logic/cooking/cookingItem/cocktailItems/scene1/ItemGin.h"
#include "game/logic/cooking/cookingItem/cocktailItems/scene1/ItemLemonJuice.h"
#include "game/logic/cooking/cookingItem/cocktailItems/scene1/ItemPomegranateSyrup.h"
#include "game/logic/cooking/cookingItem/cocktailItems/scene2/ItemEggBowl.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene1/ItemButtercup.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene1/ItemEggBowl.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene1/ItemEggbeater.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene1/ItemSugar.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene2/ItemFlour.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene2/ItemSmallBowl.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene3/ItemDonutModel.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene3/ItemRollingPin.h"
#include "game/logic/cooking/cookingItem/cupCakeItems/scene1/ItemEggBowl.h"
#include "game/logic/cooking/cookingItem/cupCakeItems/scene1/ItemEggbeater.h"
#include "game/logic/cooking/cookingItem/cupCakeItems/scene1/ItemMilk.h"
#include "game/logic/cooking/cookingItem/cupCakeItems/scene1/ItemSugar.h"
#include "game/logic/cooking/cookingItem/cupCakeItems/scene2/ItemEggbeater.h"
#include "game/logic/cooking/cookingItem/cupCakeItems/scene2/ItemFlour.h"
#include "game/logic/cooking/cookingItem/cupCakeItems/scene2/ItemSmallBowl.h"
#include "game/logic/cooking/cookingItem/donutItems/scene1/ItemButtercup.h"
#include "game/logic/cooking/cookingItem/donutItems/scene1/ItemEggbeater.h"
#include "game/logic/cooking/cookingItem/donutItems/scene1/ItemSalt.h"
#include "game/logic/cooking/cookingItem/donutItems/scene1/ItemSugar.h"
#include "game/logic/cooking/cookingItem/donutItems/scene2/ItemEggBowl.h"
#include "game/logic/cooking/cookingItem/donutItems/scene2/ItemFlour.h"
#include "game/logic/cooking/cookingItem/donutItems/scene2/ItemSmallBowl.h"
#include "game/logic/cooking/cookingItem/donutItems/scene3/ItemDonutModel.h"
#include "game/logic/cooking/cookingItem/donutItems/scene3/ItemRollingPin.h"
#include "game/logic/cooking/cookingItem/donutItems/scene4/ItemOliveOil.h"
#include "game/logic/cooking/cookingItem/macaron/scene1/ItemEggbeater.h"
#include "game/logic/cooking/cookingItem/macaron/scene1/ItemProtein.h"
#include "game/logic/cooking/cookingItem/macaron/scene1/ItemSugar.h"
#include "game/logic/cooking/cookingItem/macaron/scene1/ItemVanilla.h"
#include "game/logic/cooking/cookingItem/puddingItems/scene1/ItemMilk.h"
#include "game/logic/cooking/cookingItem/puddingItems/scene1/ItemSpoon.h"
#include "game/logic/cooking/cookingItem/puddingItems/scene2/ItemButtercup.h"
#include "game/logic/cooking/cookingItem/puddingItems/scene2/ItemEggbeater.h"
#include "game/logic/cooking/cookingItem/puddingItems/scene2/ItemFlour.h"
#include "game/logic/cooking/cookingItem/puddingItems/scene2/ItemSugar.h"
#include "game/logic/cooking/cookingItem/puddingItems/scene2/ItemVanilla.h"
#include "tests/game/cookitems/CookHarness.h"

namespace cookitems_test {
namespace {

using mirel::AbstractCookingItem;
using Factory =
    std::function<std::shared_ptr<AbstractCookingItem>(std::shared_ptr<rt::Clip>, std::shared_ptr<rt::Clip>)>;
using Matcher = std::function<bool(const rt::EventDispatcher*)>;

// One entry of the class registry that lets the tests handle some forty item types alike. The
// tables below hold only names; a fixture looks the name up here, builds the item through make on
// a clip and its arrow, and the tests then arm it, click it and compare what it reports. The isA
// check serves the other question, whether an item is of this class and no other. An item type has
// to be registered here before a table row can name it.
struct ItemClass {
    std::string name;
    Factory make;
    Matcher isA;
};
// Writes an entry from one namespace and one class, so the name and the type cannot drift apart:
// ITEM_CLASS(donutItems::scene1, ItemSalt) gets the name "donutItems::scene1::ItemSalt". The
// namespace has to be part of it, because names such as ItemSugar occur in several. The factory
// returns the base type, while the check goes back to the exact type by dynamic_cast.
#define ITEM_CLASS(ns, cls)                                                                              \
    ItemClass {                                                                                          \
#ns "::" #cls,                                                                                         \
            [](std::shared_ptr<rt::Clip> c, std::shared_ptr<rt::Clip> a) -> std::shared_ptr<AbstractCookingItem> { \
                return rt::make<mirel::ns::cls>(std::move(c), std::move(a));                                   \
            },                                                                                                 \
            [](const rt::EventDispatcher* o) { return dynamic_cast<const mirel::ns::cls*>(o) != nullptr; } \
    }

// Every class of the two families, the simple items first in the order of the table below.
const std::vector<ItemClass>& itemClasses() {
    // Built once, on the first call, and not changed afterwards, so references to its entries stay
    // valid for the rest of the run; classNamed relies on that.
    static const std::vector<ItemClass> classes{
        ITEM_CLASS(cocktailItems::scene1, ItemGin),
        ITEM_CLASS(cocktailItems::scene1, ItemLemonJuice),
        ITEM_CLASS(cocktailItems::scene1, ItemPomegranateSyrup),
        ITEM_CLASS(cookieItems::scene1, ItemSugar),
        ITEM_CLASS(cookieItems::scene1, ItemButtercup),
        ITEM_CLASS(cookieItems::scene1, ItemEggbeater),
        ITEM_CLASS(cookieItems::scene2, ItemFlour),
        ITEM_CLASS(cookieItems::scene2, ItemSmallBowl),
        ITEM_CLASS(cookieItems::scene3, ItemRollingPin),
        ITEM_CLASS(cookieItems::scene3, ItemDonutModel),
        ITEM_CLASS(macaron::scene1, ItemSugar),
        ITEM_CLASS(macaron::scene1, ItemVanilla),
        ITEM_CLASS(macaron::scene1, ItemProtein),
        ITEM_CLASS(macaron::scene1, ItemEggbeater),
        ITEM_CLASS(cupCakeItems::scene1, ItemSugar),
        ITEM_CLASS(cupCakeItems::scene1, ItemMilk),
        ITEM_CLASS(cupCakeItems::scene1, ItemEggbeater),
        ITEM_CLASS(cupCakeItems::scene2, ItemSmallBowl),
        ITEM_CLASS(cupCakeItems::scene2, ItemFlour),
        ITEM_CLASS(cupCakeItems::scene2, ItemEggbeater),
        ITEM_CLASS(donutItems::scene1, ItemSugar),
        ITEM_CLASS(donutItems::scene1, ItemButtercup),
        ITEM_CLASS(donutItems::scene1, ItemSalt),
        ITEM_CLASS(donutItems::scene1, ItemEggbeater),
        ITEM_CLASS(donutItems::scene2, ItemFlour),
        ITEM_CLASS(donutItems::scene2, ItemSmallBowl),
        ITEM_CLASS(donutItems::scene3, ItemRollingPin),
        ITEM_CLASS(donutItems::scene3, ItemDonutModel),
        ITEM_CLASS(donutItems::scene4, ItemOliveOil),
        ITEM_CLASS(puddingItems::scene1, ItemMilk),
        ITEM_CLASS(puddingItems::scene1, ItemSpoon),
        ITEM_CLASS(puddingItems::scene2, ItemButtercup),
        ITEM_CLASS(puddingItems::scene2, ItemSugar),
        ITEM_CLASS(puddingItems::scene2, ItemFlour),
        ITEM_CLASS(puddingItems::scene2, ItemVanilla),
        ITEM_CLASS(puddingItems::scene2, ItemEggbeater),
        // The two-egg bowls.
        ITEM_CLASS(cookieItems::scene1, ItemEggBowl),
        ITEM_CLASS(cupCakeItems::scene1, ItemEggBowl),
        ITEM_CLASS(donutItems::scene2, ItemEggBowl),
        ITEM_CLASS(cocktailItems::scene2, ItemEggBowl),
    };
    return classes;
}
#undef ITEM_CLASS

const ItemClass& classNamed(const std::string& name) {
    for (const auto& c : itemClasses())
        if (c.name == name) return c;
    // A misspelt name in a table stops the test with that name in the message, instead of giving
    // back something that cannot be built.
    throw std::runtime_error("no item class " + name);
}

// An item on a scene art: the clip under its instance name, its arrow above it.
class ItemTest : public CookTest {
protected:
    // Called by each test and not from SetUp, because the class, symbol and names differ from case
    // to case. The clip and arrow must be on the art before the item is made, since its factory
    // takes both.
    void build(const std::string& className, const std::string& symbol, const std::string& clipName,
               const std::string& arrowName) {
        art = rt::make<rt::Sprite>();
        art->setName("sceneArt");
        gameMc_->addChild(art);
        clip = addClip(*art, symbol, clipName, 300, 340);
        arrow = addClip(*art, "Fx_Arrow", arrowName, 300, 230);
        item = classNamed(className).make(clip, arrow);
        reports->listenTo(*item);
        // Notes the frame at the very moment of the report. The scene acts on the report right
        // then, so it matters whether the item changes its picture before or after telling;
        // reading the frame once the click is over could not show that.
        reports->onEach = [this](const Report&) { framesAtReport.push_back(clip->currentFrame()); };
        clipPath = "GameMc/sceneArt/" + clipName;
    }
    void TearDown() override {
        // The item is missing if the test ended before build had finished, for example on an
        // unknown class name.
        if (item) item->destroy();
        CookTest::TearDown();
    }
    [[nodiscard]] bool handShownOver() {
        // Goes to an empty corner first, so the next move truly enters the clip. A pointer already
        // resting there might cause no new roll-over, and the result would then tell about an
        // earlier state.
        player_->moveTo({20, 20});
        player_->moveTo(clipPath);
        return clip->handCursor();
    }

    std::shared_ptr<rt::Sprite> art;
    std::shared_ptr<rt::Clip> clip;
    std::shared_ptr<rt::Clip> arrow;
    std::shared_ptr<AbstractCookingItem> item;
    std::shared_ptr<ReportLog> reports = rt::make<ReportLog>();
    std::vector<int> framesAtReport;
    std::string clipPath;
};

// --- The simple items --------------------------------------------------------------

enum class Emptied { Never, WhenTaken, WhenPutBack };
// What differs between the simple items. The last field says when the clip goes to its second
// frame, the emptied picture: not at all, on the click before the report goes out, or only when
// the scene puts the item back.
struct SimpleCase {
    std::string className;
    std::string clipName;
    std::string arrowName;
    std::string sound;
    Emptied emptied;
};
// GoogleTest finds this by argument lookup and prints the class name for a failed case; without it
// the case would be shown as raw bytes.
void PrintTo(const SimpleCase& c, std::ostream* os) { *os << c.className; }

// One row for each simple item. A row's place gives its test its number, so adding one in the
// middle renames the tests after it. It stands above the instantiation that reads it, because
// objects in one source file are initialised from top to bottom.
const std::vector<SimpleCase> simpleCases{
    {"cocktailItems::scene1::ItemGin", "ginMc", "step1", "sound_pickItem", Emptied::Never},
    {"cocktailItems::scene1::ItemLemonJuice", "LemonJuiceMc", "step2", "sound_pickItem", Emptied::Never},
    {"cocktailItems::scene1::ItemPomegranateSyrup", "pomegranateSyrupMc", "step3", "sound_pickItem", Emptied::Never},
    {"cookieItems::scene1::ItemSugar", "sugarMc", "step1", "sound_addSugar", Emptied::Never},
    {"cookieItems::scene1::ItemButtercup", "buttercupMc", "step2", "sound_addGrain", Emptied::WhenPutBack},
    {"cookieItems::scene1::ItemEggbeater", "eggbeaterMc", "step4", "sound_pickItem", Emptied::Never},
    {"cookieItems::scene2::ItemFlour", "flourMc", "step1", "sound_addFlour", Emptied::Never},
    {"cookieItems::scene2::ItemSmallBowl", "smallBowlMc", "step2", "sound_addSlurry", Emptied::WhenTaken},
    {"cookieItems::scene3::ItemRollingPin", "rollingPinMc", "step1", "sound_pickItem", Emptied::Never},
    {"cookieItems::scene3::ItemDonutModel", "modelMc", "step2", "sound_pickItem", Emptied::Never},
    {"macaron::scene1::ItemSugar", "sugarMc", "step1", "sound_addSugar", Emptied::Never},
    {"macaron::scene1::ItemVanilla", "vanillaMc", "step2", "sound_addFlour", Emptied::Never},
    {"macaron::scene1::ItemProtein", "proteinMc", "step3", "sound_addSugar", Emptied::Never},
    {"macaron::scene1::ItemEggbeater", "eggbeaterMc", "step4", "sound_pickItem", Emptied::Never},
    {"cupCakeItems::scene1::ItemSugar", "sugarMc", "step1", "sound_addSugar", Emptied::Never},
    {"cupCakeItems::scene1::ItemMilk", "milkMc", "step2", "sound_Pour", Emptied::Never},
    {"cupCakeItems::scene1::ItemEggbeater", "eggbeaterMc", "step4", "sound_pickItem", Emptied::Never},
    {"cupCakeItems::scene2::ItemSmallBowl", "bowlMc", "step1", "sound_addSlurry", Emptied::WhenPutBack},
    {"cupCakeItems::scene2::ItemFlour", "flourMc", "step2", "sound_addFlour", Emptied::Never},
    {"cupCakeItems::scene2::ItemEggbeater", "eggbeaterMc", "step3", "sound_pickItem", Emptied::Never},
    {"donutItems::scene1::ItemSugar", "sugarMc", "step1", "sound_addSugar", Emptied::Never},
    {"donutItems::scene1::ItemButtercup", "buttercupMc", "step2", "sound_addGrain", Emptied::WhenPutBack},
    {"donutItems::scene1::ItemSalt", "saltMc", "step3", "sound_addSugar", Emptied::Never},
    {"donutItems::scene1::ItemEggbeater", "eggbeaterMc", "step4", "sound_pickItem", Emptied::Never},
    {"donutItems::scene2::ItemFlour", "flourMc", "step1", "sound_addFlour", Emptied::Never},
    {"donutItems::scene2::ItemSmallBowl", "bowlMc", "step3", "sound_addSlurry", Emptied::Never},
    {"donutItems::scene3::ItemRollingPin", "rollingPinMc", "step1", "sound_pickItem", Emptied::Never},
    {"donutItems::scene3::ItemDonutModel", "modelMc", "step2", "sound_pickItem", Emptied::Never},
    {"donutItems::scene4::ItemOliveOil", "oliveOilMc", "step2", "sound_addOil", Emptied::Never},
    {"puddingItems::scene1::ItemMilk", "milkMc", "step1", "sound_Pour", Emptied::Never},
    {"puddingItems::scene1::ItemSpoon", "spoonMc", "step4", "sound_pickItem", Emptied::Never},
    {"puddingItems::scene2::ItemButtercup", "butterCupMc", "step1", "sound_addGrain", Emptied::WhenPutBack},
    {"puddingItems::scene2::ItemSugar", "sugarMc", "step2", "sound_addSugar", Emptied::Never},
    {"puddingItems::scene2::ItemFlour", "flourMc", "step3", "sound_addFlour", Emptied::Never},
    {"puddingItems::scene2::ItemVanilla", "vanillaMc", "step4", "sound_addFlour", Emptied::Never},
    {"puddingItems::scene2::ItemEggbeater", "eggbeaterMc", "step5", "sound_pickItem", Emptied::Never},
};

// Adds the case to the fixture but builds nothing yet; each test calls build with the names from
// its row.
class SimpleItemTest : public ItemTest, public ::testing::WithParamInterface<SimpleCase> {};

// Follows one item through its states: unarmed, armed, taken, put back. The same jar art serves
// every row, so a difference in behaviour comes from the item's class and not from its picture.
TEST_P(SimpleItemTest, AnArmedClickTakesItAndTheSceneCanPutItBackAsAFinishedPicture) {
    const SimpleCase& c = GetParam();
    build(c.className, "Fx_Jar", c.clipName, c.arrowName);
    // Building the item hides the arrow, which appears only once the scene arms the item.
    EXPECT_FALSE(arrow->visible());
    EXPECT_EQ(clip->currentFrame(), 1);

    // Not armed yet: a click does nothing and no hand shows.
    EXPECT_FALSE(handShownOver());
    player_->clickOn(clipPath);
    EXPECT_TRUE(reports->reports.empty());
    EXPECT_TRUE(playingSounds().empty());
    EXPECT_TRUE(clip->visible());

    // Arming is what the scene does when the item's turn has come; from here on the arrow and the
    // hand show, and one click counts.
    item->startAction();
    EXPECT_TRUE(arrow->visible());
    EXPECT_TRUE(handShownOver());
    player_->clickOn(clipPath);
    // Stops the test unless there is exactly one report, as the next line reads the first entry.
    ASSERT_EQ(reports->codes(), (std::vector<std::string>{"add item"}));
    EXPECT_EQ(reports->reports[0].sender, item.get());
    EXPECT_EQ(playingSounds(), (std::vector<std::string>{c.sound}));
    EXPECT_FALSE(arrow->visible());
    EXPECT_FALSE(clip->visible());
    // An item emptied when taken must already stand on frame 2 as the report goes out, for example
    // the cookie bowl. One emptied when put back, such as the buttercup, still shows frame 1 here
    // and changes only in the step below.
    const int takenFrame = c.emptied == Emptied::WhenTaken ? 2 : 1;
    EXPECT_EQ(framesAtReport, (std::vector<int>{takenFrame}));
    // The click has hidden the clip, so the player finds no point of it to press.
    EXPECT_FALSE(player_->reachable(clipPath)) << "a taken item cannot be clicked again";

    // Put back, twice: the same finished, unclickable picture.
    const int backFrame = c.emptied == Emptied::Never ? 1 : 2;
    for (int run = 0; run < 2; ++run) {
        // Index 1 is the item's second step, which the scene runs to put the picture back. It runs
        // twice because the step must be repeatable: a second run may neither move the frame on
        // nor make the item clickable again.
        item->actionArr()[1]();
        EXPECT_TRUE(clip->visible());
        EXPECT_EQ(clip->currentFrame(), backFrame);
        // Visible again but closed to the mouse, so the item is now mere scenery and a click
        // passes it by.
        EXPECT_FALSE(clip->mouseEnabled());
        EXPECT_FALSE(player_->reachable(clipPath));
    }
    // Clicks by position, since the clip can no longer be reached by its path. The point lies on
    // the item's place, and the count of reports must stay at the one from before.
    player_->clickAt({300, 320});
    EXPECT_EQ(reports->reports.size(), 1u);
}

TEST_P(SimpleItemTest, ItIsAClassOfItsOwn) {
    build(GetParam().className, "Fx_Jar", GetParam().clipName, GetParam().arrowName);
    std::vector<std::string> matching;
    // Tries every registered class, not only the expected one. As dynamic_cast also accepts base
    // classes, an item derived from another item would match two names and fail here, and so would
    // two names that stand for one type.
    for (const auto& c : itemClasses())
        if (c.isA(item.get())) matching.push_back(c.name);
    EXPECT_EQ(matching, (std::vector<std::string>{GetParam().className}));
}

// GoogleTest allows only letters, digits and underscores in these names, so the "::" of a class
// name cannot be used and the row's index stands in: Member0 is the first row, ItemGin. The
// printed case tells which class it was.
INSTANTIATE_TEST_SUITE_P(AllMembers, SimpleItemTest, ::testing::ValuesIn(simpleCases),
                         [](const auto& info) { return "Member" + std::to_string(info.index); });

TEST_F(ItemTest, AMemberWhoseStepTwoIsNeverRunStaysAwayAndDestroyLeavesItSo) {
    build("cupCakeItems::scene1::ItemEggbeater", "Fx_Jar", "eggbeaterMc", "step4");
    item->startAction();
    player_->clickOn(clipPath);
    // Three seconds give any delayed return of the item time to happen; it must stay hidden until
    // the scene itself runs the second step.
    player_->tickSeconds(3);
    EXPECT_FALSE(clip->visible());
    // Destroy must not undo the hiding, or a taken item would flash up again as the scene closes.
    // TearDown destroys the item once more, which has to do no harm.
    item->destroy();
    EXPECT_FALSE(clip->visible());
    player_->clickAt({300, 320});
    EXPECT_EQ(reports->reports.size(), 1u);
}

// --- The two-egg bowls ----------------------------------------------------------------

struct EggCase {
    // Must match a registered name exactly, namespaces included. The bowls share the class name
    // ItemEggBowl, so only the namespace tells them apart.
    std::string className;
    std::string arrowName;
};
// Lets a failing bowl be reported by its class name, as for the simple items.
void PrintTo(const EggCase& c, std::ostream* os) { *os << c.className; }

// Unlike the simple items, the bowls share one symbol and one clip name, so SetUp can build the
// whole scene and the tests start with a finished, unarmed bowl.
class EggBowlTest : public ItemTest, public ::testing::WithParamInterface<EggCase> {
protected:
    void SetUp() override {
        // Must come first: build adds the art to gameMc_, which belongs to the base set-up.
        ItemTest::SetUp();
        build(GetParam().className, "Fx_EggBowl", "eggMc", GetParam().arrowName);
    }
};

// The frame of the bowl tells how many eggs are gone: 1 is full, 2 has one egg taken, 3 is empty.
// Each egg needs its own arming, and the clip stays visible throughout, in contrast to a simple
// item, which vanishes when taken.
TEST_P(EggBowlTest, EachArmedClickTakesOneEggAndAThirdDoesNothing) {
    // Its eggs stand still, though their art would wobble by itself.
    player_->tick(5);
    for (const char* egg : {"egg_1Mc", "egg_2Mc"}) {
        auto eggClip = clip->childByNameAs<rt::Clip>(egg);
        // Ends the test at a missing egg, since the lines after it use the pointer.
        ASSERT_NE(eggClip, nullptr);
        EXPECT_FALSE(eggClip->isPlaying());
        EXPECT_EQ(eggClip->currentFrame(), 1);
    }

    player_->clickOn(clipPath);
    EXPECT_TRUE(reports->reports.empty()) << "not armed yet";

    item->startAction();
    EXPECT_TRUE(handShownOver());
    player_->clickOn(clipPath);
    EXPECT_EQ(reports->codes(), (std::vector<std::string>{"add item"}));
    EXPECT_EQ(playingSounds(), (std::vector<std::string>{"sound_addEgg"}));
    EXPECT_FALSE(arrow->visible());
    // Read without moving the pointer, so the hand has to go through the disarming itself and not
    // through a roll-out.
    EXPECT_FALSE(clip->handCursor()) << "the pointer still rests on the bowl, but a disarmed bowl shows no hand";
    // The bowl is still in view and under the pointer, so unlike a taken simple item it can really
    // be hit; only its disarmed state keeps this click from taking the second egg.
    player_->clickOn(clipPath);
    EXPECT_EQ(reports->reports.size(), 1u) << "disarmed until the scene arms it again";
    EXPECT_TRUE(clip->visible()) << "the bowl stays in view";

    item->startAction();
    player_->clickOn(clipPath);
    // The frame moves on before the report: the first click reports at 2, the second at 3. A scene
    // that reads the frame inside its handler thus learns which egg it has just been given.
    EXPECT_EQ(framesAtReport, (std::vector<int>{2, 3})) << "the scene sees the frame of the egg just taken";
    EXPECT_EQ(reports->reports.back().sender, item.get());

    // No egg is left: an armed third click does nothing at all.
    player_->tickSeconds(1);
    item->startAction();
    player_->clickOn(clipPath);
    EXPECT_EQ(reports->reports.size(), 2u);
    // The second before the third click let the sound of the second egg run out, so an empty list
    // shows that the third click started none.
    EXPECT_TRUE(playingSounds().empty());
    EXPECT_EQ(clip->currentFrame(), 3);
}

TEST_P(EggBowlTest, ItIsAClassOfItsOwn) {
    // Same check as for the simple items, against the full registry, so a bowl may not pass for a
    // bowl of another food or for a simple item.
    std::vector<std::string> matching;
    for (const auto& c : itemClasses())
        if (c.isA(item.get())) matching.push_back(c.name);
    EXPECT_EQ(matching, (std::vector<std::string>{GetParam().className}));
}

// The arrow's name follows the step at which each scene wants its eggs, so it differs between the
// bowls while the rest of the set-up is shared. The tests are named by index, for the same reason
// as above.
INSTANTIATE_TEST_SUITE_P(AllBowls, EggBowlTest,
                         ::testing::Values(EggCase{"cookieItems::scene1::ItemEggBowl", "step3"},
                                           EggCase{"cupCakeItems::scene1::ItemEggBowl", "step3"},
                                           EggCase{"donutItems::scene2::ItemEggBowl", "step2"},
                                           EggCase{"cocktailItems::scene2::ItemEggBowl", "step1"}),
                         [](const auto& info) { return "Bowl" + std::to_string(info.index); });

}  // namespace
}  // namespace cookitems_test
