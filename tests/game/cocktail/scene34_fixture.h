#pragma once
// What the tests of the cocktail's pouring and decorating scenes share: the
// cooking screen of the cocktail with the recipe moved on to scene 3 or 4 (the
// earlier scenes are not played here; their own tests and the whole-recipe
// test do that), every "finish action" of the scene's items recorded, stage
// points of the drawn pieces, and the way out through the pause window.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/events/EventCooking.h"
#include "game/events/EventUI.h"
#include "game/logic/cooking/cookingStep/CocktailScenes/CocktailScene3.h"
#include "game/logic/cooking/cookingStep/CocktailScenes/CocktailScene4.h"
#include "game/ui/components/AbstractPopWin.h"
#include "runtime/display/Sprite.h"
#include "tests/game/cocktail/CocktailHarness.h"

namespace cocktail_test {

class Scene34Test : public CocktailTest {
protected:
    void SetUp() override {
        CocktailTest::SetUp();
        usePlaceholderScreens({{mirel::EventUI::LEVEL_MAP, "UILevelMap"},
                               {mirel::EventUI::MAINMENU, "UIMain"},
                               {mirel::EventUI::COOKING_COMPLETE, "UICookingComplete"}});
    }

    // The driver moved on to scene n (3 or 4) the way the earlier scenes end
    // it: each sends "change scene" and its slide is waited out.
    void toScene(int n) {
        for (int from = 1; from < n; ++from) {
            mirel::EventCooking change(mirel::EventCooking::CHANGE_SCENE);
            cocktail_->sceneArr().at(static_cast<std::size_t>(from - 1))->dispatchEvent(change);
            changeEnds();
        }
        ASSERT_EQ(cocktail_->currStep(), n);
        for (const auto& item : cocktail_->sceneArr().at(static_cast<std::size_t>(n - 1))->itemArr()) {
            const std::string name = item->item()->name();
            item->addEventListener(mirel::EventCooking::FINISH_ACTION, rt::ListenerToken("scene34-test"),
                                   [this, name](rt::Event& event) {
                                       auto& cooking = static_cast<mirel::EventCooking&>(event);
                                       reports_.emplace_back(name, cooking.pram().value_or(""));
                                   });
        }
        (void)soundsPlayed();
    }
    [[nodiscard]] std::shared_ptr<mirel::CocktailScene3> scene3() const { return scene<mirel::CocktailScene3>(3); }
    [[nodiscard]] std::shared_ptr<mirel::CocktailScene4> scene4() const { return scene<mirel::CocktailScene4>(4); }

    // The reports since the last call: {item clip's name, code}.
    std::vector<std::pair<std::string, std::string>> takeReports() { return std::exchange(reports_, {}); }

    // The stage point of a point in a display object's own coordinates.
    [[nodiscard]] rt::Point stagePoint(const std::shared_ptr<rt::DisplayObject>& object, rt::Point local) const {
        return object->localToGlobal(local);
    }
    // The middle of where scene n's child is drawn, on the stage.
    [[nodiscard]] rt::Point middleOf(int n, const std::string& child) const {
        const rt::Rect box = player_->find(pathIn(n, child))->getBounds(host_->stage().get());
        return {box.x + box.width / 2, box.y + box.height / 2};
    }

    // Leaves the cooking screen for the level map through the pause window.
    void leaveThroughPause() {
        player_->clickOn(rt::displayPath(*screen_->uiMc()) + "/pauseBtn");
        ASSERT_NE(screen_->popWin(), nullptr);
        player_->clickOn(rt::displayPath(*screen_->popWin()->art()) + "/levelMapBtn");
        ASSERT_NE(cookingScreen(), screen_) << "the cooking screen is gone";
    }

    std::vector<std::pair<std::string, std::string>> reports_;
};

}  // namespace cocktail_test
