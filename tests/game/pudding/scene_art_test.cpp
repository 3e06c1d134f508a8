// Each pudding scene as the recipe builds it: every item clip and hint arrow
// lies inside the scene's 660-pixel cell, is really drawn, and every arrow
// stands next to the item it points at.
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/render/Renderer.h"
#include "tests/game/pudding/PuddingHarness.h"
#include "tests/support/ArtChecks.h"

namespace pudding_test {
namespace {

// Checks the art of the built scenes against a table of clip names, without playing them. The
// table pairs an item with its hint arrow, and the first test walks it to look up each name in the
// scene, then measures its box, its colours and the gap between the two. The second test asserts
// nothing about the art: it writes pictures when an output folder is set and is skipped otherwise.
// A clip added to a scene is not covered until its name is added to the table.
struct SceneArt {
    // Counted from 1, so scene 1 is found at index 0 of the recipe's sceneArr.
    int scene;
    // Item clips with their hint arrow ("" for none).
    std::vector<std::pair<std::string, std::string>> items;
};

// Built on the first call and handed out by reference afterwards. Clips with an empty arrow name
// are still checked for place and drawing, but have no gap to measure.
const std::vector<SceneArt>& sceneArts() {
    static const std::vector<SceneArt> arts{
        {1,
         {{"milkMc", "step1"},
          {"boilerMc", "step2"},
          {"gascookerMc", "step3"},
          {"spoonMc", "step4"},
          {"rotationIcon_1", ""},
          {"rotationIcon_2", ""}}},
        {2,
         {{"butterCupMc", "step1"},
          {"sugarMc", "step2"},
          {"flourMc", "step3"},
          {"vanillaMc", "step4"},
          {"eggbeaterMc", "step5"},
          {"boilerMc", "step6"},
          {"rotationIcon_1", ""},
          {"rotationIcon_2", ""}}},
        {3,
         {{"boilerMc", "step1"}, {"fridgeMc", "step2"}, {"moldMc_1", "step3"}, {"moldMc_2", "step4"}, {"clockMc", ""}}},
        {4,
         {{"moldMc_1", "step1_1"},
          {"moldMc_2", "step1_2"},
          {"dishMc", "step2"},
          {"puddingMc_1", "step3_1"},
          {"puddingMc_2", "step3_2"},
          {"sauceMc", "step4"}}},
    };
    return arts;
}

using game_test::coloursOf;
using game_test::gapBetween;

// Adds nothing to the base; it gives these tests a suite name of their own.
class SceneArtTest : public PuddingTest {};

TEST_F(SceneArtTest, EveryItemAndArrowOfEverySceneIsDrawnInsideItsCellAndEachArrowIsByItsItem) {
    for (const auto& art : sceneArts()) {
        // Passes over table entries beyond the scenes the recipe holds, which would otherwise
        // index past the end of sceneArr.
        if (art.scene > static_cast<int>(pudding_->sceneArr().size())) continue;
        SCOPED_TRACE("scene " + std::to_string(art.scene));
        const auto& sceneArt = pudding_->sceneArr()[static_cast<std::size_t>(art.scene - 1)]->scene();
        for (const auto& [itemName, arrowName] : art.items) {
            std::vector<std::string> names{itemName};
            if (!arrowName.empty()) names.push_back(arrowName);
            for (const auto& name : names) {
                SCOPED_TRACE(name);
                auto object = sceneArt->childByName(name);
                // Has to stop the test, as the lines below use the object, and the gap check looks
                // up the same names again without testing them.
                ASSERT_NE(object, nullptr);
                // Measured in the scene's own coordinates, so it makes no difference where the
                // scene stands at the moment.
                const rt::Rect box = object->getBounds(sceneArt);
                game_test::expectInside(box);
                EXPECT_GE(coloursOf(*object, object->localBounds()).size(), 2u) << "drawn, in more than one colour";
            }
            if (arrowName.empty()) continue;
            const rt::Rect item = sceneArt->childByName(itemName)->getBounds(sceneArt);
            const rt::Rect arrow = sceneArt->childByName(arrowName)->getBounds(sceneArt);
            // The gap is taken between the two boxes and may be 30 at most; the arrow may stand on
            // any side.
            EXPECT_LE(gapBetween(item, arrow), 30) << arrowName << " stands by " << itemName;
        }
    }
}

// Pictures of each scene's art in its first state, for a person to look at.
TEST_F(SceneArtTest, EachSceneArtCanBeLookedAt) {
    const auto dir = shotsDir();
    if (!dir) GTEST_SKIP() << "MARVESTA_SHOTS_DIR not set";
    fs::create_directories(*dir);
    for (std::size_t i = 0; i < pudding_->sceneArr().size(); ++i) {
        const auto& art = pudding_->sceneArr()[i]->scene();
        const double x = art->x();
        // Moved to 0 for the picture, so that the scene is not drawn shifted by its place in the
        // recipe; the old x is put back afterwards.
        art->setX(0);
        rt::Renderer renderer;
        renderer.render(*art, 0xFFF6EEE3);
        renderer.writePng((*dir / ("pudding_art_" + std::to_string(i + 1) + ".png")).string());
        art->setX(x);
    }
    // The carried pieces in their held poses, a red mark where the pointer rests.
    struct Held {
        const char* symbol;
        int frame;
        // Given in the clip's own coordinates, from its origin. The mould's (30, 20) is the same
        // point the scene 4 test uses to place the held mould.
        rt::Point pointer;
    };
    auto sheet = rt::make<rt::Sprite>();
    double left = 20;
    for (const Held& held :
         {Held{"Pudding3_Pot", 2, {-20, 20}}, Held{"Pudding4_Jug", 2, {20, 70}}, Held{"Pudding4_Mold", 2, {30, 20}}}) {
        auto clip = puddingLibrary()->createClip(held.symbol);
        clip->stopAt(held.frame);
        const rt::Rect box = clip->localBounds();
        // Subtracting the box's corner makes up for clips whose origin is not at their top left.
        // With left 20 and box.x -50 the clip goes to x 70 and its drawing starts at 20;
        // vertically the box's middle comes to 240.
        clip->setPosition(left - box.x, 240 - box.y - box.height / 2);
        sheet->addChild(clip);
        auto mark = rt::make<rt::Sprite>();
        mark->graphics().beginFill(0xFF0000);
        // Centred on its own origin, so setting its position puts the middle of the mark on the
        // pointer. It is added after the clip and so is drawn over it.
        mark->graphics().drawRect(-3, -3, 6, 6);
        mark->graphics().endFill();
        mark->setPosition(clip->x() + held.pointer.x, clip->y() + held.pointer.y);
        sheet->addChild(mark);
        // Moves on by the width of the piece just placed plus 40, so pieces of different widths do
        // not overlap.
        left += box.width + 40;
    }
    rt::Renderer renderer;
    renderer.render(*sheet, 0xFFF6EEE3);
    renderer.writePng((*dir / "pudding_held.png").string());
    sheet->destroy();
}

}  // namespace
}  // namespace pudding_test
