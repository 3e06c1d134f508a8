// The art of the cookie's third and fourth scenes as the recipe builds them:
// every item and hint each scene uses is drawn inside its cell, arrows stand
// above what they point at, the steps without an arrow show what to do (the
// cutter's mark on the dough, the glowing switch), and a carried cookie sits
// under the pointer. Pictures of the scenes at work go to MARVESTA_SHOTS_DIR.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Input.h"
#include "runtime/render/Renderer.h"
#include "tests/game/cookie/CookieHarness.h"
#include "tests/support/ArtChecks.h"

namespace cookie_test {
namespace {

using game_test::coloursOf;
using game_test::gapBetween;

struct LateSceneArt {
    int number;
    std::vector<std::string> items;                           // shown in the first state
    std::vector<std::string> hints;                           // hidden in the first state, shown by the scene later
    std::vector<std::pair<std::string, std::string>> arrows;  // arrow, its item
};

const std::vector<LateSceneArt>& lateArts() {
    static const std::vector<LateSceneArt> arts{
        {3,
         {"rollingPinMc", "modelMc", "boxMc", "doughMc"},
         {"step2", "rotationIcon_1", "rotationIcon_2"},
         {{"step1", "rollingPinMc"}, {"step2", "modelMc"}}},
        {4,
         {"ovenMc", "cookieBoxMc", "cookieDishMc"},
         {"step2", "step3"},
         {{"step1", "ovenMc"}, {"step2", "cookieBoxMc"}, {"step3", "cookieDishMc"}}},
    };
    return arts;
}

using game_test::countPixels;

class CookieLateArtTest : public game_test::RecipeArtTest<CookieTest> {};

TEST_F(CookieLateArtTest, EveryItemAndHintIsDrawnInItsCellAndEachArrowStandsAboveItsItem) {
    for (const auto& art : lateArts()) {
        SCOPED_TRACE("scene " + std::to_string(art.number));
        showScene(art.number);
        for (const auto& hint : art.hints) EXPECT_FALSE(find<rt::DisplayObject>(art.number, hint)->visible()) << hint;
        for (const auto& hint : art.hints) find<rt::DisplayObject>(art.number, hint)->setVisible(true);
        std::vector<std::string> all = art.items;
        all.insert(all.end(), {"step1"});
        all.insert(all.end(), art.hints.begin(), art.hints.end());
        // Arrows are deaf; the items and the stroke icons take the pointer where they are drawn.
        game_test::expectShown(
            *sceneArt(art.number), all, *host_->stage(), *player_,
            [this]() -> const rt::BitmapData& { return render(); },
            {.notClickable = {"step1", "step2", "step3"}, .notClickableIsDeaf = true, .nearlyOneColourFails = false});
        // Nothing of the scene, shadows included, shows in the cells beside it.
        game_test::expectInside(sceneArt(art.number)->getBounds(sceneArt(art.number).get()));
        for (const auto& item : art.items) {
            const rt::Rect box = inCell(art.number, item);
            EXPECT_GE(box.top(), 60) << item << " clear of the top band";
            EXPECT_LE(box.bottom(), 405) << item << " clear of the plates";
        }
        for (const auto& [arrow, item] : art.arrows) {
            SCOPED_TRACE(arrow);
            const rt::Rect a = inCell(art.number, arrow);
            const rt::Rect i = inCell(art.number, item);
            EXPECT_LE(gapBetween(a, i), 30) << "by " << item;
            EXPECT_LT(a.top(), i.top()) << "above " << item;
            const double tipX = a.x + a.width / 2;
            EXPECT_GT(tipX, i.left());
            EXPECT_LT(tipX, i.right());
            EXPECT_GE(a.top(), 60) << "clear of the top band";
        }
        for (const auto& hint : art.hints) find<rt::DisplayObject>(art.number, hint)->setVisible(false);
    }
}

TEST_F(CookieLateArtTest, InnerArrowsStandAboveTheirPiecesAndTheStrokesHaveRoom) {
    struct Holder {
        int scene;
        std::string clip;
    };
    for (const auto& holder : {Holder{3, "doughMc"}, Holder{3, "boxMc"}, Holder{4, "cookieBoxMc"}}) {
        SCOPED_TRACE(holder.clip);
        auto clip = find(holder.scene, holder.clip);
        for (int k = 1; k <= 4; ++k) {
            auto piece = clip->childByName("cookie_" + std::to_string(k));
            auto arrow = clip->childByName("step" + std::to_string(k));
            ASSERT_NE(piece, nullptr);
            ASSERT_NE(arrow, nullptr);
            piece->setVisible(true);
            arrow->setVisible(true);
            const rt::Rect p = piece->getBounds(clip.get());
            const rt::Rect a = arrow->getBounds(clip.get());
            EXPECT_LE(a.bottom(), p.top() + 4) << "arrow " << k << " never over its piece";
            EXPECT_GT(a.x + a.width / 2, p.left());
            EXPECT_LT(a.x + a.width / 2, p.right());
            EXPECT_GE(coloursOf(*arrow, arrow->localBounds()).size(), 2u);
            EXPECT_GE(coloursOf(*piece, piece->localBounds()).size(), 3u);
        }
    }
    // Each stroke icon sits on the dough, where a stroke of 80 px its way stays on the board.
    showScene(3);
    const rt::Rect dough = inCell(3, "doughMc");
    for (const auto& [icon, dx, dy] : {std::tuple{"rotationIcon_2", 0, 1}, std::tuple{"rotationIcon_1", 1, 0}}) {
        const rt::Rect box = inCell(3, icon);
        EXPECT_TRUE(box.overlaps(dough)) << icon;
        const rt::Point end{box.x + box.width / 2 + dx * 80.0, box.y + box.height / 2 + dy * 80.0};
        EXPECT_TRUE(dough.contains(end)) << icon;
    }
    // The carried tray cookie's middle is where the pointer rests on it.
    auto cookie = find(4, "cookieBoxMc/cookie_1");
    const rt::Rect local = cookie->localBounds();
    EXPECT_NEAR(local.x + local.width / 2, 15, 3);
    EXPECT_NEAR(local.y + local.height / 2, 20, 3);
}

bool markColour(int r, int g, int b) { return r > 190 && g < 120 && b < 120; }
bool glowColour(int r, int g, int b) { return r > 220 && g > 170 && b < 150; }

TEST_F(CookieLateArtTest, TheCutterMarksItsSpotAndTheSwitchGlowsWhileTheyWait) {
    // The dough while the cutter waits for press k: a dashed mark on spot k
    // (the cutter itself hidden to look under it); none once all are lifted.
    showScene(3);
    auto dough = find(3, "doughMc");
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE("press " + std::to_string(k));
        dough->stopAt(std::to_string(4 + k) + "start");
        auto cutter = dough->childByName("modelMc");
        ASSERT_NE(cutter, nullptr) << "the inner cutter is there as soon as the frame is";
        EXPECT_EQ(dough->childByName("rollingPinMc"), nullptr) << "no inner pin on the cutting frames";
        cutter->setVisible(false);
        const auto spot =
            game_test::stagePixelsOf(dough->childByName("cookie_" + std::to_string(k))->getBounds(nullptr));
        EXPECT_GT(countPixels(render(), spot, markColour), 20);
        cutter->setVisible(true);
        if (k > 1) {
            dough->stopAt(std::to_string(3 + k) + "end");
            EXPECT_GT(countPixels(render(), spot, markColour), 20) << "from the end of the cut before";
        }
    }
    dough->stopAt("12start");
    EXPECT_EQ(dough->childByName("modelMc"), nullptr);
    EXPECT_EQ(dough->childByName("rollingPinMc"), nullptr) << "nor on the lifted ones";

    // The switch glows on the closed oven, under it: the switch itself takes its click.
    showScene(4);
    auto oven = find(4, "ovenMc");
    oven->stopAt("3start");
    oven->setMouseChildren(true);
    auto onBtn = oven->childByName("onBtn");
    ASSERT_NE(onBtn, nullptr);
    const rt::Rect sw = onBtn->getBounds(nullptr);
    const game_test::PixelBox around{static_cast<int>(sw.x) - 16, static_cast<int>(sw.y) - 16,
                                     static_cast<int>(sw.right()) + 16, static_cast<int>(sw.bottom()) + 16};
    const int glowing = countPixels(render(), around, glowColour);
    EXPECT_GT(glowing, 60);
    EXPECT_TRUE(reachable(4, "ovenMc/onBtn"));
    const rt::Point middle{sw.x + sw.width / 2, sw.y + sw.height / 2};
    EXPECT_EQ(host_->input().hitTarget(middle), onBtn) << "the glow never covers the switch";
    const auto ring = host_->input().hitTarget({middle.x + sw.width / 2 + 6, middle.y});
    EXPECT_NE(ring, onBtn);
    EXPECT_NE(ring, nullptr) << "the glow is part of the oven";
    oven->stopAt("4start");
    EXPECT_LT(countPixels(render(), around, glowColour), glowing / 4) << "no glow once it bakes";
    EXPECT_EQ(oven->childByName("onBtn"), onBtn) << "one switch through the last frame";
    oven->stopAt("6start");
    EXPECT_EQ(oven->childByName("onBtn"), onBtn);
}

// Pictures of the two scenes at work, for a person to look at.
TEST_F(CookieLateArtTest, TheScenesAtWorkCanBeLookedAt) {
    const char* dir = std::getenv("MARVESTA_SHOTS_DIR");
    if (!dir || !*dir) GTEST_SKIP() << "MARVESTA_SHOTS_DIR not set";
    playUpTo(3);
    clickOn(3, "rollingPinMc");
    strokeFrom(3, "rotationIcon_2", 0, 1, 80);
    player_->tickSeconds(1.0);
    // The second stroke drawn halfway, its red trail on the dough.
    const rt::Point from = player_->pointOf(pathIn(3, "rotationIcon_1"));
    player_->moveTo(from);
    player_->press();
    for (int i = 1; i <= 6; ++i) {
        player_->moveTo({from.x + 12.0 * i, from.y + (i % 2) * 3.0});
        player_->tick();
    }
    shot("cookie_scene3_stroke");
    player_->release();
    player_->tickSeconds(0.5);
    shot("cookie_scene3_rolling");
    player_->tickSeconds(0.5);
    for (int k = 3; k <= 4; ++k) {
        if (k % 2 == 1) strokeFrom(3, "rotationIcon_2", 0, 1, 80);
        else strokeFrom(3, "rotationIcon_1", 1, 0, 80);
        player_->tickSeconds(1.0);
    }
    clickOn(3, "modelMc");
    clickOn(3, "doughMc/modelMc");
    player_->tickSeconds(0.3);
    shot("cookie_scene3_cutter_waits");
    for (int cut = 2; cut <= 4; ++cut) {
        clickOn(3, "doughMc/modelMc");
        player_->tickSeconds(0.3);
    }
    clickOn(3, "doughMc/cookie_1");
    shot("cookie_scene3_lifting");
    for (int k = 2; k <= 4; ++k) clickOn(3, "doughMc/cookie_" + std::to_string(k));
    waitSceneChange();
    clickOn(4, "ovenMc");
    shot("cookie_scene4_open");
    clickOn(4, "cookieBoxMc");
    player_->tickSeconds(0.5);
    shot("cookie_scene4_loading");
    player_->tickSeconds(0.5);
    clickOn(4, "ovenMc");
    shot("cookie_scene4_switch_waits");
    clickOn(4, "ovenMc/onBtn");
    player_->tickSeconds(2.5);
    shot("cookie_scene4_baking");
    player_->tickSeconds(1.5);
    clickOn(4, "ovenMc");
    player_->tickSeconds(0.5);
    shot("cookie_scene4_taking_out");
    player_->tickSeconds(0.5);
    plateCookie(1);
    clickOn(4, "cookieBoxMc/cookie_2");
    player_->moveTo({420, 300});
    player_->tick();
    shot("cookie_scene4_carrying");
}

}  // namespace
}  // namespace cookie_test
