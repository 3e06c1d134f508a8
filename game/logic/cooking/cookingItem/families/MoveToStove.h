#pragma once
// The move-to-stove items: a pan or pot that one armed click puts onto the
// stove's burner. The click clears the clickable flag, plays "sound_addPan",
// moves the clip to the member's stove position in the scene art, hides the
// arrow and reports the member's code at once. It stays on the stove and takes
// no further click. The member's own steps (oil, milk, frying, strokes) follow
// in its step table; moveToStove() is the step the click runs.
//
//   class ItemPan final : public MoveToStove<ItemPan> {
//   public:
//       static constexpr double STOVE_X = 274, STOVE_Y = 210;
//       [[nodiscard]] static const std::string& moveCode();
//       ...
//   };
#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"
#include "game/ui/components/PlaySounds.h"

namespace mirel {

template <class Derived>
class MoveToStove : public AbstractCookingItem {
public:
    using AbstractCookingItem::AbstractCookingItem;

protected:
    void moveToStove() {
        _isClick = false;
        _item->setHandCursor(false);
        PlaySounds::instance()->playSound(PlaySounds::SOUND_ADD_PAN);
        move({Derived::STOVE_X, Derived::STOVE_Y});
        hideStepArrow();
        reportAction(Derived::moveCode());
    }

    void onPressHandler(rt::MouseEvent&) override {
        if (!_isClick) return;
        moveToStove();
    }
};

}  // namespace mirel
