/*
 * Turns a clip that already stands in its parent into a two-button window. The base class sets it
 * up through initDis and initBtn, clicks leave as EventPopWin answers, and the caller reacts to
 * those.
 */
#include "game/uploadTool/UploadWin.h"

#include "game/events/EventPopWin.h"

namespace mirel {

UploadWin::UploadWin(std::shared_ptr<rt::Clip> winMc, int picFrame)
    : AbstractPopWin(winMc, std::nullopt), _picFrame(picFrame) {
    _mc = std::move(winMc);
}

void UploadWin::init() { AbstractPopWin::init(); }

void UploadWin::initDis() {
    if (!_mc) return;
    _mc->playFrom(1);
    _mc->setVisible(true);
    _avatarMc = _mc->childByNameAs<rt::Clip>("avatarMc");
    if (_avatarMc) _avatarMc->stopAt(_picFrame);
}

void UploadWin::initBtn() {
    AbstractPopWin::initBtn();
    _normalBtnNameArr = {UPLOAD_BTN, CANCEL_BTN};
    getAllNormalBtn(_mc);
}

void UploadWin::onPressBtnHandler(rt::MouseEvent& event) {
    const std::string name = clickedName(event);
    if (name == UPLOAD_BTN) dispatchEvent(EventPopWin(EventPopWin::PRESS_OK));
    else if (name == CANCEL_BTN) dispatchEvent(EventPopWin(EventPopWin::PRESS_CANCEL));
}

// Dropping the references leaves the clip with its parent, so it must be hidden first.
void UploadWin::removeDis() {
    if (_mc) {
        _mc->setVisible(false);
        _mc->stopAt(1);
    }
    _mc.reset();
    _avatarMc.reset();
    _root.reset();
}

}  // namespace mirel
