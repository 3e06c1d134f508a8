// The level map's art as a player sees it: on both sides every named child the
// code uses is on the stage, visible, inside it, reachable where it takes
// clicks, and draws a picture of its own; the icons have their five frames and
// the page turn is drawn over the book. With MARVESTA_SHOTS set to a folder the
// two sides, the page turn and the food window are saved there as PNG.
#include <algorithm>
#include <cstdlib>

#include "game/display/Logo.h"
#include "game/ui/components/PlayLevelWin.h"
#include "runtime/render/Renderer.h"
#include "tests/game/levelmap/LevelMapHarness.h"
#include "tests/support/ArtChecks.h"

namespace levelmap_test {
namespace {

using game_test::PixelBox;
using game_test::pixelsIn;

class LevelMapArtTest : public LevelMapTest {
protected:
    // Each child is visible down from the stage, inside the stage, reachable by
    // the pointer unless said otherwise, and draws a picture of several colours
    // that is its own: hiding it changes much of what shows in its box.
    void expectShown(const std::shared_ptr<rt::Container>& parent, const std::vector<std::string>& names,
                     const std::set<std::string>& notClickable = {}) {
        game_test::expectShown(*parent, names, *host_->stage(), *player_,
                               [this]() -> const rt::BitmapData& { return render(); }, {.notClickable = notClickable});
    }
};

TEST_F(LevelMapArtTest, BothSidesShowTheirFoodsButtonsAndHints) {
    Data::userProfile->angelFoodsArr = {5, 4, 3, 2, 1, 1};
    Data::userProfile->demonFoodsArr = {3, 2, 1, 1, 1, 1};
    const std::vector<std::string> buttons{"changeBtn", "helpBtn", "backBtn", "mainBtn"};
    for (const auto& side : {GlobalData::ANGEL_MODE, GlobalData::DEMON_MODE}) {
        SCOPED_TRACE(side);
        openMap(side);
        const bool angel = side == GlobalData::ANGEL_MODE;
        ASSERT_EQ(art()->totalFrames(), 2);
        for (const auto& name : buttons) EXPECT_EQ(art()->childByNameAs<rt::Clip>(name)->totalFrames(), 4) << name;
        expectShown(art(), buttons);
        expectShown(art(), {"loginMc", "lightMc", angel ? "angelIcons" : "demonIcons"},
                    {"loginMc", "lightMc", "angelIcons", "demonIcons"});
        EXPECT_FALSE(player_->reachable(pathOf(*art()->childByName("lightMc")))) << "the glow takes no pointer";

        const auto& levels = angel ? Data::userProfile->angelFoodsArr : Data::userProfile->demonFoodsArr;
        std::vector<std::string> open, locked, icons;
        for (int food = 1; food <= 6; ++food) {
            const std::string n = std::to_string(food);
            (levels[food - 1] < 2 ? locked : open).push_back("btn_" + n);
            icons.push_back("food_" + n);
            EXPECT_EQ(rowClip("btn_" + n)->totalFrames(), 4);
            EXPECT_EQ(rowClip("food_" + n)->totalFrames(), 5);
        }
        expectShown(row(), open);
        expectShown(row(), locked, {locked.begin(), locked.end()});
        expectShown(row(), icons, {icons.begin(), icons.end()});
        // A click on an icon reaches the food button beneath it.
        for (const auto& name : open) {
            const auto button = rowClip(name);
            EXPECT_TRUE(player_->reachable(pathOf(*button)));
        }

        std::vector<std::shared_ptr<mirel::Logo>> logos;
        for (const auto& child : art()->children())
            if (auto logo = std::dynamic_pointer_cast<mirel::Logo>(child)) logos.push_back(logo);
        ASSERT_EQ(logos.size(), 1u);
        const rt::Point origin = logos[0]->localToGlobal({0, 0});
        const rt::Rect box{origin.x, origin.y, 200, 50};
        game_test::expectInside(box);
        for (const auto& name : buttons)
            EXPECT_FALSE(box.overlaps(art()->childByName(name)->getBounds(host_->stage().get()))) << name;
        for (const auto& name : open)
            EXPECT_FALSE(box.overlaps(rowClip(name)->getBounds(host_->stage().get()))) << name;

        artShot(angel ? "levelmap_angel.png" : "levelmap_demon.png");
        manager_->destroy();
        manager_.reset();
    }
}

TEST_F(LevelMapArtTest, EveryIconFrameIsItsOwnPicture) {
    openMap();
    for (int food = 1; food <= 6; ++food) {
        SCOPED_TRACE(food);
        const auto icon = rowClip("food_" + std::to_string(food));
        const rt::Rect r = icon->getBounds(host_->stage().get());
        const PixelBox box = game_test::pixelBoxOf(r);
        std::vector<std::vector<std::uint32_t>> pictures;
        for (int frame = 1; frame <= 5; ++frame) {
            icon->stopAt(frame);
            pictures.push_back(pixelsIn(render(), box));
        }
        for (std::size_t a = 0; a < pictures.size(); ++a)
            for (std::size_t b = a + 1; b < pictures.size(); ++b)
                EXPECT_NE(pictures[a], pictures[b]) << a + 1 << " " << b + 1;
    }
}

TEST_F(LevelMapArtTest, ThePageTurnIsDrawnOverTheBookOnEveryFrameItShows) {
    openMap();
    const auto book = art()->childByNameAs<rt::Clip>("bookMc");
    clickOn(art(), "changeBtn");
    std::vector<std::vector<std::uint32_t>> pictures;
    const PixelBox whole{20, 66, 640, 444};
    for (int frame = 1; frame < book->totalFrames(); ++frame) {
        SCOPED_TRACE(frame);
        ASSERT_EQ(book->currentFrame(), frame);
        expectShown(art(), {"bookMc"}, {"bookMc"});
        pictures.push_back(pixelsIn(render(), whole));
        if (frame == 4) artShot("levelmap_flip.png");
        player_->tick();
    }
    for (std::size_t i = 1; i < pictures.size(); ++i) EXPECT_NE(pictures[i - 1], pictures[i]) << "frame " << i + 1;
}

TEST_F(LevelMapArtTest, TheFoodWindowLiesOverTheMapAndLeavesTheChangeButtonFree) {
    Data::userProfile->angelFoodsArr = {4, 2, 2, 1, 1, 1};
    openMap();
    clickOn(row(), "btn_1");
    const auto window = map()->popWin()->art();
    expectShown(window, {"starMc", "cookBtn", "naughtyBtn", "backBtn"}, {"starMc", "naughtyBtn"});
    for (const auto& name : {"changeBtn", "helpBtn", "backBtn", "mainBtn"})
        EXPECT_TRUE(player_->reachable(pathOf(*art()->childByName(name)))) << name;
    artShot("levelmap_food_window.png");

    // The side button shows whole beside the window, on both sides and in each
    // of its looks (the tag rises under the pointer): every pixel the button
    // draws looks the same with the window open (blending over a different
    // stack may move a channel by one or two).
    const auto closeColours = [](std::uint32_t a, std::uint32_t b) {
        for (int shift = 0; shift < 32; shift += 8) {
            const int ca = static_cast<int>((a >> shift) & 0xFF), cb = static_cast<int>((b >> shift) & 0xFF);
            if (std::abs(ca - cb) > 4) return false;
        }
        return true;
    };
    for (const auto& side : {GlobalData::ANGEL_MODE, GlobalData::DEMON_MODE}) {
        SCOPED_TRACE(side);
        manager_->destroy();
        manager_.reset();
        openMap(side);
        clickOn(row(), "btn_1");
        const auto card = map()->popWin()->art();
        const auto change = art()->childByNameAs<rt::Clip>("changeBtn");
        for (int frame = 1; frame <= change->totalFrames(); ++frame) {
            SCOPED_TRACE(frame);
            change->stopAt(frame);
            const PixelBox box = game_test::stagePixelsOf(change->getBounds(host_->stage().get()));
            const auto withWindow = pixelsIn(render(), box);
            card->setVisible(false);
            const auto alone = pixelsIn(render(), box);
            change->setVisible(false);
            const auto without = pixelsIn(render(), box);
            change->setVisible(true);
            card->setVisible(true);
            std::size_t drawn = 0, covered = 0;
            for (std::size_t i = 0; i < alone.size(); ++i) {
                if (alone[i] == without[i]) continue;
                ++drawn;
                if (!closeColours(withWindow[i], alone[i])) ++covered;
            }
            EXPECT_GT(drawn, 1000u);
            EXPECT_EQ(covered, 0u) << "the window covers part of the side button";
        }
        change->stopAt(1);
        if (side == GlobalData::DEMON_MODE) artShot("levelmap_food_window_demon.png");
    }
}

}  // namespace
}  // namespace levelmap_test
