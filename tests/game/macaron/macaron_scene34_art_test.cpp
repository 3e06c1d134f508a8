// The art of the macaron's oven and sandwiching scenes as the recipe builds
// them: every item and hint each scene uses is drawn inside its cell, arrows
// stand above what they point at and take no click, the switch glows under
// itself while it waits, and pictures of the scenes at work go to
// MARVESTA_SHOTS_DIR.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Input.h"
#include "runtime/render/Renderer.h"
#include "tests/game/macaron/LateMacaron.h"
#include "tests/support/ArtChecks.h"

namespace macaron_test {
namespace {

using game_test::gapBetween;

struct LateSceneArt {
    int number;
    std::vector<std::string> items;                           // shown in the first state
    std::vector<std::string> hints;                           // hidden in the first state, shown by the scene later
    std::string holder;                                       // the item whose own pieces and arrows follow
    std::vector<std::string> pieces;                          // its pieces, shown in the first state
    std::vector<std::string> innerArrows;                     // its arrows, hidden in the first state
    std::vector<std::pair<std::string, std::string>> arrows;  // arrow, what it points at
};

const std::vector<LateSceneArt>& lateArts() {
    static const std::vector<LateSceneArt> arts{
        {3,
         {"ovenMc", "macaronBoxMc", "macaronDishMc"},
         {"step2", "step3"},
         "macaronBoxMc",
         {"mc_1", "mc_2", "mc_3", "mc_4"},
         {"step1", "step2", "step3", "step4"},
         {{"step1", "ovenMc"},
          {"step2", "macaronBoxMc"},
          {"step3", "macaronDishMc"},
          {"macaronBoxMc/step1", "macaronBoxMc/mc_1"},
          {"macaronBoxMc/step4", "macaronBoxMc/mc_4"}}},
        {4,
         {"bagMc", "dishMc"},
         {},
         "dishMc",
         {"macaronMc_1", "macaronMc_2", "macaronUpMc_1", "macaronUpMc_2"},
         {"step1", "step2", "step3", "step4"},
         {{"step1", "bagMc"},
          {"dishMc/step1", "dishMc/macaronMc_1"},
          {"dishMc/step2", "dishMc/macaronMc_2"},
          {"dishMc/step3", "dishMc/macaronUpMc_1"},
          {"dishMc/step4", "dishMc/macaronUpMc_2"}}},
    };
    return arts;
}

bool glowColour(int r, int g, int b) { return r > 220 && g > 170 && b < 120; }

using game_test::countPixels;

class MacaronLateArtTest : public game_test::RecipeArtTest<LateMacaronTest> {};

TEST_F(MacaronLateArtTest, EveryItemAndHintIsDrawnInItsCellAndEachArrowStandsAboveWhatItPointsAt) {
    for (const auto& art : lateArts()) {
        SCOPED_TRACE("scene " + std::to_string(art.number));
        showScene(art.number);
        auto holder = find(art.number, art.holder);
        for (const auto& hint : art.hints) EXPECT_FALSE(find<rt::DisplayObject>(art.number, hint)->visible()) << hint;
        for (const auto& arrow : art.innerArrows) EXPECT_FALSE(holder->childByName(arrow)->visible()) << arrow;
        for (const auto& hint : art.hints) find<rt::DisplayObject>(art.number, hint)->setVisible(true);
        for (const auto& arrow : art.innerArrows) holder->childByName(arrow)->setVisible(true);
        std::vector<std::string> all = art.items;
        all.insert(all.end(), {"step1"});
        all.insert(all.end(), art.hints.begin(), art.hints.end());
        auto render = [this]() -> const rt::BitmapData& { return this->render(); };
        // Arrows are deaf; the items take the pointer where they are drawn.
        std::set<std::string> arrows{"step1", "step2", "step3"};
        game_test::expectShown(*sceneArt(art.number), all, *host_->stage(), *player_, render,
                               {.notClickable = arrows, .notClickableIsDeaf = true, .nearlyOneColourFails = false});
        // The pieces and arrows inside an item take no click before the scene offers them.
        std::vector<std::string> inner = art.pieces;
        inner.insert(inner.end(), art.innerArrows.begin(), art.innerArrows.end());
        game_test::expectShown(
            *holder, inner, *host_->stage(), *player_, render,
            {.notClickable = {inner.begin(), inner.end()}, .notClickableIsDeaf = true, .nearlyOneColourFails = false});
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
        for (const auto& arrow : art.innerArrows) holder->childByName(arrow)->setVisible(false);
    }
}

TEST_F(MacaronLateArtTest, TheSwitchGlowsUnderItselfOnlyWhileItWaits) {
    showScene(3);
    auto oven = find(3, "ovenMc");
    oven->stopAt("3start");
    oven->setMouseChildren(true);
    auto onBtn = oven->childByName("onBtn");
    ASSERT_NE(onBtn, nullptr) << "the switch is there as soon as the frame is";
    const rt::Rect sw = onBtn->getBounds(nullptr);
    const game_test::PixelBox around{static_cast<int>(sw.x) - 16, static_cast<int>(sw.y) - 16,
                                     static_cast<int>(sw.right()) + 16, static_cast<int>(sw.bottom()) + 16};
    const int glowing = countPixels(render(), around, glowColour);
    EXPECT_GT(glowing, 60);
    const rt::Point middle{sw.x + sw.width / 2, sw.y + sw.height / 2};
    const auto hit = host_->input().hitTarget(middle);
    EXPECT_EQ(hit, onBtn) << "the glow never covers the switch: "
                          << (hit ? rt::displayPath(*hit) : std::string("nothing"));
    for (const char* label : {"4start", "4end", "6start"}) {
        SCOPED_TRACE(label);
        oven->stopAt(label);
        EXPECT_LT(countPixels(render(), around, glowColour), glowing / 4) << "no glow";
    }
    EXPECT_EQ(oven->childByName("onBtn"), onBtn) << "one switch through the last frame";
    // Before the door closes no glow either: the loaded tray, the door still open.
    oven->stopAt("2end");
    EXPECT_LT(countPixels(render(), around, glowColour), glowing / 4);
}

// Pictures of the two scenes at work, for a person to look at.
TEST_F(MacaronLateArtTest, TheScenesAtWorkCanBeLookedAt) {
    const char* dir = std::getenv("MARVESTA_SHOTS_DIR");
    if (!dir || !*dir) GTEST_SKIP() << "MARVESTA_SHOTS_DIR not set";
    for (int k = 1; k < 3; ++k) {
        mirel::EventCooking end(mirel::EventCooking::CHANGE_SCENE);
        driver()->sceneArr().at(static_cast<std::size_t>(k - 1))->dispatchEvent(end);
        waitSceneChange();
    }
    shot("macaron_scene3_first");
    clickOn(3, "ovenMc");
    shot("macaron_scene3_open");
    clickOn(3, "macaronBoxMc");
    player_->tickSeconds(0.5);
    shot("macaron_scene3_loading");
    player_->tickSeconds(0.5);
    clickOn(3, "ovenMc");
    shot("macaron_scene3_switch_waits");
    clickOn(3, "ovenMc/onBtn");
    player_->tickSeconds(2.5);
    shot("macaron_scene3_baking");
    player_->tickSeconds(1.5);
    clickOn(3, "ovenMc");
    player_->tickSeconds(1.0);
    shot("macaron_scene3_offered");
    clickOn(3, "macaronBoxMc/mc_1");
    player_->moveTo({470, 320});
    player_->tick();
    shot("macaron_scene3_carrying");
    player_->clickAt({470, 320});
    for (int k = 2; k <= 4; ++k) {
        clickOn(3, "macaronBoxMc/mc_" + std::to_string(k));
        carryAndClick(player_->pointOf(pathIn(3, "macaronDishMc")));
    }
    waitSceneChange();
    shot("macaron_scene4_first");
    clickOn(4, "bagMc");
    carryAndClick(placeOf(4, "dishMc/macaronMc_1"));
    player_->tickSeconds(0.5);
    shot("macaron_scene4_creaming");
    player_->tickSeconds(0.6);
    player_->moveTo({300, 230});
    player_->tick();
    shot("macaron_scene4_bag_back");
}

}  // namespace
}  // namespace macaron_test
