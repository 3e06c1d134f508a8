#include "game/ui/AbstractScreen.h"

#include <typeinfo>

#include "game/events/EventUI.h"
#include "runtime/core/Error.h"

namespace mirel {

AbstractScreen::AbstractScreen(std::shared_ptr<rt::Container> r) : _root(std::move(r)) {}

void AbstractScreen::init() {
    if (typeid(*this) == typeid(AbstractScreen)) throw rt::ArgumentError("can't be constructed");
    rt::Object::init();
}

void AbstractScreen::destroy() { throw rt::Error("Abstract Method!"); }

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

}  // namespace mirel
