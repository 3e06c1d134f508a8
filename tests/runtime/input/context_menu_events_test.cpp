// The context menu of the object under the pointer; the input events' copies
// and text forms.
#include <algorithm>

#include "runtime/core/Error.h"
#include "tests/runtime/input/InputFixture.h"

using namespace rt;
using namespace rt::test;

using Lines = std::vector<std::string>;

namespace {
// Custom entries come first and the built-in ones follow in the order of kBuiltInMenuItems, so
// index 0 is the custom entry when there is one and a built-in entry otherwise.
Lines withBuiltIns(Lines custom) {
    for (BuiltInMenuItem item : kBuiltInMenuItems) custom.emplace_back(caption(item));
    return custom;
}
}  // namespace

// The kitchen has no menu of its own, so the search climbs to the document. Although the menu
// hides its built-in items, the expected list still ends with them: hiding does not take them out
// of what contextMenuItems() returns.
TEST_F(InputTest, TheMenuIsTheNearestCarriersAndItsCustomEntrySendsSelect) {
    auto document = stage->addChild(box("root", 0, 0, 400, 400));
    auto menu = make<ContextMenu>();
    menu->hideBuiltInItems();
    auto more = make<ContextMenuItem>("MoreGame: localhost");
    menu->addCustomItem(more);
    document->setContextMenu(menu);
    document->addChild(box("kitchen", 100, 100, 100, 100));
    int selected = 0;
    more->addEventListener(events::SELECT, ListenerToken("s"), [&](Event&) { ++selected; });

    input.mouseMove(150, 150);  // over a child of the document
    EXPECT_EQ(input.contextMenuItems(), withBuiltIns({"MoreGame: localhost"}));
    // The caption is read when the list is asked for, so a change shows without another move of
    // the pointer.
    more->setCaption("MoreGame: 更多游戏");
    EXPECT_EQ(input.contextMenuItems(), withBuiltIns({"MoreGame: 更多游戏"}));
    input.selectContextMenu(0);
    EXPECT_EQ(selected, 1);

    // The point lies outside the 400 x 400 document. Index 0 now means the first built-in entry,
    // so selecting it must leave the custom entry's count at 1.
    input.mouseMove(500, 450);  // the bare stage carries no menu
    EXPECT_EQ(input.contextMenuItems(), withBuiltIns({}));
    input.selectContextMenu(0);
    EXPECT_EQ(selected, 1);
}

TEST_F(InputTest, BuiltInEntriesSetTheQualityAndGoToTheHost) {
    std::vector<BuiltInMenuItem> told;
    input.setBuiltInMenuHandler([&](BuiltInMenuItem item) { told.push_back(item); });
    const auto items = input.contextMenuItems();
    // A caption that is not in the list gives items.size(), an index that selectContextMenu()
    // rejects below, so a lost entry cannot pass for another one.
    auto index = [&](BuiltInMenuItem item) {
        return static_cast<int>(std::find(items.begin(), items.end(), caption(item)) - items.begin());
    };
    // This entry does two things: it sets the stage's quality, and the handler is still told about
    // it. Print only has to reach the handler.
    input.selectContextMenu(index(BuiltInMenuItem::QualityLow));
    EXPECT_EQ(stage->quality(), "LOW");
    input.selectContextMenu(index(BuiltInMenuItem::Print));
    EXPECT_EQ(told, (std::vector<BuiltInMenuItem>{BuiltInMenuItem::QualityLow, BuiltInMenuItem::Print}));
    // Valid indexes run from 0 to size - 1; both neighbours of that range must throw.
    EXPECT_THROW(input.selectContextMenu(static_cast<int>(items.size())), ArgumentError);
    EXPECT_THROW(input.selectContextMenu(-1), ArgumentError);
}

TEST(InputEvents, AReDispatchedEventKeepsItsOwnFields) {
    auto stage = make<Stage>();
    auto item = stage->addChild(make<Sprite>());
    auto relay = stage->addChild(make<Sprite>());
    MouseEvent over(events::MOUSE_OVER);
    over.stageX = 12.5;
    over.localY = -3;
    over.buttonDown = true;
    over.delta = -2;
    over.relatedObject = relay;
    item->dispatchEvent(over);  // now it has a target: sending it again sends a copy

    // `heard` is only compared with null after the dispatch, since the event it points to may be
    // gone by then. The fields are read from `keep`, a clone that the test owns. The casts to
    // MouseEvent also show that neither copy shrank to a plain Event.
    MouseEvent* heard = nullptr;
    std::unique_ptr<Event> keep;
    relay->addEventListener(events::MOUSE_OVER, ListenerToken("r"), [&](Event& e) {
        heard = dynamic_cast<MouseEvent*>(&e);
        keep = e.clone();
    });
    relay->dispatchEvent(over);
    ASSERT_NE(heard, nullptr);
    auto* copy = dynamic_cast<MouseEvent*>(keep.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_DOUBLE_EQ(copy->stageX, 12.5);
    EXPECT_DOUBLE_EQ(copy->localY, -3);
    EXPECT_TRUE(copy->buttonDown);
    EXPECT_EQ(copy->delta, -2);
    EXPECT_EQ(copy->relatedObject, relay);

    KeyboardEvent key(events::KEY_DOWN);
    key.keyCode = 68;
    key.charCode = 100;
    key.ctrlKey = true;
    auto keyCopy = key.clone();
    // The cast to a reference throws if the clone has lost its class, where a pointer cast would
    // give null.
    EXPECT_EQ(dynamic_cast<KeyboardEvent&>(*keyCopy).charCode, 100);
    TextEvent typed(events::TEXT_INPUT, true, true, "Ab");
    EXPECT_EQ(dynamic_cast<TextEvent&>(*typed.clone()).text, "Ab");
}

// The phase is 0 because none of these events was dispatched. Whole coordinates print without
// decimals, 10 beside 20.5, and an absent related object prints as null. The text event is
// cancelable only because it is constructed that way here.
TEST(InputEvents, TextFormsNameTheClassTypeAndFields) {
    MouseEvent click(events::CLICK);
    click.stageX = 10;
    click.stageY = 20.5;
    click.shiftKey = true;
    EXPECT_EQ(click.toString(),
              "[MouseEvent type=\"click\" bubbles=true cancelable=false eventPhase=0 localX=0 localY=0 stageX=10 "
              "stageY=20.5 relatedObject=null ctrlKey=false shiftKey=true buttonDown=false delta=0]");
    KeyboardEvent key(events::KEY_UP);
    key.keyCode = 20;
    EXPECT_EQ(key.toString(),
              "[KeyboardEvent type=\"keyUp\" bubbles=true cancelable=false eventPhase=0 charCode=0 keyCode=20 "
              "ctrlKey=false shiftKey=false]");
    EXPECT_EQ(TextEvent(events::TEXT_INPUT, true, true, "hi").toString(),
              "[TextEvent type=\"textInput\" bubbles=true cancelable=true eventPhase=0 text=\"hi\"]");
}
