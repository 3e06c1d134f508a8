/*
 * Implements what screens share: their button lists, the request for another screen and the single
 * pop-up slot. Opening a window records the event types listened for, and closing it uses that
 * record to remove the same listeners. The ready-made answers combine closing with an optional
 * screen change.
 */
#include "game/ui/AbstractScreen.h"

#include <typeinfo>

#include "game/events/EventPopWin.h"
#include "game/events/EventUI.h"
#include "game/ui/components/HowToPlayWin.h"
#include "game/ui/components/PauseWin.h"
#include "runtime/core/Error.h"

namespace mirel {

AbstractScreen::AbstractScreen(std::shared_ptr<rt::Container> r) : _root(std::move(r)) {}

void AbstractScreen::init() {
    // The check belongs here and not in the constructor: while the base constructor runs,
    // typeid(*this) is AbstractScreen for every derived screen too, so all of them would be
    // refused.
    if (typeid(*this) == typeid(AbstractScreen)) throw rt::ArgumentError("can't be constructed");
    rt::Object::init();
}

void AbstractScreen::destroy() { throw rt::Error("Abstract Method!"); }

// Only empties the lists; buttons already made are taken down by removeBtn(), which must run
// first.
void AbstractScreen::initBtn() {
    _normalBtnNameArr.clear();
    _normalBtnArr.clear();
}

void AbstractScreen::getAllNormalBtn(const std::shared_ptr<rt::Container>& parent,
                                     std::shared_ptr<ButtonData> buttonData) {
    ButtonManager::Instance().getAllNormalBtn(parent, _normalBtnNameArr, _normalBtnArr, std::move(buttonData));
}

void AbstractScreen::removeBtn() {
    ButtonManager::Instance().removeBtn(_normalBtnArr);
    _normalBtnArr.clear();
    _normalBtnNameArr.clear();
}

void AbstractScreen::changeScreen(const std::string& type) {
    const auto root = _root;  // held: this screen is destroyed inside the dispatch
    EventUI event(type);
    root->dispatchEvent(event);
}

void AbstractScreen::openPopWin(std::shared_ptr<AbstractPopWin> win, std::vector<PopWinAnswer> answers) {
    // Closing first also empties _popWinAnswers, so the record describes the new window only.
    closePopWin();
    _popWin = std::move(win);
    for (auto& answer : answers) {
        // The token, this screen plus "popWin." and the type, identifies the listener for removal,
        // so give each type one answer.
        _popWin->addEventListener(answer.type, rt::ListenerToken(this, "popWin." + answer.type),
                                  std::move(answer.handler));
        _popWinAnswers.push_back(answer.type);
    }
}

void AbstractScreen::closePopWin() {
    if (!_popWin) return;
    // Moving leaves _popWin null, so a nested closePopWin() returns at once, and the local keeps
    // the window alive through destroy().
    const auto win = std::move(_popWin);
    const auto answers = std::move(_popWinAnswers);
    _popWinAnswers.clear();
    for (const auto& type : answers) win->removeEventListener(type, rt::ListenerToken(this, "popWin." + type));
    win->destroy();
}

AbstractScreen::PopWinAnswer AbstractScreen::closeOn(const std::string& type) {
    return {type, [this](rt::Event&) { closePopWin(); }};
}

AbstractScreen::PopWinAnswer AbstractScreen::closeAndChangeScreen(const std::string& type,
                                                                  const std::string& screenType) {
    // screenType is captured by value because the handler runs after this call has returned.
    return {type, [this, screenType](rt::Event&) {
                // The window closes first, since the screen is destroyed during changeScreen().
                closePopWin();
                changeScreen(screenType);
            }};
}

void AbstractScreen::openHelpWin(bool isFirstQuiz) {
    openPopWin(rt::make<HowToPlayWin>(_root, isFirstQuiz), {closeOn(EventPopWin::PRESS_OK)});
}

void AbstractScreen::openPauseWin() {
    // In the paired arguments, the first is the window's event and the second the screen
    // requested.
    openPopWin(rt::make<PauseWin>(_root),
               {closeOn(EventPopWin::PRESS_OK), closeAndChangeScreen(EventUI::LEVEL_MAP, EventUI::LEVEL_MAP),
                closeAndChangeScreen(EventUI::MAINMENU, EventUI::MAINMENU)});
}

}  // namespace mirel
