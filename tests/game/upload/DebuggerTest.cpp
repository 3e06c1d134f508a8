// The upload tool's debug overlay, played with the mouse: where its clips
// stand, the pictures it shows and takes away, the cheat switch, and taking it down.
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "game/uploadTool/Debugger.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "tests/support/GameHarness.h"

namespace {

using game_test::GameMcTest;
using mirel::Debugger;
namespace fs = std::filesystem;

// The tool's pictures, as many as the test gives it.
class Pictures : public mirel::DebuggerPictures {
public:
    // A null entry stands for a picture the tool has not got. All three start null, so a test sets
    // just the ones it wants shown.
    std::shared_ptr<rt::BitmapData> big, small, avatar;

    std::shared_ptr<rt::Bitmap> getBigPicBmp() const override { return of(big); }
    std::shared_ptr<rt::Bitmap> getSmallPicBmp() const override { return of(small); }
    std::shared_ptr<rt::Bitmap> getBigAvatarBmp() const override { return of(avatar); }

private:
    // Every call wraps the data in a new Bitmap, so a clip the overlay has shown and dropped is
    // not handed out again. Null data gives a null Bitmap.
    static std::shared_ptr<rt::Bitmap> of(const std::shared_ptr<rt::BitmapData>& data) {
        return data ? rt::make<rt::Bitmap>(data, true) : nullptr;
    }
};

class DebuggerTest : public GameMcTest {
protected:
    void SetUp() override {
        GameMcTest::SetUp();
        // The overlay's own art file, alone in a library.
        const fs::path art = temp_.path() / "art";
        fs::create_directories(art);
        fs::copy_file(game_test::sourceDir() / "assets" / "upload" / "debug_overlay.json", art / "debug_overlay.json");
        // The overlay's clips come from this library, so it has to be in place before any test
        // calls build().
        mirel::Attach::currentDomain = rt::AssetLibrary::load(art);
        startGameMc();
    }

    // Draws the frame; kept in MARVESTA_SHOTS_DIR when that is set, to look at.
    void shot(const std::string& name) {
        // The frame is drawn into the temporary folder on every run, so drawing is exercised even
        // when no copy is kept.
        player_->shot(temp_.path() / name);
        if (const char* keep = std::getenv("MARVESTA_SHOTS_DIR"))
            fs::copy_file(temp_.path() / name, fs::path(keep) / name, fs::copy_options::overwrite_existing);
    }

    // The overlay gets a plain pointer to pictures_. The member belongs to the fixture, so it
    // outlives the overlay a test holds in its body.
    std::shared_ptr<Debugger> build() { return rt::make<Debugger>(host_->stage(), &pictures_); }

    Pictures pictures_;
};

TEST_F(DebuggerTest, TheButtonsStandOnTheStagesBottomEdgeAboveTheGame) {
    const auto debugger = build();
    const auto& stage = *host_->stage();
    // Child order is drawing order: the game at 0, then the panel, the pictures button and the
    // cheat button.
    ASSERT_EQ(stage.numChildren(), 4);
    EXPECT_EQ(stage.childAt(0), gameMc_);
    EXPECT_EQ(stage.childAt(1), debugger->debugMc());
    EXPECT_EQ(stage.childAt(2), debugger->showPicsBtn());
    EXPECT_EQ(stage.childAt(3), debugger->cheatBtn());
    EXPECT_FALSE(debugger->debugMc()->visible());
    EXPECT_TRUE(debugger->showPicsBtn()->visible());
    EXPECT_TRUE(debugger->cheatBtn()->visible());

    // Bounds are asked in the stage's coordinates, so bottom() is the button's lower edge on
    // screen wherever its art has its origin.
    const auto pics = debugger->showPicsBtn()->getBounds(host_->stage().get());
    const auto cheat = debugger->cheatBtn()->getBounds(host_->stage().get());
    EXPECT_DOUBLE_EQ(debugger->showPicsBtn()->x(), 0);
    EXPECT_DOUBLE_EQ(pics.bottom(), 480);
    EXPECT_DOUBLE_EQ(debugger->cheatBtn()->x(), debugger->showPicsBtn()->width() + 5);
    EXPECT_DOUBLE_EQ(cheat.bottom(), 480);
    EXPECT_EQ(debugger->cheatBtn()->currentFrame(), 1);
}

TEST_F(DebuggerTest, ThePicturesButtonShowsTheToolsPicturesAndTakesThemAwayAgain) {
    pictures_.big = std::make_shared<rt::BitmapData>(640, 480, false, 0xFFFFC0CB);
    pictures_.small = std::make_shared<rt::BitmapData>(150, 150, false, 0xFF87CEEB);
    pictures_.avatar = std::make_shared<rt::BitmapData>(150, 150, false, 0xFF98FB98);
    const auto debugger = build();
    const auto& bg = debugger->debugMc();
    ASSERT_EQ(bg->numChildren(), 1);  // the panel

    // The button is still at stage index 2 here. The click has moved it to index 3 by the time it
    // is pressed again, so the second press takes the path from the button itself.
    player_->clickOn("Clip#2");  // the pictures button
    EXPECT_TRUE(debugger->debugUISwitch());
    EXPECT_TRUE(bg->visible());
    ASSERT_EQ(bg->numChildren(), 4);
    struct Placed {
        double x, y, scale;
        int width;
    };
    // The big picture is 640 × 0.7 = 448 wide, so it ends left of the two 150-wide ones, which run
    // from 510 to 660.
    const Placed expected[] = {{0, 0, 0.7, 640}, {510, 25, 1, 150}, {510, 200, 1, 150}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Child 0 is the panel, so picture i is child i + 1.
        const auto bitmap = std::dynamic_pointer_cast<rt::Bitmap>(bg->childAt(i + 1));
        ASSERT_TRUE(bitmap);
        EXPECT_TRUE(bitmap->smoothing());
        EXPECT_DOUBLE_EQ(bitmap->x(), expected[i].x);
        EXPECT_DOUBLE_EQ(bitmap->y(), expected[i].y);
        EXPECT_DOUBLE_EQ(bitmap->scaleX(), expected[i].scale);
        // This is the width of the source data, which scaling leaves alone: 640 even where the
        // clip is drawn 448 wide.
        EXPECT_EQ(bitmap->bitmapData()->width(), expected[i].width);
    }
    // Above the pictures, so it can switch them off again.
    EXPECT_EQ(host_->stage()->childIndex(debugger->showPicsBtn()), 3);
    shot("debug_overlay.png");

    player_->clickOn(rt::displayPath(*debugger->showPicsBtn()));
    EXPECT_FALSE(debugger->debugUISwitch());
    EXPECT_FALSE(bg->visible());
    // The pictures are removed, not just hidden with the panel; otherwise each switching on would
    // pile up three more.
    EXPECT_EQ(bg->numChildren(), 1);
    EXPECT_TRUE(debugger->cheatBtn()->visible());
}

TEST_F(DebuggerTest, WithNoPicturesYetSwitchingThemOnAddsNothing) {
    const auto debugger = build();
    player_->clickOn(rt::displayPath(*debugger->showPicsBtn()));
    EXPECT_TRUE(debugger->debugMc()->visible());
    // All three getters return null here. The panel still opens, and remains its own only child.
    EXPECT_EQ(debugger->debugMc()->numChildren(), 1);
}

TEST_F(DebuggerTest, TheCheatSwitchFlipsTheCheatAndShowsIt) {
    const auto debugger = build();
    const std::string cheat = rt::displayPath(*debugger->cheatBtn());
    // The first click must turn the cheat on, so the test needs _CHEAT_ to be false at the start.
    // Three clicks end on true, which the check after destroy() relies on.
    for (const bool on : {true, false, true}) {
        player_->clickOn(cheat);
        EXPECT_EQ(Debugger::_CHEAT_, on);
        EXPECT_EQ(debugger->cheatBtn()->currentFrame(), on ? 2 : 1);
    }
    shot("debug_cheat_on.png");
    // The switch outlives the overlay: it stays as the last click left it.
    debugger->destroy();
    EXPECT_TRUE(Debugger::_CHEAT_);
}

TEST_F(DebuggerTest, DestroyTakesTheClipsAndTheirListenersAway) {
    const auto debugger = build();
    // The buttons are held here so that they can still be asked about their listeners once the
    // overlay has let go of them.
    const auto pics = debugger->showPicsBtn();
    const auto cheat = debugger->cheatBtn();
    debugger->destroy();
    EXPECT_EQ(host_->stage()->numChildren(), 1);
    EXPECT_FALSE(pics->hasEventListener(rt::events::CLICK));
    EXPECT_FALSE(cheat->hasEventListener(rt::events::CLICK));
    EXPECT_FALSE(debugger->debugMc());
}

}  // namespace
