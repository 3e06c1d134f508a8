#pragma once
// Cupcake scene 1, mixing the batter ("Art_CupCake_1"): sugar, milk and two
// eggs are clicked into the mixing bowl, one at a time as each pour ends; then
// the whisk, and the batter is stirred with the button held until the bar is
// full. The icon strip advances after the sugar, the milk, the second egg and
// the whisk.
#include <memory>
#include <string>

#include "game/events/EventCooking.h"
#include "game/logic/cooking/cookingItem/families/StirringBowl.h"
#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"
#include "runtime/display/Clip.h"

namespace mirel {

class ActionProgressBar;

namespace cupCakeItems::scene1 {
class ItemBowl;
class ItemEggBowl;
class ItemEggbeater;
class ItemMilk;
class ItemSugar;
}  // namespace cupCakeItems::scene1

class CupCakeScene1 final : public AbstractCookingScene {
public:
    // The scene's art, also announced before the kitchen opens.
    static inline const std::string ART_NAME = "Art_CupCake_1";
    CupCakeScene1(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager,
                  std::shared_ptr<ActionProgressBar> progressBar, std::shared_ptr<rt::Clip> circularMc);
    void init() override;
    // Also the stage's mouse down, up and move and the bar's "update".
    void initSceneEvent() override;
    void removeSceneEvent() override;
    void destroy() override;

    [[nodiscard]] bool isCircular() const { return _stirring && _stirring->isCircular(); }
    [[nodiscard]] int cueTime() const { return _stirring ? _stirring->cueTime() : 0; }

protected:
    void initScene() override;
    void initItemArr() override;
    void onFinishActionHandler(EventCooking& event) override;

private:
    void step2();
    void step3();
    void step4();
    void step5();
    void step6();
    void step7();
    void step8();
    void step10();

    std::shared_ptr<ActionProgressBar> _progressBar;
    std::shared_ptr<rt::Clip> _circularMc;  // the stirring hint
    std::shared_ptr<Stirring> _stirring;

    std::shared_ptr<cupCakeItems::scene1::ItemSugar> _sugar;
    std::shared_ptr<cupCakeItems::scene1::ItemMilk> _milk;
    std::shared_ptr<cupCakeItems::scene1::ItemEggBowl> _egg;
    std::shared_ptr<cupCakeItems::scene1::ItemEggbeater> _eggbeater;
    std::shared_ptr<cupCakeItems::scene1::ItemBowl> _bowl;
};

}  // namespace mirel
