#pragma once
// The wine bottle of the cocktail's third scene ("bottleMc", arrow "step1").
// Its first armed click takes the cap off, its second pours:
//
//   [0] open:     "sound_pickItem", arrow hidden, "1start"→"1end" in 0.5 s; at
//                 the end the cap counts as open, the bottle arms itself again
//                 (arrow shown) and reports "finish open cover";
//   [1] pour:     "sound_Pour", arrow hidden, held at "2start" (the pouring
//                 pose); reports "add item" at once;
//   [2] set down: back at "1end", standing open; the scene runs it.
//
// Every click first disarms it, so it takes exactly two clicks in all.
#include <memory>

#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"

namespace mirel::cocktailItems::scene3 {

class ItemBottle final : public AbstractCookingItem {
public:
    ItemBottle(std::shared_ptr<rt::Clip> item, std::shared_ptr<rt::Clip> stepArrow);

    [[nodiscard]] bool isOpenCover() const { return _isOpenCover; }
    [[nodiscard]] bool isClick() const { return _isClick; }

protected:
    void initActionArr() override;
    void onPressHandler(rt::MouseEvent& event) override;

private:
    void openCover();
    void pour();

    bool _isOpenCover = false;  // the cap is off
};

}  // namespace mirel::cocktailItems::scene3
