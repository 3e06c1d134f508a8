#pragma once
// The drink of the cocktail's last scene ("glassMc", arrow "step3"). It plays
// no sounds; its first armed click gives the cream, its second the cherry,
// whatever the player carries at the time:
//   [0] cream:  arrow hidden, "start add cream" at once, disarmed,
//               "1start"→"1end" in 1 s, then "finish add cream";
//   [1] cherry: disarmed, held at "2start" (the cherry on top), "finish add
//               cherry" at once; its arrow is the scene's to hide.
#include <memory>

#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"

namespace mirel::cocktailItems::scene4 {

class ItemCocktailGlass final : public AbstractCookingItem {
public:
    ItemCocktailGlass(std::shared_ptr<rt::Clip> item, std::shared_ptr<rt::Clip> stepArrow);

    [[nodiscard]] bool isAddCream() const { return _isAddCream; }
    [[nodiscard]] bool isClick() const { return _isClick; }

protected:
    void initActionArr() override;
    void onPressHandler(rt::MouseEvent& event) override;

private:
    void addCream();
    void addCherry();

    bool _isAddCream = false;  // the cream is in
};

}  // namespace mirel::cocktailItems::scene4
