#pragma once
// The simple ingredient items: the sugar jar, the flour, the milk, the butter
// cups, the whisks, the rolling pins, the bottles. The armed item is taken with
// one click: it sounds, vanishes and reports "add item", and the scene plays
// the matching animation on its bowl, pot or glass. When that is done the scene
// puts the item back in its place as a finished picture that takes no more
// clicks (most whisks and the pudding's spoon stay away for good).
//
// The members differ only in their sound, the "add item" constant they send
// and whether their clip shows its emptied picture (frame 2), so each is a
// few lines over this template:
//
//   class ItemGin final : public SimpleItem<ItemGin> {
//   public:
//       static constexpr const char* SOUND = PlaySounds::SOUND_PICK_ITEM;
//       static constexpr EmptiedFrame EMPTIED = EmptiedFrame::Never;
//       [[nodiscard]] static const std::string& code();
//       using SimpleItem::SimpleItem;
//   };
//
// Each member stays a class of its own, since scenes tell their items apart
// by class before they look at the code.
//
// Step table: entry 0 takes the item (the click runs it, only while armed);
// entry 1 puts it back (run by the scene; running it again changes nothing).
// A taken item stays armed, but hidden it can take no second click.
#include <string>

#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"
#include "game/ui/components/PlaySounds.h"

namespace mirel {

// When a simple item's clip goes to its emptied picture, frame 2.
enum class EmptiedFrame {
    Never,
    WhenTaken,    // while it is hidden by the click
    WhenPutBack,  // as it comes back
};

template <class Derived>
class SimpleItem : public AbstractCookingItem {
public:
    using AbstractCookingItem::AbstractCookingItem;

protected:
    void initActionArr() override {
        AbstractCookingItem::initActionArr();
        _actionArr.push_back([this] { takeItem(); });
        _actionArr.push_back([this] { putBackItem(); });
    }

    void onPressHandler(rt::MouseEvent&) override {
        if (!_isClick) return;
        // A copy: the report may reach code that drops the table.
        const Step take = _actionArr[0];
        take();
    }

private:
    void takeItem() {
        PlaySounds::instance()->playSound(Derived::SOUND);
        hideStepArrow();
        _item->setVisible(false);
        if constexpr (Derived::EMPTIED == EmptiedFrame::WhenTaken) _item->stopAt(2);
        reportAction(Derived::code());
    }

    void putBackItem() {
        if constexpr (Derived::EMPTIED == EmptiedFrame::WhenPutBack) _item->stopAt(2);
        _item->setVisible(true);
        _item->setMouseEnabled(false);
    }
};

}  // namespace mirel
