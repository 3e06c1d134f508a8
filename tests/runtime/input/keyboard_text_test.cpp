// Keys to the focus, focus by click, typing into input fields.
#include <optional>
#include <ostream>

#include "runtime/display/TextField.h"
#include "tests/runtime/input/InputFixture.h"

using namespace rt;
using namespace rt::test;

using Lines = std::vector<std::string>;

namespace {
// Makes an editable field with a fixed 200 x 24 box, so that tests know where a click will land.
// The caller still has to add it to a stage.
std::shared_ptr<TextField> inputField(const std::string& name, double x, double y) {
    auto field = make<TextField>();
    field->setName(name);
    field->setEditable(true);
    field->setPosition(x, y);
    field->setWidth(200);
    field->setHeight(24);
    return field;
}

// A copy of what one key event carried, so that a whole sequence can be compared at once. The at
// member names the event's target, not the object listening.
struct KeySeen {
    std::string at;
    std::string type;
    int keyCode;
    int charCode;
    bool ctrl;
    bool shift;
    friend bool operator==(const KeySeen&, const KeySeen&) = default;
    // GoogleTest prints values through this operator when the comparison fails.
    friend std::ostream& operator<<(std::ostream& out, const KeySeen& k) {
        return out << k.at << " " << k.type << " " << k.keyCode << "/" << k.charCode << (k.ctrl ? " ctrl" : "")
                   << (k.shift ? " shift" : "");
    }
};
}  // namespace

TEST_F(InputTest, KeysGoToTheStageByDefaultWithTheirCodesAsGiven) {
    std::vector<KeySeen> seen;
    // The fields are copied out while the handler runs, because the event is only lent by
    // reference. The reference cast throws if another kind of event arrives.
    auto note = [&](Event& e) {
        auto& k = dynamic_cast<KeyboardEvent&>(e);
        seen.push_back(
            {nameOf(dynamic_cast<DisplayObject*>(e.target())), e.type(), k.keyCode, k.charCode, k.ctrlKey, k.shiftKey});
    };
    stage->addEventListener(events::KEY_DOWN, ListenerToken("k"), note);
    stage->addEventListener(events::KEY_UP, ListenerToken("k"), note);
    input.keyDown(16, 0, false, true);   // Shift makes no character
    input.keyDown(81, 81, false, true);  // "Q"
    input.keyUp(81, 81, false, true);
    // The modifiers are reported as passed in: the release of Shift itself already says shift is
    // up.
    input.keyUp(16, 0, false, false);
    input.keyDown(17, 0, true, false);
    // The character code stays 100, a lower-case d, although Ctrl is held; nothing is translated
    // on the way.
    input.keyDown(68, 100, true, false);  // Ctrl + D
    input.keyDown(68, 100, true, false);  // held: the repeat is another key down
    EXPECT_EQ(seen, (std::vector<KeySeen>{{"stage", "keyDown", 16, 0, false, true},
                                          {"stage", "keyDown", 81, 81, false, true},
                                          {"stage", "keyUp", 81, 81, false, true},
                                          {"stage", "keyUp", 16, 0, false, false},
                                          {"stage", "keyDown", 17, 0, true, false},
                                          {"stage", "keyDown", 68, 100, true, false},
                                          {"stage", "keyDown", 68, 100, true, false}}));
}

TEST_F(InputTest, ClickingAnInputFieldFocusesItAndKeysThenBubbleFromIt) {
    auto window = stage->addChild(box("shareWin", 0, 0, 400, 300));
    auto title = window->addChild(inputField("titleTextField", 50, 50));
    journal.watch(title, {events::FOCUS_IN, events::FOCUS_OUT, events::KEY_DOWN});
    journal.watch(window, {events::KEY_DOWN, events::FOCUS_IN});
    journal.watch(stage, {events::KEY_DOWN});

    // The field covers (50, 50) to (250, 74) in stage space, so this click lands on it.
    clickAt(60, 60);
    EXPECT_EQ(stage->focus(), title);
    EXPECT_EQ(journal.take(), (Lines{"titleTextField: focus-in"}));  // focus events do not bubble

    input.keyDown(65, 97);
    // The field is the target, so its own line has no "@" part; the window and the stage hear the
    // same event as it bubbles.
    EXPECT_EQ(journal.take(), (Lines{"titleTextField: keyDown", "shareWin: keyDown @titleTextField",
                                     "stage: keyDown @titleTextField"}));
}

TEST_F(InputTest, ClickingATextThatIsNotAnInputFieldLeavesTheFocusAlone) {
    auto label = make<TextField>();
    label->setName("label");
    stage->addChild(label);
    // The label was never made editable, so the focus stays at its default, the stage.
    clickAt(10, 10);
    EXPECT_EQ(stage->focus(), stage);
}

TEST_F(InputTest, TypedTextHonoursRestrictWithBlanksAsLiteralsAndMaxLength) {
    struct Case {
        // No value means no restriction, whereas an empty string lets no character through.
        std::optional<std::string> restrict;
        // Zero means no limit: the first case keeps ten characters with it. With 13, "Chocolate
        // cupcakes" is cut after "Chocolate cup".
        int maxLength;
        std::string typed;
        std::string expected;
    };
    const Case cases[] = {
        {"A-Z a-z 0-9", 0, "My cake 42!", "My cake 42"},
        {"A-Z a-z 0-9", 13, "Chocolate cupcakes", "Chocolate cup"},
        {"0-9", 0, "a1b2", "12"},
        {std::nullopt, 0, "Crème brûlée", "Crème brûlée"},
        {"", 0, "nothing", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto s = make<Stage>();
        InputDriver driver(s);
        auto field = s->addChild(inputField("title", 0, 0));
        field->setRestrict(c.restrict);
        field->setMaxLength(c.maxLength);
        int changes = 0;
        field->addEventListener(events::CHANGE, ListenerToken("c"), [&](Event&) { ++changes; });
        s->setFocus(field);
        driver.textInput(c.typed);
        EXPECT_EQ(field->text(), c.expected);
        // One call to textInput gives one change event however many characters it adds, and none
        // if the filter drops them all.
        EXPECT_EQ(changes, c.expected.empty() ? 0 : 1);
    }
}

TEST_F(InputTest, TypingGoesNowhereWithoutAFocusedInputField) {
    auto shown = stage->addChild(make<TextField>());
    shown->setText("score");
    journal.watch(stage, {events::TEXT_INPUT});
    // The stage holds the focus here, yet it receives no text-input event.
    input.textInput("abc");
    stage->setFocus(shown);  // focused, but not editable
    input.textInput("abc");
    EXPECT_EQ(shown->text(), "score");
    EXPECT_TRUE(journal.take().empty());
}

TEST_F(InputTest, ATextInputListenerSeesTheTextFirstAndMayKeepItOut) {
    auto field = stage->addChild(inputField("name", 0, 0));
    stage->setFocus(field);
    std::string seen;
    // The listener runs once per textInput call with the whole text, before the field changes.
    // That is why preventDefault can still keep "x" out.
    field->addEventListener(events::TEXT_INPUT, ListenerToken("t"), [&](Event& e) {
        auto& t = dynamic_cast<TextEvent&>(e);
        seen += t.text + "|";
        if (t.text == "x") t.preventDefault();
    });
    input.textInput("ab");
    input.textInput("x");
    EXPECT_EQ(seen, "ab|x|");
    EXPECT_EQ(field->text(), "ab");
}

TEST_F(InputTest, BackspaceInAFocusedInputFieldDeletesBackwards) {
    auto field = stage->addChild(inputField("name", 0, 0));
    stage->setFocus(field);
    input.textInput("cake");
    // The deletion comes from the key down, not from textInput.
    input.keyDown(8, 8);
    EXPECT_EQ(field->text(), "cak");
    // Taking the focus away must leave the field untouched by the next Backspace.
    stage->setFocus(nullptr);
    input.keyDown(8, 8);
    EXPECT_EQ(field->text(), "cak");
}
