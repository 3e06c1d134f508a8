#pragma once
// A set pudding in its mould, on the counter of the last scene ("moldMc_1",
// "moldMc_2"; it stands at "getMold"). Its first armed click picks it up: it is
// carried 30 px left of and 20 px above the pointer ("sound_pickItem",
// "finish pic pudding") and stays armed, so that the next click, which lands
// on the carried mould, reports "put pudding"; the scene then asks the dish
// whether the mould lies over it.
//
// Steps run by the scene (entry n - 1): 1 turned out on the dish
// ("sound_putItem", "invert", hidden); 2 the empty mould back home
// ("sound_pickItem", frame 1, shown).
#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"

namespace mirel::puddingItems::scene4 {

class ItemMold final : public AbstractCookingItem {
public:
    static constexpr double OFFSET_X = -30, OFFSET_Y = -20;

    using AbstractCookingItem::AbstractCookingItem;
    void init() override;

    [[nodiscard]] bool isCarried() const { return _isCarried; }

protected:
    void initActionArr() override;
    void onPressHandler(rt::MouseEvent& event) override;

private:
    void pick();
    void turnOut();
    void returnHome();

    rt::Point _homePos;
    bool _isCarried = false;
};

}  // namespace mirel::puddingItems::scene4
