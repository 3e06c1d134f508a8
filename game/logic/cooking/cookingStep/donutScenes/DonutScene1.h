#pragma once
// The donut's first scene ("Art_Donut_1"): sugar, butter and salt go into the
// mixing bowl one after the other, the whisk is taken, and the dough is stirred
// with the mouse button held until the stirring bar is full. Four icons of the
// strip: each ingredient in and the whisk taken. It is the only donut scene
// with the progress bar and the stirring hint clip.
//
// Items, in step order: 0 the sugar, 1 the butter cup, 2 the salt, 3 the whisk,
// 4 the bowl.
#include <memory>
#include <string>

#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"
#include "runtime/display/Clip.h"

namespace mirel {

class ActionProgressBar;
class Stirring;
class EventProgressBar;

namespace donutItems::scene1 {
class ItemSugar;
class ItemButtercup;
class ItemSalt;
class ItemEggbeater;
class ItemBowl;
}  // namespace donutItems::scene1

class DonutScene1 final : public AbstractCookingScene {
public:
    // The scene's art, also announced before the kitchen opens.
    static inline const std::string ART_NAME = "Art_Donut_1";
    DonutScene1(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager,
                std::shared_ptr<ActionProgressBar> progressBar, std::shared_ptr<rt::Clip> circularMc);
    void init() override;

    // The items' reports, and the stage's mouse and the bar's "update" (both safe to repeat).
    void initSceneEvent() override;
    void removeSceneEvent() override;
    void destroy() override;

    // Stirring is under way, and the held moves made while stirring.
    [[nodiscard]] bool isCircular() const;
    [[nodiscard]] int cueTime() const;

protected:
    void initScene() override;
    void initItemArr() override;
    void onFinishActionHandler(EventCooking& event) override;

private:
    void step3();
    void step5();
    void step7();
    void step8();
    void onStirrerMove(rt::Point stagePoint);
    void onBarUpdate(EventProgressBar& event);
    void step11();

    std::shared_ptr<ActionProgressBar> _progressBar;
    std::shared_ptr<rt::Clip> _circularMc;
    std::shared_ptr<Stirring> _stirring;  // the flag _isCircular and the count _cueTime live there
    std::shared_ptr<donutItems::scene1::ItemSugar> _sugar;
    std::shared_ptr<donutItems::scene1::ItemButtercup> _buttercup;
    std::shared_ptr<donutItems::scene1::ItemSalt> _salt;
    std::shared_ptr<donutItems::scene1::ItemEggbeater> _eggbeater;
    std::shared_ptr<donutItems::scene1::ItemBowl> _bowl;
};

}  // namespace mirel
