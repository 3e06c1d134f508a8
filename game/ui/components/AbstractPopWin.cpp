/*
 * Gives a popup window its life cycle: init builds the art, the buttons and the click listener in
 * that order and then plays the opening sound. destroy runs the reverse, so listener and buttons
 * are gone before the art is destroyed. The steps share _mc and the two button lists.
 */
#include "game/ui/components/AbstractPopWin.h"

#include "game/devutils/Attach.h"
#include "game/ui/components/ButtonData.h"
#include "game/ui/components/PlaySounds.h"
#include "runtime/display/DisplayObject.h"

namespace mirel {

AbstractPopWin::AbstractPopWin(std::shared_ptr<rt::Container> root, std::optional<std::string> winName)
    : _root(std::move(root)), _winName(std::move(winName)) {}

void AbstractPopWin::init() {
    rt::EventDispatcher::init();
    initDis();
    initBtn();
    initEvent();
    PlaySound();
}

void AbstractPopWin::destroy() {
    if (isDestroyed()) return;
    removeEvent();
    removeBtn();
    removeDis();
    rt::EventDispatcher::destroy();
}

void AbstractPopWin::initDis() {
    // Without a name no art is made here, and initEvent adds no listener unless _mc has been set
    // elsewhere.
    if (!_winName) return;
    _mc = Attach::getMovieClip(*_winName);
    if (_root) _root->addChild(_mc);
}

void AbstractPopWin::initBtn() {
    // Only empties the lists; names have to be added before getAllNormalBtn is called.
    _normalBtnNameArr.clear();
    _normalBtnArr.clear();
}

// Clicks do nothing by default.
void AbstractPopWin::onPressBtnHandler(rt::MouseEvent&) {}

void AbstractPopWin::removeBtn() {
    ButtonManager::Instance().removeBtn(_normalBtnArr);
    _normalBtnArr.clear();
    _normalBtnNameArr.clear();
}

void AbstractPopWin::removeDis() {
    if (!_winName) return;
    if (_mc) {
        // Leaves _root and takes its timeline down with it.
        _mc->destroy();
        _mc.reset();
    }
    _root.reset();
}

void AbstractPopWin::getAllNormalBtn(const std::shared_ptr<rt::Container>& parent) {
    ButtonManager::Instance().getAllNormalBtn(
        parent, _normalBtnNameArr, _normalBtnArr,
        rt::make<ButtonData>(PlaySounds::SOUND_WIN_PRESS, PlaySounds::SOUND_WIN_TOUCH));
}

std::string AbstractPopWin::clickedName(const rt::MouseEvent& event) {
    const auto* target = event.targetAs<rt::DisplayObject>();
    // An empty name stands for a click without a display object, so callers can compare names
    // without a null test.
    return target ? target->name() : std::string();
}

void AbstractPopWin::initEvent() {
    if (_mc) _mc->addEventListener(rt::events::CLICK, this, &AbstractPopWin::onPressBtnHandler);
}

void AbstractPopWin::removeEvent() {
    if (_mc) _mc->removeEventListener(rt::events::CLICK, this, &AbstractPopWin::onPressBtnHandler);
}

void AbstractPopWin::PlaySound() { PlaySounds::instance()->playSound(PlaySounds::SOUND_POP_WIN); }

}  // namespace mirel
