#pragma once
// A recipe played through the whole program as a person plays it: the
// program's frame (ProgramHarness.h) with the recipe's play
// (tests/support/RecipeHarness.h) on its scripted player, the way from the
// main menu into the kitchen, a log of the scenes' changes, and the effects
// heard, counted by name.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/events/EventCooking.h"
#include "game/ui/UICooking.h"
#include "game/ui/UILevelMap.h"
#include "game/ui/components/PlayLevelWin.h"
#include "runtime/core/Object.h"
#include "tests/game/main/ProgramHarness.h"
#include "tests/support/RecipeHarness.h"

namespace main_test {

// Counts the "change scene" each scene sends.
class ChangeLog : public rt::Object {
public:
    void onChange(mirel::EventCooking&) { ++count; }
    int count = 0;
};

template <class Play>
class ProgramRecipeTest : public GameTest, public Play {
protected:
    using Driver = typename Play::Driver;

    [[nodiscard]] player::ScriptedPlayer& mouse() const override { return *player_; }
    [[nodiscard]] std::shared_ptr<Driver> driver() const override {
        auto screen = cooking();
        return screen ? std::dynamic_pointer_cast<Driver>(screen->cookingManager()->cooking()) : nullptr;
    }
    [[nodiscard]] static std::shared_ptr<mirel::UICooking> cooking() {
        return std::dynamic_pointer_cast<mirel::UICooking>(screen());
    }
    using GameTest::clickOn;
    using Play::clickOn;
    [[nodiscard]] static int iconMoves() { return cooking()->iconManager()->moveNum(); }
    // From a saved profile in which the foods up to `food` (1 to 6) are open
    // on the angel side, as a person goes: the main menu's start, the angel,
    // the food's button on the map and the window's cook button, into the
    // kitchen with the recipe's four scenes side by side. `name` names the
    // food in the failure messages.
    void cookFromTheLevelMap(int food, const std::string& name) {
        start();
        stop();
        std::vector<int> open(6, 1);
        for (int k = 0; k < food; ++k) open[static_cast<std::size_t>(k)] = 2;
        editSavedProfile("angelFoodsArr", open);
        restart();
        ASSERT_EQ(savedProfile()["unlockNaughtyArr"][food - 1], 0);

        clickOn(screenArt(), "startBtn");
        clickOn(screenArt(), "angelBtn");
        const auto map = std::dynamic_pointer_cast<mirel::UILevelMap>(screen());
        ASSERT_TRUE(map);
        clickOn(map->uiMc()->template childByNameAs<rt::Container>("angelIcons"), "btn_" + std::to_string(food));
        ASSERT_TRUE(std::dynamic_pointer_cast<mirel::PlayLevelWin>(map->popWin())) << "the " << name << " is open";
        clickOn(map->popWin()->art(), "cookBtn");
        ASSERT_TRUE(cooking()) << "the kitchen";
        ASSERT_TRUE(this->driver()) << "the " << name << "'s recipe";
        ASSERT_EQ(this->driver()->sceneArr().size(), 4u);
        for (int n = 1; n <= 4; ++n) EXPECT_DOUBLE_EQ(this->sceneArt(n)->x(), (n - 1) * 660.0);
        (void)effectCounts();
    }
    // A log of each scene's "change scene", in playing order.
    [[nodiscard]] std::vector<std::shared_ptr<ChangeLog>> listenForChanges() const {
        std::vector<std::shared_ptr<ChangeLog>> changes;
        for (const auto& s : this->driver()->sceneArr()) {
            changes.push_back(rt::make<ChangeLog>());
            s->addEventListener(mirel::EventCooking::CHANGE_SCENE, changes.back().get(), &ChangeLog::onChange);
        }
        return changes;
    }

    // The effects played since the last call, counted by name.
    static std::map<std::string, int> effectCounts() {
        std::map<std::string, int> counts;
        for (const auto& line : newSounds())
            if (line.rfind("play sound_", 0) == 0) ++counts[line.substr(5)];
        return counts;
    }
};

}  // namespace main_test
