#pragma once
// The cherry bowl of the cocktail's last scene ("bowlMc", arrow "step2") with
// its three cherries "mc_1", "mc_2", "mc_3". Only the middle one is ever taken:
//   [0] take a cherry (its armed click): "sound_pickItem"; the bowl disarmed and
//       deaf, itself and its cherries; arrow hidden; "mc_2" put with its origin
//       5 px left of and 40 px above the pointer (bowl coordinates), raised
//       above the other cherries and following the pointer; reports "add item";
//   [1] drop it (the scene): "sound_putItem"; the follow ended, the cherry hidden.
// destroy() ends the cherry's follow.
#include <memory>
#include <vector>

#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"

namespace mirel::cocktailItems::scene4 {

class ItemBowl final : public AbstractCookingItem {
public:
    static constexpr double CHERRY_OFFSET_X = -5;
    static constexpr double CHERRY_OFFSET_Y = -40;

    ItemBowl(std::shared_ptr<rt::Clip> item, std::shared_ptr<rt::Clip> stepArrow);
    void init() override;
    void destroy() override;

    [[nodiscard]] const std::vector<std::shared_ptr<rt::Clip>>& cherryArr() const { return _cherryArr; }
    [[nodiscard]] int cherryNum() const { return _cherryNum; }
    // The cherry that is taken, "mc_2".
    [[nodiscard]] std::shared_ptr<rt::Clip> cherry() const;

protected:
    void initActionArr() override;
    void onPressHandler(rt::MouseEvent& event) override;

private:
    void takeCherry();
    void dropCherry();

    std::vector<std::shared_ptr<rt::Clip>> _cherryArr;  // "mc_1" to "mc_3"
    int _cherryNum = 3;
};

}  // namespace mirel::cocktailItems::scene4
