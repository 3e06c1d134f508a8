#pragma once
// A recipe played through the whole program as a person plays it: the
// program's frame (ProgramHarness.h) with the recipe's play
// (tests/support/RecipeHarness.h) on its scripted player, the screen and
// kitchen of the running game, clicks on named children, and the effects
// heard, counted by name.
#include <map>
#include <memory>
#include <string>

#include "game/events/EventCooking.h"
#include "game/ui/UICooking.h"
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
    [[nodiscard]] static std::shared_ptr<mirel::AbstractScreen> screen() { return main()->uiManager()->screen(); }
    [[nodiscard]] static std::shared_ptr<mirel::UICooking> cooking() {
        return std::dynamic_pointer_cast<mirel::UICooking>(screen());
    }
    [[nodiscard]] static std::shared_ptr<rt::Container> screenArt() {
        return main()->gameContainer()->childAt(0)->template self<rt::Container>();
    }
    void clickOn(const std::shared_ptr<rt::Container>& parent, const std::string& child) {
        const auto object = parent->childByName(child);
        ASSERT_TRUE(object) << "no " << child;
        player_->clickOn(rt::displayPath(*object));
    }
    using Play::clickOn;
    [[nodiscard]] static int iconMoves() { return cooking()->iconManager()->moveNum(); }
    // The effects played since the last call, counted by name.
    static std::map<std::string, int> effectCounts() {
        std::map<std::string, int> counts;
        for (const auto& line : newSounds())
            if (line.rfind("play sound_", 0) == 0) ++counts[line.substr(5)];
        return counts;
    }
};

}  // namespace main_test
