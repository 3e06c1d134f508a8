#pragma once
// The gas cooker of the frying and warming scenes: a stove whose knob, the
// child "switchMc" (frame 1 off, frame 2 on), is turned with one click.
//
// Arming runs the base arming (arrow shown, the clip a mouse target) and then
// clears the clickable flag again and lets the cooker's children take the
// mouse: a click on the cooker's body does nothing and shows no hand, while the
// knob takes clicks from then on (before the arming the base keeps the
// cooker's children deaf). The click on the knob runs step [0]: "sound_openGas",
// the arrow hidden, the knob deaf for good and at frame 2, and the member's
// switch code reported. Derived names the code:
//
//   class ItemGascooker final : public GasCooker<ItemGascooker> {
//   public:
//       [[nodiscard]] static const std::string& switchCode();
//       using GasCooker::GasCooker;
//   };
#include <memory>

#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"
#include "game/ui/components/PlaySounds.h"
#include "runtime/display/Clip.h"

namespace mirel {

template <class Derived>
class GasCooker : public AbstractCookingItem {
public:
    using AbstractCookingItem::AbstractCookingItem;

    void init() override {
        AbstractCookingItem::init();
        _switchMc = _item->childByNameAs<rt::Clip>("switchMc");
        _switchMc->addEventListener(rt::events::CLICK, this, &GasCooker::onSwitchClickHandler);
        _switchMc->addEventListener(rt::events::MOUSE_OVER, this, &GasCooker::onSwitchOverHandler);
        _switchMc->addEventListener(rt::events::MOUSE_OUT, this, &GasCooker::onSwitchOutHandler);
    }

    void destroy() override {
        if (_switchMc) {
            _switchMc->removeEventListener(rt::events::CLICK, this, &GasCooker::onSwitchClickHandler);
            _switchMc->removeEventListener(rt::events::MOUSE_OVER, this, &GasCooker::onSwitchOverHandler);
            _switchMc->removeEventListener(rt::events::MOUSE_OUT, this, &GasCooker::onSwitchOutHandler);
            _switchMc.reset();
        }
        AbstractCookingItem::destroy();
    }

    void startAction() override {
        AbstractCookingItem::startAction();
        _isClick = false;
        _item->setMouseChildren(true);
    }

    [[nodiscard]] const std::shared_ptr<rt::Clip>& switchMc() const { return _switchMc; }

protected:
    void initActionArr() override {
        AbstractCookingItem::initActionArr();
        _actionArr.push_back([this] { openSwitch(); });
    }

private:
    // The knob takes the mouse only from the arming to its click.
    [[nodiscard]] bool switchActive() const { return _item->mouseChildren() && _switchMc->mouseEnabled(); }

    void openSwitch() {
        PlaySounds::instance()->playSound(PlaySounds::SOUND_OPEN_GAS);
        hideStepArrow();
        _switchMc->setMouseEnabled(false);
        _switchMc->setMouseChildren(false);
        _switchMc->setHandCursor(false);
        _switchMc->stopAt(2);
        reportAction(Derived::switchCode());
    }

    void onSwitchClickHandler(rt::MouseEvent&) {
        if (!switchActive()) return;
        const Step open = _actionArr[0];
        open();
    }
    void onSwitchOverHandler(rt::MouseEvent&) { _switchMc->setHandCursor(switchActive()); }
    void onSwitchOutHandler(rt::MouseEvent&) { _switchMc->setHandCursor(false); }

    std::shared_ptr<rt::Clip> _switchMc;
};

}  // namespace mirel
