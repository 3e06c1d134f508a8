/*
 * Pages through a labelled clip on button clicks and hands "okBtn" to the opener as an event. The
 * label of the current frame, not a page counter, is the only record of the page.
 */
#include "game/ui/components/HowToPlayWin.h"

#include "game/events/EventPopWin.h"
#include "runtime/display/DisplayObject.h"

namespace mirel {

namespace {
const std::string kFirstPage = "page1";
const std::string kNaughtyPage = "page2";
const std::string kLastPage = "page3";
}  // namespace

// The flag is stored before the base's building steps run in init().
HowToPlayWin::HowToPlayWin(std::shared_ptr<rt::Container> root, bool isFirstQuiz)
    : AbstractPopWin(std::move(root), ART_NAME), _isFirstQuiz(isFirstQuiz) {}

void HowToPlayWin::init() {
    AbstractPopWin::init();
    if (_isFirstQuiz && _mc) {
        // The art is made by the base init(), so the listener can only go on after it.
        _mc->addEventListener(rt::events::ENTER_FRAME, this, &HowToPlayWin::onFrameHandler);
        _isWatching = true;
    }
}

void HowToPlayWin::destroy() {
    if (isDestroyed()) return;
    // Must precede the base teardown, which drops _mc and with it the means to remove the
    // listener.
    stopWatching();
    AbstractPopWin::destroy();
}

void HowToPlayWin::initBtn() {
    AbstractPopWin::initBtn();
    _normalBtnNameArr.push_back("leftBtn");
    _normalBtnNameArr.push_back("rightBtn");
    _normalBtnNameArr.push_back("okBtn");
    getAllNormalBtn(_mc);
}

void HowToPlayWin::onPressBtnHandler(rt::MouseEvent& event) {
    const std::string name = clickedName(event);
    if (name == "leftBtn") {
        if (_mc->currentLabel() != kFirstPage) _mc->prevFrame();
    } else if (name == "rightBtn") {
        if (_mc->currentLabel() != kLastPage) _mc->nextFrame();
    } else if (name == "okBtn") {
        EventPopWin answer(EventPopWin::PRESS_OK);
        // The opener may destroy the window while answering, so nothing here touches members
        // afterwards.
        dispatchEvent(answer);
    }
}

void HowToPlayWin::onFrameHandler(rt::Event&) {
    if (!_mc || _mc->currentLabel() != kFirstPage) return;
    // Stopped before the jump, so a later return to the first page is not overridden.
    stopWatching();
    _mc->stopAt(kNaughtyPage);
}

void HowToPlayWin::stopWatching() {
    if (!_isWatching) return;
    _isWatching = false;
    if (_mc) _mc->removeEventListener(rt::events::ENTER_FRAME, this, &HowToPlayWin::onFrameHandler);
}

}  // namespace mirel
