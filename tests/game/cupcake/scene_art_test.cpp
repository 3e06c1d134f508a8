// Each cupcake scene as the recipe builds it: every item clip and hint arrow
// lies inside the scene's 660-pixel cell, is really drawn, and every arrow
// stands next to the item it points at.
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/render/Renderer.h"
#include "tests/game/cupcake/CupCakeHarness.h"
#include "tests/support/ArtChecks.h"

namespace cupcake_test {
namespace {

struct SceneArt {
    int scene;
    std::vector<std::pair<std::string, std::string>> items;  // item clip, its hint arrow
};

const std::vector<SceneArt> sceneArts{
    {1, {{"sugarMc", "step1"}, {"milkMc", "step2"}, {"eggMc", "step3"}, {"eggbeaterMc", "step4"}, {"bowlMc", "step5"}}},
    {2,
     {{"bowlMc", "step1"},
      {"flourMc", "step2"},
      {"eggbeaterMc", "step3"},
      {"bigBowlMc", "step4"},
      {"cakeMc_1", "step5"},
      {"cakeMc_2", "step6"}}},
    {3, {{"ovenMc", "step1"}, {"boxMc", "step2"}, {"dishMc", "step3"}}},
    {4, {{"decoratingBagsMc", "step1"}, {"cakeMc_1", "step2"}, {"cakeMc_2", "step3"}}},
};

using game_test::coloursOf;
using game_test::gapBetween;

class CupCakeArtTest : public CupCakeTest {};

TEST_F(CupCakeArtTest, EveryItemAndArrowOfEverySceneIsDrawnInsideItsCellAndEachArrowIsByItsItem) {
    ASSERT_EQ(recipe_->sceneArr().size(), sceneArts.size());
    for (const auto& art : sceneArts) {
        SCOPED_TRACE("scene " + std::to_string(art.scene));
        const auto& sceneArt = recipe_->sceneArr()[static_cast<std::size_t>(art.scene - 1)]->scene();
        for (const auto& [itemName, arrowName] : art.items) {
            for (const auto& name : {itemName, arrowName}) {
                SCOPED_TRACE(name);
                auto object = sceneArt->childByName(name);
                ASSERT_NE(object, nullptr);
                const rt::Rect box = object->getBounds(sceneArt);
                // Below the top band and above the plates.
                game_test::expectInside(box, {0, 60, 660, 405});
                EXPECT_GE(coloursOf(*object, object->localBounds()).size(), 2u) << "drawn, in more than one colour";
            }
            const rt::Rect item = sceneArt->childByName(itemName)->getBounds(sceneArt);
            const rt::Rect arrow = sceneArt->childByName(arrowName)->getBounds(sceneArt);
            EXPECT_LE(gapBetween(item, arrow), 30) << arrowName << " stands by " << itemName;
            EXPECT_TRUE(arrow.right() > item.left() && arrow.left() < item.right())
                << arrowName << " over " << itemName;
        }
    }
}

TEST_F(CupCakeArtTest, EachSceneStartsWithOnlyItsFirstArrowShown) {
    for (const auto& art : sceneArts) {
        SCOPED_TRACE("scene " + std::to_string(art.scene));
        for (std::size_t i = 0; i < art.items.size(); ++i)
            EXPECT_EQ(this->art(art.scene, art.items[i].second)->visible(), i == 0) << art.items[i].second;
    }
}

// The inner arrows of the box stand above their cupcakes, never over them.
TEST_F(CupCakeArtTest, TheBoxArrowsStandAboveTheirCakes) {
    auto box = art(3, "boxMc");
    for (int i = 1; i <= 2; ++i) {
        const rt::Rect cake = box->childByName("cakeMc_" + std::to_string(i))->getBounds(box);
        const rt::Rect arrow = box->childByName("step" + std::to_string(i))->getBounds(box);
        EXPECT_LE(arrow.bottom(), cake.top() + 4);
        auto arrowMc = box->childByName("step" + std::to_string(i));
        EXPECT_GE(coloursOf(*arrowMc, arrowMc->localBounds()).size(), 2u);
    }
}

}  // namespace
}  // namespace cupcake_test
