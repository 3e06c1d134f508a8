// The window turns SDL's events into the stage's: one move a tick, releases
// that are never lost, keys with their codes, typed text, the context menu.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/display/ContextMenu.h"
#include "runtime/display/Input.h"
#include "runtime/display/TextField.h"
#include "tests/runtime/window/WindowFixture.h"

namespace {

using ::testing::ElementsAre;
using windowtest::boxSprite;

// Base for the tests below. They feed window events through the fixture and compare what heard()
// returns; each call also empties the list, so a bare heard() discards what the setup steps
// caused.
class WindowInput : public windowtest::WindowTest {
protected:
    // A 660 x 480 window with a button at (100, 100)-(200, 150) that counts clicks.
    void openWithButton(int width = 660, int height = 480) {
        open(width, height);
        // The callback has run by the time start() returns, so button_ can be used right after
        // openWithButton().
        host().start([this](rt::Stage& s) {
            button_ = boxSprite("button", 100, 100, 100, 50);
            // handCursorShown() depends on this in the test that leaves the window.
            button_->setHandCursor(true);
            s.addChild(button_);
        });
        record();
    }
    std::shared_ptr<rt::Sprite> button_;
};

TEST_F(WindowInput, MotionBetweenTicksGoesOutAsOneMoveAtItsLatestPositionBeforeTheTick) {
    openWithButton();
    // Five motions, but just the last one, x = 50, may reach the stage, and not before the tick.
    for (int x = 10; x <= 50; x += 10) motion(x, 20);
    EXPECT_THAT(heard(), ElementsAre());
    host().tick();
    EXPECT_THAT(heard(), ElementsAre("mouseMove stage 50,20", "mouseOver stage 50,20"));
    host().tick();
    EXPECT_THAT(heard(), ElementsAre());
}

TEST_F(WindowInput, APressSendsTheHeldMoveFirstAndAClickFollowsTheRelease) {
    openWithButton();
    motion(20, 20);
    // Replaces the held (20, 20), which is never heard. No tick follows: the press itself has to
    // push the move out, or the button would get a mouseDown before its mouseOver.
    motion(120, 120);
    button(true, 120, 120);
    button(false, 120, 120);
    EXPECT_THAT(heard(), ElementsAre("mouseMove button 120,120", "mouseOver button 120,120", "mouseDown button 120,120",
                                     "mouseUp button 120,120", "click button 120,120"));
}

// One place to let go after a press on the button, with the complete list of events the release
// must cause, in order.
struct Release {
    const char* what;
    int x, y;  // window coordinates of the release
    std::vector<std::string> heard;
    friend void PrintTo(const Release& r, std::ostream* os) { *os << r.what; }
};

class Releases : public WindowInput, public ::testing::WithParamInterface<Release> {};

TEST_P(Releases, OfAPressOnTheButtonArriveWherePlayersLetGo) {
    // 1320 x 600: the stage is drawn 1.25 times as large between bars 247 wide.
    openWithButton(1320, 600);
    // 152 * 1.25 + 247 = 437 and 120 * 1.25 = 150. Both are whole, so the casts to int below lose
    // nothing and the stage hears exactly 152,120.
    const rt::Point onButton = host().view().toWindow({152, 120});  // (437, 150)
    motion(static_cast<int>(onButton.x), static_cast<int>(onButton.y));
    button(true, static_cast<int>(onButton.x), static_cast<int>(onButton.y));
    heard();
    // No motion comes before this, so a new position is known from the release event alone.
    button(false, GetParam().x, GetParam().y);
    EXPECT_EQ(heard(), GetParam().heard) << GetParam().what;
    // Nothing stays held: the next press and release click again.
    button(true, static_cast<int>(onButton.x), static_cast<int>(onButton.y));
    button(false, static_cast<int>(onButton.x), static_cast<int>(onButton.y));
    // Kept in a variable because a second heard() would be empty. Just the last entry is compared:
    // after a release elsewhere, moves and overs come before the click.
    const auto again = heard();
    EXPECT_FALSE(again.empty());
    EXPECT_EQ(again.back(), "click button 152,120");
}

// Window (747, 450) is stage (400, 360), since 500 / 1.25 = 400 and 450 / 1.25 = 360. Releases off
// the stage report the last stage position, 152,120, and go to the stage instead of the button, so
// no click can follow.
INSTANTIATE_TEST_SUITE_P(
    Window, Releases,
    ::testing::Values(Release{"on the button", 247 + 190, 150, {"mouseUp button 152,120", "click button 152,120"}},
                      Release{"elsewhere on the stage",
                              247 + 500,
                              450,
                              {"mouseMove stage 400,360", "mouseOut button 400,360", "mouseOver stage 400,360",
                               "mouseUp stage 400,360"}},
                      Release{
                          "on a bar beside the stage: a stage mouse up, no click", 100, 150, {"mouseUp stage 152,120"}},
                      Release{"outside the window: a stage mouse up, then nothing under the pointer",
                              -40,
                              900,
                              {"mouseUp stage 152,120", "mouseOut button 152,120"}}));

TEST_F(WindowInput, LosingTheFocusWithTheButtonHeldReleasesIt) {
    openWithButton();
    motion(120, 120);
    button(true, 120, 120);
    heard();
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // Sent to the stage and not to the button, so losing the focus does not count as a click.
    EXPECT_THAT(heard(), ElementsAre("mouseUp stage 120,120"));
    // The button's own release, when it comes later, is not a second one.
    button(false, 120, 120);
    EXPECT_THAT(heard(), ElementsAre());
}

TEST_F(WindowInput, LeavingTheWindowWithNoButtonHeldLeavesNothingUnderThePointer) {
    openWithButton();
    motion(120, 120);
    // Delivers the held motion; without it the button would not yet be under the pointer and there
    // would be no hand cursor to lose.
    host().tick();
    EXPECT_TRUE(host().handCursorShown());
    heard();
    windowEvent(SDL_WINDOWEVENT_LEAVE);
    EXPECT_THAT(heard(), ElementsAre("mouseOut button 120,120"));
    EXPECT_EQ(host().input().target(), nullptr);
    EXPECT_FALSE(host().handCursorShown());
    // A tick must not bring the old position back.
    host().tick();
    EXPECT_THAT(heard(), ElementsAre());
}

TEST_F(WindowInput, KeysCarryTheirCodesAndTypedTextGoesToTheFocusedField) {
    openWithButton();
    auto field = rt::make<rt::TextField>();
    field->setEditable(true);
    field->setWidth(200);
    field->setHeight(30);
    stage().addChild(field);
    stage().setFocus(field);

    key(true, SDLK_LSHIFT, KMOD_LSHIFT);
    key(true, SDLK_h, KMOD_LSHIFT);
    text("H");
    key(false, SDLK_h, KMOD_LSHIFT);
    key(false, SDLK_LSHIFT, KMOD_NONE);
    key(true, SDLK_i, KMOD_NONE);
    text("i");
    key(true, SDLK_i, KMOD_NONE);  // held: the repeat is another key down
    text("i");
    key(false, SDLK_i, KMOD_NONE);
    key(true, SDLK_BACKSPACE, KMOD_NONE);
    key(true, SDLK_AUDIOPLAY, KMOD_NONE);  // no code: not sent
    // Each entry is key code/character code. H and i have codes 72 and 73 whatever the case, while
    // the character follows shift: 72 for H, 105 for i. Nine key calls give eight entries, as the
    // audio key is dropped, and typed text adds none.
    EXPECT_THAT(heard(), ElementsAre("keyDown 16/0 shift", "keyDown 72/72 shift", "keyUp 72/72 shift", "keyUp 16/0",
                                     "keyDown 73/105", "keyDown 73/105", "keyUp 73/105", "keyDown 8/8"));
    // H, i and the repeated i were typed, then Backspace took the last one away.
    EXPECT_EQ(field->text(), "Hi");
}

class ContextMenus : public WindowInput {
protected:
    // The window has the stage's own size, so window and stage coordinates are the same until a
    // test zooms.
    void SetUp() override {
        WindowInput::SetUp();
        openWithButton();
        auto menu = rt::make<rt::ContextMenu>();
        item_ = std::make_shared<rt::ContextMenuItem>("MoreGame: localhost");
        item_->addEventListener(rt::events::SELECT, rt::ListenerToken("selected"), [this](rt::Event&) { ++selected_; });
        menu->addCustomItem(item_);
        button_->setContextMenu(menu);
    }
    // The window point at the middle of entry i.
    [[nodiscard]] rt::Point entry(int i) const {
        const rt::Rect box = host_->menu().bounds();
        // Walks down the menu one unit at a time, 20 in from its left side, to the first row that
        // belongs to entry i, then goes 5 further to be clear of its upper edge. An entry that is
        // not found gives (-1, -1).
        for (double y = box.y; y < box.bottom(); ++y)
            if (host_->menu().entryAt({box.x + 20, y}) == i) return {box.x + 20, y + 5};
        return {-1, -1};
    }
    std::shared_ptr<rt::ContextMenuItem> item_;
    int selected_ = 0;
};

TEST_F(ContextMenus, ARightClickOpensTheMenuOfWhatLiesUnderThePointerAndAClickChoosesAnEntry) {
    motion(150, 120);
    button(true, 150, 120, SDL_BUTTON_RIGHT);
    button(false, 150, 120, SDL_BUTTON_RIGHT);
    ASSERT_TRUE(host().menu().isOpen());
    EXPECT_EQ(host().menu().captions(), host().input().contextMenuItems());
    // The custom item comes first, which is why entry(0) below is the one that counts in
    // selected_.
    EXPECT_EQ(host().menu().captions().front(), "MoreGame: localhost");
    heard();

    // While it is open, the stage hears nothing of the mouse; ticks go on.
    const rt::Point first = entry(0);
    motion(static_cast<int>(first.x), static_cast<int>(first.y));
    host().tick();
    EXPECT_EQ(host().menu().highlighted(), 0);
    button(true, static_cast<int>(first.x), static_cast<int>(first.y));
    button(false, static_cast<int>(first.x), static_cast<int>(first.y));
    EXPECT_FALSE(host().menu().isOpen());
    // The press and release together choose the entry once, not twice.
    EXPECT_EQ(selected_, 1);
    EXPECT_THAT(heard(), ElementsAre());
}

TEST_F(ContextMenus, EscapeOrAClickElsewhereClosesItAndTheClickGoesNowhere) {
    motion(150, 120);
    button(true, 150, 120, SDL_BUTTON_RIGHT);
    ASSERT_TRUE(host().menu().isOpen());
    key(true, SDLK_ESCAPE);
    EXPECT_FALSE(host().menu().isOpen());

    button(true, 150, 120, SDL_BUTTON_RIGHT);
    ASSERT_TRUE(host().menu().isOpen());
    // Drops what came before, Escape's key events included, so the last check covers just the
    // click at (600, 400).
    heard();
    button(true, 600, 400);
    button(false, 600, 400);
    EXPECT_FALSE(host().menu().isOpen());
    EXPECT_EQ(selected_, 0);
    EXPECT_THAT(heard(), ElementsAre());
}

TEST_F(ContextMenus, ZoomShowsPartOfTheStageAndThePointerFollowsIt) {
    motion(150, 120);
    button(true, 150, 120, SDL_BUTTON_RIGHT);
    const auto& captions = host().menu().captions();
    // The position in the captions serves as the entry's index. A missing caption would give the
    // list's size, for which entry() finds no row.
    const auto zoomIn = std::find(captions.begin(), captions.end(), "Zoom In") - captions.begin();
    const rt::Point at = entry(static_cast<int>(zoomIn));
    button(true, static_cast<int>(at.x), static_cast<int>(at.y));
    button(false, static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_EQ(host().view().zoom(), 2);
    // The window's middle now shows the stage point the zoom was centred on.
    heard();
    // Half the stage centred on (150, 120) would start at x = -15, so it is moved to 0. The
    // window's middle is then 330 / 2 = 165 and 240 / 2 = 120, still on the button, hence no
    // mouseOver.
    motion(330, 240);
    host().tick();
    EXPECT_THAT(heard(), ElementsAre("mouseMove button 165,120"));
}

}  // namespace
