// The scripted player plays through real input: its clicks land where hit
// testing reaches the object, so what a player cannot click, it cannot either.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "runtime/display/Input.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/TextField.h"
#include "tests/runtime/host/HostFixture.h"
#include "tests/support/ScriptedPlayer.h"

namespace {

using hosttest::boxSprite;
using ::testing::ElementsAre;

// stage
//   screen       a 660 x 480 background
//     okBtn      (300, 200) 100 x 40
//     sticker    (340, 190) 30 x 60: over the button's centre, a sibling above it
//     Sprite#2   (20, 20) 40 x 40, unnamed
//     nameField  an input field at (20, 400)
class PlayerTest : public hosttest::HostTest {
protected:
    // The tree is built inside start(), so the player is given the host before there is anything
    // to click. The order of the children matters: okBtn is child 0, the sticker 1 and the unnamed
    // sprite 2, which is the number the path "screen/Sprite#2" depends on. A child inserted before
    // them would shift that index.
    void SetUp() override {
        HostTest::SetUp();
        player_ = std::make_unique<player::ScriptedPlayer>(host());
        start([this](rt::Stage& s) {
            screen_ = s.addChild(boxSprite("screen", 0, 0, 660, 480));
            ok_ = screen_->addChild(boxSprite("okBtn", 300, 200, 100, 40));
            sticker_ = screen_->addChild(boxSprite("sticker", 340, 190, 30, 60));
            screen_->addChild(boxSprite("", 20, 20, 40, 40));
            field_ = rt::make<rt::TextField>();
            field_->setName("nameField");
            field_->setEditable(true);
            field_->setPosition(20, 400);
            field_->setWidth(200);
            field_->setHeight(24);
            screen_->addChild(field_);
        });
        // The listeners sit on the stage and hear the mouse events as they bubble up, so each line
        // records the target and not the listener. A click on the button adds "click okBtn"; an
        // unnamed target leaves a line that ends in a space.
        for (const std::string& type : {rt::events::MOUSE_DOWN, rt::events::MOUSE_UP, rt::events::CLICK}) {
            stage().addEventListener(type, rt::ListenerToken("heard " + type), [this](rt::Event& e) {
                const auto* target = e.targetAs<rt::DisplayObject>();
                heard_.push_back(e.type() + " " + (target ? target->name() : "?"));
            });
        }
    }

    std::unique_ptr<player::ScriptedPlayer> player_;
    std::shared_ptr<rt::Sprite> screen_, ok_, sticker_;
    std::shared_ptr<rt::TextField> field_;
    // Lines "type targetName" in the order of dispatch, shared by the tests below. An empty list
    // means that no press, release or click reached the stage.
    std::vector<std::string> heard_;
};

// The button spans x 300..400 and y 200..240, so its centre is (350, 220). The sticker spans x
// 340..370 and y 190..250: it hides the centre over the button's full height and leaves a strip on
// each side. A press at the centre would be heard as "mouseDown sticker".
TEST_F(PlayerTest, ClickingAButtonByItsPathPressesBesideTheStickerCoveringItsCentre) {
    player_->clickOn("screen/okBtn");
    EXPECT_THAT(heard_, ElementsAre("mouseDown okBtn", "mouseUp okBtn", "click okBtn"));
    const rt::Point p = host().input().pointer();
    EXPECT_FALSE(sticker_->hitTestPoint(p)) << "the press went through hit testing, not to the centre";
}

// The number in the path is the index among all the children, not a count of the unnamed ones:
// this is the only unnamed sprite, yet it is #2 after okBtn and the sticker. The lines end in a
// space because its name is empty.
TEST_F(PlayerTest, AnUnnamedObjectIsClickedByItsKindAndIndex) {
    player_->clickOn("screen/Sprite#2");
    EXPECT_THAT(heard_, ElementsAre("mouseDown ", "mouseUp ", "click "));
    EXPECT_EQ(player_->find("screen/Sprite#2").get(), screen_->childAt(2).get());
}

// One way to make a click impossible. `spoil` changes the finished tree, `path` is what the player
// is then told to click, and `reason` must appear in the error's text beside the path. `what` only
// names the test.
struct Blocked {
    const char* what;
    std::function<void(rt::Sprite& screen, rt::Sprite& ok)> spoil;
    const char* path;
    const char* reason;
};

class BlockedClicks : public PlayerTest, public ::testing::WithParamInterface<Blocked> {};

// The failure inside the try block catches a click that returns normally. The empty journal
// matters as much as the error: the player has to refuse before it presses, not after a press that
// hit something else.
TEST_P(BlockedClicks, ThrowNamingThePathAndDispatchNothing) {
    GetParam().spoil(*screen_, *ok_);
    try {
        player_->clickOn(GetParam().path);
        ADD_FAILURE() << "clicked what a player could not";
    } catch (const rt::Error& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr(GetParam().path));
        EXPECT_THAT(e.what(), ::testing::HasSubstr(GetParam().reason));
    }
    EXPECT_TRUE(heard_.empty());
}

// The window covers 250..450 by 150..300, the whole button, so no strip is left to press, unlike
// with the sticker. With its mouse children off, the screen takes the hits meant for the button.
// The "missing" row changes nothing in the tree; there the path itself leads nowhere, and the
// reason names the part that was not found.
INSTANTIATE_TEST_SUITE_P(
    Player, BlockedClicks,
    ::testing::Values(
        Blocked{"hidden", [](rt::Sprite&, rt::Sprite& ok) { ok.setVisible(false); }, "screen/okBtn", "hidden"},
        Blocked{"covered",
                [](rt::Sprite& screen, rt::Sprite&) { screen.addChild(boxSprite("window", 250, 150, 200, 150)); },
                "screen/okBtn", "cannot be reached"},
        Blocked{"taken by its parent", [](rt::Sprite& screen, rt::Sprite&) { screen.setMouseChildren(false); },
                "screen/okBtn", "cannot be reached"},
        Blocked{"missing", [](rt::Sprite&, rt::Sprite&) {}, "screen/cancelBtn", "no \"cancelBtn\""}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter's name, so "taken
        // by its parent" becomes "taken_by_its_parent".
        std::string name = info.param.what;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

// Each line is keyCode/charCode. Shift goes down first with char code 0 and its own flag already
// set, then Q comes as 81/81. The small a keeps the key code of the capital, 65, but carries char
// code 97 and no shift, so shift must be up again by then. Only key-down events are recorded here.
TEST_F(PlayerTest, TypingPressesShiftForCapitalsAndFillsTheFieldItClickedInto) {
    std::vector<std::string> keys;
    stage().addEventListener(rt::events::KEY_DOWN, rt::ListenerToken("keys"), [&](rt::Event& e) {
        auto& key = static_cast<rt::KeyboardEvent&>(e);
        keys.push_back(std::to_string(key.keyCode) + "/" + std::to_string(key.charCode) +
                       (key.shiftKey ? "+shift" : ""));
    });
    // type() is not told which field to fill; the click before it decides where the text goes.
    player_->clickOn("screen/nameField");
    player_->type("Qa 7");
    EXPECT_EQ(field_->text(), "Qa 7");
    EXPECT_THAT(keys, ElementsAre("16/0+shift", "81/81+shift", "65/97", "32/32", "55/55"));
}

// Three seconds give 90 ticks, so a second is 30 ticks, and 0.8 s adds 0.8 * 30 = 24 to make 114.
// The counter runs on between calls. A product cut down to 23 would show as 113.
TEST_F(PlayerTest, SecondsBecomeWholeTicks) {
    player_->tickSeconds(3);
    EXPECT_EQ(host().ticks(), 90);
    player_->tickSeconds(0.8);
    EXPECT_EQ(host().ticks(), 114);
}

// The first point is reached with the button up and before any tick passes; each later point takes
// one tick with the button held. All three points lie on the bare screen, so the press and the
// release share a target and a click follows.
TEST_F(PlayerTest, AStrokeHoldsTheButtonAndMovesOnceATick) {
    std::vector<std::string> moves;
    stage().addEventListener(rt::events::MOUSE_MOVE, rt::ListenerToken("moves"), [&](rt::Event& e) {
        auto& move = static_cast<rt::MouseEvent&>(e);
        moves.push_back(std::to_string(host().ticks()) + (move.buttonDown ? " held" : " free"));
    });
    player_->stroke({{100, 100}, {110, 100}, {120, 100}});
    EXPECT_THAT(moves, ElementsAre("0 free", "1 held", "2 held"));
    EXPECT_THAT(heard_, ElementsAre("mouseDown screen", "mouseUp screen", "click screen"));
}

// The cake starts and stops its own drag from its mouse-down and mouse-up listeners. It is
// therefore let go only if the release also lands on the cake, which has to be under the pointer
// when it arrives at the plate. The last argument is the number of ticks that the whole carry
// takes.
TEST_F(PlayerTest, ACarriedObjectIsDroppedOnItsTarget) {
    auto plate = screen_->addChild(boxSprite("plate", 500, 60, 80, 80));
    auto cake = screen_->addChild(boxSprite("cake", 100, 300, 30, 30));
    cake->addEventListener(rt::events::MOUSE_DOWN, rt::ListenerToken("pick"), [&](rt::Event&) { cake->startDrag(); });
    cake->addEventListener(rt::events::MOUSE_UP, rt::ListenerToken("drop"), [&](rt::Event&) { cake->stopDrag(); });
    player_->dragOnto("screen/cake", "screen/plate", 5);
    EXPECT_EQ(host().ticks(), 5);
    EXPECT_FALSE(cake->isDragged());
    EXPECT_TRUE(cake->boundsOverlap(*plate));
}

TEST_F(PlayerTest, AShotWritesTheFrameAsPng) {
    if (!rt::HeadlessHost::canDraw()) GTEST_SKIP() << "this build has no renderer";
    const auto file = dataDir_ / "frame.png";
    player_->shot(file);
    std::ifstream in(file, std::ios::binary);
    // The buffer starts as eight zero bytes, so a file that is absent or too short leaves zeros
    // behind and fails the comparison with the PNG signature.
    std::string signature(8, '\0');
    in.read(signature.data(), 8);
    EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");
}

}  // namespace
