#pragma once
// The two-egg bowl: a small bowl of two eggs that stays in view. Each armed
// click takes one egg: the egg sound, the bowl one egg emptier (frame 2 after
// the first, 3 after the second), the arrow hidden, the bowl disarmed with its
// hand cursor gone (the pointer may still rest on it), and "add item" reported, so the scene sees the new frame when
// the report comes. The scene arms it again for the second egg. An armed click with no egg left does nothing.
//
// Four scenes break eggs from one; each has its own class of the name
// ItemEggBowl over this template, differing only in the constant it sends:
//
//   class ItemEggBowl final : public TwoEggBowl<ItemEggBowl> {
//   public:
//       [[nodiscard]] static const std::string& code();
//       using TwoEggBowl::TwoEggBowl;
//   };
//
// The art: "eggMc" with frame 1 two eggs, 2 one, 3 none, and on frame 1 the
// egg clips "egg_1Mc" and "egg_2Mc", which the bowl stops where they stand.
#include <memory>
#include <string>

#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"
#include "game/ui/components/PlaySounds.h"
#include "runtime/display/Clip.h"

namespace mirel {

template <class Derived>
class TwoEggBowl : public AbstractCookingItem {
public:
    using AbstractCookingItem::AbstractCookingItem;

    void init() override {
        AbstractCookingItem::init();
        for (const char* name : {"egg_1Mc", "egg_2Mc"})
            if (auto egg = _item->childByNameAs<rt::Clip>(name)) egg->stop();
    }

    // Eggs taken so far, 0 to 2.
    [[nodiscard]] int clickNum() const { return _clickNum; }

protected:
    void initActionArr() override {
        AbstractCookingItem::initActionArr();
        _actionArr.push_back([this] { takeEgg(2); });
        _actionArr.push_back([this] { takeEgg(3); });
    }

    void onPressHandler(rt::MouseEvent&) override {
        if (!_isClick) return;
        if (_clickNum >= static_cast<int>(_actionArr.size())) return;
        // A copy: the report may reach code that drops the table.
        const Step take = _actionArr[static_cast<std::size_t>(_clickNum)];
        take();
        ++_clickNum;
    }

private:
    void takeEgg(int frameLeft) {
        PlaySounds::instance()->playSound(PlaySounds::SOUND_ADD_EGG);
        _item->stopAt(frameLeft);
        hideStepArrow();
        _isClick = false;
        _item->setHandCursor(false);
        reportAction(Derived::code());
    }

    int _clickNum = 0;
};

}  // namespace mirel
