// A small kitchen built from an asset library, played on the headless host the
// way a person plays it: every click, press and move goes through the scripted
// player and hit testing, and the game's code only reacts to what it hears.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/assets/AssetLibrary.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Input.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tweens.h"
#include "tests/runtime/host/HostFixture.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/TempDir.h"

namespace {

using ::testing::ElementsAre;

std::filesystem::path kitchenFolder() { return test_support::sourceDir() / "tests" / "runtime" / "play" / "assets"; }

std::string nameOf(const rt::EventDispatcher* o) {
    if (!o) return "none";
    if (dynamic_cast<const rt::Stage*>(o)) return "stage";
    const auto* d = dynamic_cast<const rt::DisplayObject*>(o);
    return d ? d->name() : "?";
}

// stage
//   board            Play_Board, in stage coordinates
//     trayMc         (40, 40): plateMc and cupMc, an empty gap between them
//     doughMc        (120, 200): 60 x 40 about its middle
//     ovenMc         (400, 60): stands on "start", doorMc slides up towards "end"
//     sceneMc        (300, 330): plays by itself; bowlMc and lidMc span "mixing"
class KitchenPlay : public hosttest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        library_ = rt::AssetLibrary::load(kitchenFolder());
        start([this](rt::Stage& s) {
            board_ = library_->createContainer("Play_Board");
            board_->setName("board");
            s.addChild(board_);
        });
        player_ = std::make_unique<player::ScriptedPlayer>(host());
    }

    template <class T = rt::Sprite>
    std::shared_ptr<T> at(const std::string& path) {
        return player_->findAs<T>(path);
    }

    // Records "listener: type @target" for what `object` hears.
    void journal(const std::shared_ptr<rt::DisplayObject>& object, const std::string& type) {
        rt::DisplayObject* o = object.get();
        o->addEventListener(type, rt::ListenerToken("journal"), [this, o](rt::Event& e) {
            heard_.push_back(nameOf(o) + ": " + e.type() + " @" + nameOf(e.target()));
        });
    }

    std::shared_ptr<rt::AssetLibrary> library_;
    std::shared_ptr<rt::Sprite> board_;
    std::unique_ptr<player::ScriptedPlayer> player_;
    std::vector<std::string> heard_;
};

TEST_F(KitchenPlay, AClickOnAPieceOfTheTrayIsTheTraysAndBubblesPastItsDeafChildren) {
    auto tray = at("board/trayMc");
    tray->setMouseChildren(false);  // the tray is picked up as one piece
    auto plate = at("board/trayMc/plateMc");
    auto cup = at("board/trayMc/cupMc");
    for (const auto& o : std::vector<std::shared_ptr<rt::DisplayObject>>{tray, plate, cup, board_})
        journal(o, rt::events::CLICK);
    journal(at("board/doughMc"), rt::events::CLICK);

    // The middle of the tray's box lies between its pieces: nothing of the
    // tray is there, so a click there is not the tray's.
    const rt::Rect box = tray->getBounds(nullptr);
    const rt::Point middle{box.x + box.width / 2, box.y + box.height / 2};
    EXPECT_EQ(host().input().hitTarget(middle).get(), host().stage().get());

    player_->clickOn("board/trayMc");
    const rt::Point p = host().input().pointer();
    EXPECT_TRUE(plate->hitTestPoint(p) || cup->hitTestPoint(p)) << "the click landed on a piece's drawing";
    EXPECT_THAT(heard_, ElementsAre("trayMc: click @trayMc", "board: click @trayMc"));

    // The pieces themselves are out of reach for the player.
    EXPECT_FALSE(player_->reachable("board/trayMc/plateMc"));
    EXPECT_THROW(player_->clickOn("board/trayMc/cupMc"), rt::Error);
}

TEST_F(KitchenPlay, CarriedDoughKeepsItsGripAndFollowsOnFromWhereCodePutsIt) {
    auto dough = at<rt::Clip>("board/doughMc");
    rt::Clip* d = dough.get();
    dough->addEventListener(rt::events::MOUSE_DOWN, rt::ListenerToken("pick up"), [d](rt::Event&) {
        d->startDrag();
        // Settling in the hand a moment later, as the big bowl does.
        rt::delay(d, 100, [d] { d->setPosition(d->x() - 20, d->y() + 10); });
    });
    host().stage()->addEventListener(rt::events::MOUSE_UP, rt::ListenerToken("drop"),
                                     [d](rt::Event&) { d->stopDrag(); });
    const rt::Point centre = player_->pointOf("board/doughMc");
    ASSERT_EQ(centre, (rt::Point{120, 200}));

    // Taken off-centre: the dough does not jump to put its middle under the pointer.
    const rt::Point grip{centre.x + 12, centre.y - 7};
    player_->moveTo(grip);
    player_->press();
    ASSERT_TRUE(dough->isDragged());
    EXPECT_EQ((rt::Point{dough->x(), dough->y()}), (rt::Point{120, 200}));
    player_->tick();
    player_->moveTo({grip.x + 30, grip.y + 20});
    EXPECT_EQ((rt::Point{dough->x(), dough->y()}), (rt::Point{150, 220}));
    player_->tick();
    EXPECT_EQ((rt::Point{dough->x(), dough->y()}), (rt::Point{150, 220})) << "a still pointer keeps it";

    // The delay moves it in the third tick; the tick's own placing keeps the new place.
    player_->tick();
    EXPECT_EQ((rt::Point{dough->x(), dough->y()}), (rt::Point{130, 230}));
    player_->tick();
    EXPECT_EQ((rt::Point{dough->x(), dough->y()}), (rt::Point{130, 230}));

    // The next move carries on from there, not from the old grip.
    player_->moveTo({grip.x + 40, grip.y + 20});
    EXPECT_EQ((rt::Point{dough->x(), dough->y()}), (rt::Point{140, 230}));

    player_->release();
    EXPECT_FALSE(dough->isDragged());
    player_->moveTo({600, 450});
    player_->tick();
    EXPECT_EQ((rt::Point{dough->x(), dough->y()}), (rt::Point{140, 230}));
}

TEST_F(KitchenPlay, TheOvensTimedStepEndsOnItsLabelExactlyTwentyFourTicksAfterTheClick) {
    auto oven = at<rt::Clip>("board/ovenMc");
    auto door = at("board/ovenMc/doorMc");
    std::int64_t startedAt = -1;
    std::vector<std::string> done;
    oven->addEventListener(rt::events::CLICK, rt::ListenerToken("bake"), [&](rt::Event&) {
        startedAt = host().ticks();
        rt::Tweens::instance().to(oven, 0.8, {},
                                  {.ease = rt::Ease::Linear, .toFrame = "end", .onComplete = [&] {
                                       done.push_back("baked on tick " + std::to_string(host().ticks() - startedAt) +
                                                      " at frame " + std::to_string(oven->currentFrame()));
                                   }});
    });
    player_->tick(3);  // the kitchen has been running a while
    ASSERT_EQ(oven->currentFrame(), 1);

    player_->clickOn("board/ovenMc");
    ASSERT_EQ(startedAt, 3);
    for (int k = 1; k <= 23; ++k) {
        player_->tick();
        SCOPED_TRACE("tick " + std::to_string(k));
        EXPECT_EQ(oven->currentFrame(), 1 + k) << "one frame a tick, linearly";
        EXPECT_FALSE(oven->isPlaying());
        EXPECT_EQ(door, oven->childByName("doorMc"));
        EXPECT_DOUBLE_EQ(door->y(), 30 - k);
    }
    EXPECT_TRUE(done.empty()) << "not a tick early";

    player_->tick();
    EXPECT_THAT(done, ElementsAre("baked on tick 24 at frame 25"));
    EXPECT_EQ(oven->currentFrameLabel(), "end");
    EXPECT_EQ(oven->currentFrame(), *oven->frameOfLabel("end"));
    EXPECT_DOUBLE_EQ(door->y(), 6);

    player_->tick(10);
    EXPECT_EQ(oven->currentFrame(), 25);
    EXPECT_EQ(done.size(), 1u);
}

TEST_F(KitchenPlay, TheBowlKeepsWhatCodeGaveItAcrossItsSpanAndComesBackFresh) {
    auto scene = at<rt::Clip>("board/sceneMc");
    ASSERT_EQ(scene->currentFrame(), 1);
    ASSERT_TRUE(scene->isPlaying());
    auto bowl = at("board/sceneMc/bowlMc");
    auto lid = at("board/sceneMc/lidMc");
    const int authoredChildren = bowl->numChildren();

    // What the game does to the bowl on frame 1.
    auto spoon = bowl->addChild(hosttest::boxSprite("spoonMc", -5, -40, 10, 40));
    int stirs = 0;
    bowl->addEventListener(rt::events::CLICK, rt::ListenerToken("stir"), [&](rt::Event&) { ++stirs; });
    lid->setVisible(false);

    for (int frame = 2; frame <= 8; ++frame) {
        player_->tick();
        SCOPED_TRACE("frame " + std::to_string(frame));
        ASSERT_EQ(scene->currentFrame(), frame);
        EXPECT_EQ(scene->childByName("bowlMc"), bowl);
        EXPECT_EQ(scene->childByName("lidMc"), lid);
        EXPECT_EQ(spoon->parent(), bowl.get());
        EXPECT_FALSE(lid->visible()) << "the timeline never shows what code hid";
        EXPECT_DOUBLE_EQ(bowl->x(), 10 * (frame - 1)) << "still animated by the timeline";
    }
    player_->clickOn("board/sceneMc/bowlMc");
    EXPECT_EQ(stirs, 1);
    EXPECT_FALSE(player_->reachable("board/sceneMc/lidMc"));

    // "away": the span is left, its instances go.
    player_->tick();
    ASSERT_EQ(scene->currentFrameLabel(), "away");
    EXPECT_EQ(scene->childByName("bowlMc"), nullptr);
    EXPECT_EQ(bowl->parent(), nullptr);
    EXPECT_EQ(lid->parent(), nullptr);
    EXPECT_TRUE(player_->exists("board/sceneMc/servedMc"));

    // Back round to frame 1: a new bowl and lid, as authored.
    player_->tick(4);
    ASSERT_EQ(scene->currentFrame(), 1);
    auto freshBowl = at("board/sceneMc/bowlMc");
    auto freshLid = at("board/sceneMc/lidMc");
    EXPECT_NE(freshBowl, bowl);
    EXPECT_NE(freshLid, lid);
    EXPECT_EQ(freshBowl->numChildren(), authoredChildren);
    EXPECT_EQ(freshBowl->childByName("spoonMc"), nullptr);
    EXPECT_TRUE(freshLid->visible());
    EXPECT_DOUBLE_EQ(freshBowl->x(), 0);
    EXPECT_FALSE(player_->exists("board/sceneMc/servedMc"));
    EXPECT_TRUE(player_->reachable("board/sceneMc/lidMc"));
    player_->clickOn("board/sceneMc/bowlMc");
    EXPECT_EQ(stirs, 1) << "the old bowl's listener went with it";
}

}  // namespace
