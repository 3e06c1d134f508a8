/*
 * Turns pointer events on a hot area into frames of a shown clip and into sounds. init prepares
 * the clips, adds the listeners, creates the sound pair and applies a requested lock last. State
 * frames from the pointer handlers pass through showFrame, which drops them while the button is
 * locked. Sound names are read from the pair at the moment of the event, so a later change takes
 * effect at the next touch or press.
 */
#include "game/ui/components/AbstractButtonClass.h"

#include "game/ui/components/PlaySounds.h"
#include "runtime/core/Error.h"

namespace mirel {

namespace {
const std::string kDefaultPressSound = "sound_menuPress";
const std::string kDefaultTouchSound = "sound_menuTouch";
}  // namespace

AbstractButtonClass::AbstractButtonClass(std::shared_ptr<rt::Clip> hotAreaMc,
                                         std::shared_ptr<rt::DisplayObject> fatherMc, std::shared_ptr<rt::Clip> aimMc,
                                         bool isLock)
    : _hotAreaMc(std::move(hotAreaMc)), _fatherMc(std::move(fatherMc)), _aimMc(std::move(aimMc)), _initialLock(isLock) {
    if (!_hotAreaMc || !_fatherMc || !_aimMc)
        throw rt::ArgumentError("a button needs its hot area, father and shown clip");
}

void AbstractButtonClass::init() {
    rt::Object::init();
    _hotAreaMc->setHandCursor(true);
    // With the children deaf, the clip itself is the event target, so a screen that reads the
    // target's name gets the button's name and not that of some inner piece.
    _hotAreaMc->setMouseChildren(false);
    _aimMc->setMouseChildren(false);
    _hotAreaMc->stopAt(_mouseUp);
    _aimMc->stopAt(_mouseUp);
    addListeners();
    // Each button starts with a pair of its own; setting a sound name reaches other buttons only
    // after setButtonData has made them share one.
    _buttonData = rt::make<ButtonData>(kDefaultPressSound, kDefaultTouchSound);
    // Has to come after the stopAt(_mouseUp) calls above, which would otherwise put a locked
    // button back on frame 1.
    if (_initialLock) lockBtn();
}

void AbstractButtonClass::addListeners() {
    // Catches a release after the pointer was dragged off the hot area while still over the
    // father.
    _fatherMc->addEventListener(rt::events::MOUSE_UP, this, &AbstractButtonClass::onFatherUp);
    _hotAreaMc->addEventListener(rt::events::MOUSE_OVER, this, &AbstractButtonClass::onMouseOver);
    _hotAreaMc->addEventListener(rt::events::MOUSE_OUT, this, &AbstractButtonClass::onMouseOut);
    _hotAreaMc->addEventListener(rt::events::MOUSE_DOWN, this, &AbstractButtonClass::onMouseDown);
    _hotAreaMc->addEventListener(rt::events::MOUSE_UP, this, &AbstractButtonClass::onMouseUp);
    _hotAreaMc->addEventListener(rt::events::CLICK, this, &AbstractButtonClass::onMouseClick);
}

void AbstractButtonClass::removeListeners() {
    if (_fatherMc) _fatherMc->removeEventListener(rt::events::MOUSE_UP, this, &AbstractButtonClass::onFatherUp);
    if (!_hotAreaMc) return;
    _hotAreaMc->removeEventListener(rt::events::MOUSE_OVER, this, &AbstractButtonClass::onMouseOver);
    _hotAreaMc->removeEventListener(rt::events::MOUSE_OUT, this, &AbstractButtonClass::onMouseOut);
    _hotAreaMc->removeEventListener(rt::events::MOUSE_DOWN, this, &AbstractButtonClass::onMouseDown);
    _hotAreaMc->removeEventListener(rt::events::MOUSE_UP, this, &AbstractButtonClass::onMouseUp);
    _hotAreaMc->removeEventListener(rt::events::CLICK, this, &AbstractButtonClass::onMouseClick);
}

void AbstractButtonClass::lockBtn() {
    if (!_aimMc) return;
    _isLock = true;
    _aimMc->setMouseEnabled(false);
    _aimMc->stopAt(_mouseLock);
    _hotAreaMc->stopAt(_mouseLock);
}

void AbstractButtonClass::unLockBtn() {
    // _aimMc is null only after del, so this test makes locking and unlocking do nothing on a
    // button already taken down.
    if (!_aimMc) return;
    _isLock = false;
    _aimMc->setMouseEnabled(true);
    // Goes back to frame 1 even if the pointer is resting on the button; the over frame returns
    // with the next MOUSE_OVER.
    _aimMc->stopAt(_mouseUp);
    _hotAreaMc->stopAt(_mouseUp);
}

void AbstractButtonClass::setButtonData(std::shared_ptr<ButtonData> btnData) {
    // A null argument is ignored and the current pair stays.
    if (btnData) _buttonData = std::move(btnData);
}

void AbstractButtonClass::setPressSound(const std::string& soundName) {
    if (_buttonData) _buttonData->setPressSoundName(soundName);
}

void AbstractButtonClass::setTouchSound(const std::string& soundName) {
    if (_buttonData) _buttonData->setTouchSoundName(soundName);
}

void AbstractButtonClass::del() {
    // Comes before the resets, because the listeners can only be removed through the clips.
    removeListeners();
    _hotAreaMc.reset();
    _fatherMc.reset();
    _aimMc.reset();
    if (_buttonData) {
        _buttonData->destroy();
        _buttonData.reset();
    }
    rt::Object::destroy();
}

void AbstractButtonClass::showFrame(int frame) {
    // The father's release still reaches a locked button; without the lock test it would move the
    // clip from frame 4 to frame 1.
    if (_aimMc && !_isLock) _aimMc->stopAt(frame);
}

void AbstractButtonClass::playButtonSound(const std::string& soundName) {
    if (!soundName.empty()) PlaySounds::instance()->playSound(soundName, 1);
}

void AbstractButtonClass::onMouseOver(rt::MouseEvent&) {
    showFrame(_mouseOver);
    if (_buttonData) playButtonSound(_buttonData->touchSoundName());
}

void AbstractButtonClass::onMouseOut(rt::MouseEvent&) { showFrame(_mouseOut); }

void AbstractButtonClass::onMouseDown(rt::MouseEvent&) { showFrame(_mouseDown); }

void AbstractButtonClass::onMouseUp(rt::MouseEvent&) { showFrame(_mouseUp); }

void AbstractButtonClass::onMouseClick(rt::MouseEvent&) {
    // A full press shows 2 on over, 3 on down, 1 on up and then 2 again here, because the click
    // follows the release.
    showFrame(_mouseClick);
    if (_buttonData) playButtonSound(_buttonData->pressSoundName());
}

void AbstractButtonClass::onFatherUp(rt::MouseEvent&) { showFrame(_mouseUp); }

}  // namespace mirel
