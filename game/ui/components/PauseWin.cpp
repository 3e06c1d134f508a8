/*
 * Registers three button names with the base window, then turns a click on one of them into an
 * event dispatched on the window itself. The window neither closes itself nor changes screen here;
 * that is left to whoever listens.
 */
#include "game/ui/components/PauseWin.h"

#include "game/events/EventPopWin.h"
#include "game/events/EventUI.h"

namespace mirel {

PauseWin::PauseWin(std::shared_ptr<rt::Container> root) : AbstractPopWin(std::move(root), ART_NAME) {}

void PauseWin::initBtn() {
    AbstractPopWin::initBtn();
    _normalBtnNameArr.push_back("levelMapBtn");
    _normalBtnNameArr.push_back("resumeBtn");
    _normalBtnNameArr.push_back("quitBtn");
    // Called after the names are pushed, so that the list is complete when it runs.
    getAllNormalBtn(_mc);
}

void PauseWin::onPressBtnHandler(rt::MouseEvent& event) {
    const std::string name = clickedName(event);
    if (name == "levelMapBtn") {
        EventUI answer(EventUI::LEVEL_MAP, false);
        dispatchEvent(answer);
    } else if (name == "resumeBtn") {
        EventPopWin answer(EventPopWin::PRESS_OK);
        dispatchEvent(answer);
    } else if (name == "quitBtn") {
        EventUI answer(EventUI::MAINMENU, false);
        dispatchEvent(answer);
    }
}

}  // namespace mirel
