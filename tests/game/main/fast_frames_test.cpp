// The renderer composites a frame the fast way (pictures hidden beneath opaque
// ones left out, opaque ones copied, only what changed since the last frame
// redrawn); a frame drawn so must be the very frame compositing every picture
// in turn makes. Checked tick by tick over a play of the real game: the menus,
// the level map's window, the donut's kitchen with its pieces clicked into the
// bowl, the whisk stirred and the slide into the next scene.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/logic/cooking/AbstractCooking.h"
#include "game/logic/cooking/CookingManager.h"
#include "game/ui/UICooking.h"
#include "game/ui/UILevelMap.h"
#include "game/ui/components/PlayLevelWin.h"
#include "runtime/display/Container.h"
#include "runtime/render/Renderer.h"
#include "tests/game/main/ProgramHarness.h"

namespace main_test {
namespace {

class FastFrames : public GameTest {
protected:
    // Ticks and draws each tick both ways; the first frame that differs fails.
    void frames(int n) {
        for (int i = 0; i < n && !failed_; ++i) {
            host_->tick();
            renderer_.render(stage());
            ++drawn_;
            const auto plain = renderer_.plainCopy(stage());
            const auto& a = renderer_.frame().pixels();
            const auto& b = plain->pixels();
            ASSERT_EQ(a.size(), b.size());
            std::size_t differing = 0, first = a.size();
            for (std::size_t k = 0; k < a.size(); ++k)
                if (a[k] != b[k]) {
                    if (first == a.size()) first = k;
                    ++differing;
                }
            if (differing > 0) {
                failed_ = true;
                ADD_FAILURE() << "frame " << drawn_ << ": " << differing << " pixels differ, the first at ("
                              << first % 660 << ", " << first / 660 << ")";
            }
        }
    }
    void clickThere(const std::shared_ptr<rt::Container>& parent, const std::string& child) {
        clickOn(parent, child);
        frames(1);
    }
    // Where a click reaches the first object of that name on the stage.
    [[nodiscard]] rt::Point reachableNamed(std::string_view name) const {
        std::optional<rt::Point> at;
        std::function<void(const rt::DisplayObject&)> search = [&](const rt::DisplayObject& object) {
            if (at) return;
            if (object.name() == name)
                if (const auto found = host_->pointOf(object)) at = found.point;
            if (const auto* container = object.asContainer())
                for (int i = 0; i < container->numChildren() && !at; ++i) search(*container->childAt(i));
        };
        search(stage());
        if (!at) ADD_FAILURE() << "nothing named " << name << " can be clicked";
        return at.value_or(rt::Point{});
    }
    [[nodiscard]] static std::shared_ptr<mirel::AbstractCooking> cooking() {
        const auto kitchen = std::dynamic_pointer_cast<mirel::UICooking>(screen());
        return kitchen ? kitchen->cookingManager()->cooking() : nullptr;
    }

    rt::Renderer renderer_;
    int drawn_ = 0;
    bool failed_ = false;
};

TEST_F(FastFrames, EveryFrameOfAPlayIsTheFrameCompositingEveryPictureMakes) {
    start();
    frames(20);
    clickThere(screenArt(), "startBtn");
    frames(25);
    clickThere(screenArt(), "angelBtn");
    frames(25);
    const auto map = std::dynamic_pointer_cast<mirel::UILevelMap>(screen());
    ASSERT_TRUE(map);
    clickThere(map->uiMc()->childByNameAs<rt::Container>("angelIcons"), "btn_1");
    frames(20);
    ASSERT_TRUE(map->popWin());
    clickThere(map->popWin()->art(), "cookBtn");
    frames(30);
    ASSERT_TRUE(cooking()) << "the kitchen";
    for (const char* item : {"sugarMc", "buttercupMc", "saltMc", "eggbeaterMc"}) {
        player_->clickAt(reachableNamed(item));
        frames(item == std::string("eggbeaterMc") ? 5 : 27);
    }
    // Stirring with the button held, one move a tick, until the scene is done.
    host_->move(330, 280);
    host_->down();
    for (int i = 0; i < 400 && !failed_ && cooking()->currStep() == 1; ++i) {
        host_->move(330 + ((i % 2) ? 30.0 : -30.0), 280 + ((i % 3) - 1) * 12.0);
        frames(1);
    }
    host_->up();
    EXPECT_EQ(cooking()->currStep(), 2) << "stirring ends the first scene";
    frames(60);  // the slide into the second scene
}

}  // namespace
}  // namespace main_test
