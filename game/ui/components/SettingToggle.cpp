/*
 * Runs the life of a toggle around its clip, leaving the frame choice and the click's effect to
 * the derived class. init() must run after construction, since it calls virtual methods that a
 * base constructor could not reach in the derived class.
 */
#include "game/ui/components/SettingToggle.h"

#include "runtime/core/Error.h"

namespace mirel {

SettingToggle::SettingToggle(std::shared_ptr<rt::Clip> mc) : _mc(std::move(mc)) {
    if (!_mc) throw rt::ArgumentError("a settings toggle needs its clip");
}

void SettingToggle::init() {
    rt::Object::init();
    _mc->setHandCursor(true);
    _mc->setMouseChildren(false);
    showFrame(frameForState());
    _mc->addEventListener(rt::events::MOUSE_OVER, this, &SettingToggle::onOverHandler);
    _mc->addEventListener(rt::events::CLICK, this, &SettingToggle::onClickHandler);
    if (listensForOut()) _mc->addEventListener(rt::events::MOUSE_OUT, this, &SettingToggle::onOutHandler);
}

void SettingToggle::destroy() {
    if (isDestroyed()) return;
    if (_mc) {
        _mc->removeEventListener(rt::events::MOUSE_OVER, this, &SettingToggle::onOverHandler);
        _mc->removeEventListener(rt::events::CLICK, this, &SettingToggle::onClickHandler);
        // Removed without asking listensForOut(), so clean-up doesn't depend on its answer staying
        // the same since init().
        _mc->removeEventListener(rt::events::MOUSE_OUT, this, &SettingToggle::onOutHandler);
        _mc.reset();
    }
    rt::Object::destroy();
}

void SettingToggle::showFrame(int frame) {
    // After destroy() the clip is gone and a late call does nothing.
    if (_mc) _mc->stopAt(frame);
}

}  // namespace mirel
