#include "game/logic/cooking/cookingItem/macaron/scene3/ItemMacaronBox.h"

#include <cstddef>
#include <string>
#include <utility>

#include "game/data/CookingActionMacaron.h"
#include "game/ui/components/PlaySounds.h"
#include "runtime/display/Container.h"

namespace mirel::macaron::scene3 {

void ItemMacaronBox::init() {
    AbstractCookingItem::init();
    for (int n = 1; n <= _macaronNum; ++n) {
        auto shell = _item->childByNameAs<rt::Clip>("mc_" + std::to_string(n));
        shell->setMouseEnabled(false);
        shell->setMouseChildren(false);
        shell->stopAt(1);
        shell->addEventListener(rt::events::CLICK, this, &ItemMacaronBox::onMacaronClick);
        shell->addEventListener(rt::events::MOUSE_OVER, this, &ItemMacaronBox::onMacaronOver);
        shell->addEventListener(rt::events::MOUSE_OUT, this, &ItemMacaronBox::onMacaronOut);
        _macaronArr.push_back(shell);
        // The tray's own arrows never take a click meant for a shell.
        auto arrow = _item->childByNameAs<rt::InteractiveObject>("step" + std::to_string(n));
        if (arrow) {
            arrow->setVisible(false);
            arrow->setMouseEnabled(false);
            if (auto box = std::dynamic_pointer_cast<rt::Container>(arrow)) box->setMouseChildren(false);
        }
        _arrowArr.push_back(arrow);
    }
}

void ItemMacaronBox::destroy() {
    for (const auto& shell : _macaronArr) {
        shell->removeEventListener(rt::events::CLICK, this, &ItemMacaronBox::onMacaronClick);
        shell->removeEventListener(rt::events::MOUSE_OVER, this, &ItemMacaronBox::onMacaronOver);
        shell->removeEventListener(rt::events::MOUSE_OUT, this, &ItemMacaronBox::onMacaronOut);
        shell->stopDrag();
    }
    _macaronArr.clear();
    _arrowArr.clear();
    _offered.reset();
    _currMacaron.reset();
    AbstractCookingItem::destroy();
}

void ItemMacaronBox::initActionArr() {
    AbstractCookingItem::initActionArr();
    _actionArr.push_back([this] { takeTray(); });
    _actionArr.push_back([this] { offerMacaron(); });
    _actionArr.push_back([this] { putMacaron(); });
}

void ItemMacaronBox::onPressHandler(rt::MouseEvent&) {
    if (!_isClick) return;
    const Step take = _actionArr[0];
    take();
}

void ItemMacaronBox::takeTray() {
    PlaySounds::instance()->playSound(PlaySounds::SOUND_PICK_ITEM);
    hideStepArrow();
    _isClick = false;
    _item->setHandCursor(false);
    _item->setVisible(false);
    reportAction(CookingActionMacaron::ADD_ITEM);
}

void ItemMacaronBox::offerMacaron() {
    _item->setMouseEnabled(true);
    if (!_isOffered) {
        _isOffered = true;
        for (const auto& shell : _macaronArr) {
            shell->stopAt(2);
            shell->setVisible(true);
        }
    }
    if (_clickMacaronNum >= _macaronNum || _currMacaron) return;
    _item->setVisible(true);
    _item->setMouseChildren(true);
    const auto index = static_cast<std::size_t>(_clickMacaronNum);
    if (_arrowArr[index]) _arrowArr[index]->setVisible(true);
    _offered = _macaronArr[index];
    _offered->setMouseEnabled(true);
}

void ItemMacaronBox::putMacaron() {
    if (!_currMacaron) return;
    ++_clickMacaronNum;
    _currMacaron->stopDrag();
    _currMacaron->setVisible(false);
    _currMacaron.reset();
}

void ItemMacaronBox::onMacaronClick(rt::MouseEvent& event) {
    if (!_offered || event.currentTarget() != _offered.get()) return;
    PlaySounds::instance()->playSound(PlaySounds::SOUND_PICK_ITEM);
    _item->setMouseEnabled(false);
    _currMacaron = std::move(_offered);
    _currMacaron->setHandCursor(false);
    _currMacaron->setPosition(_item->mouseX() + OFFSET_X, _item->mouseY() + OFFSET_Y);
    _currMacaron->startDrag();
    _currMacaron->setMouseEnabled(false);
    for (const auto& arrow : _arrowArr)
        if (arrow) arrow->setVisible(false);
    reportAction(CookingActionMacaron::FINISH_DRAG_MACARON);
}

void ItemMacaronBox::onMacaronOver(rt::MouseEvent& event) {
    if (_offered && event.currentTarget() == _offered.get()) _offered->setHandCursor(true);
}

void ItemMacaronBox::onMacaronOut(rt::MouseEvent& event) {
    if (auto* shell = dynamic_cast<rt::InteractiveObject*>(event.currentTarget())) shell->setHandCursor(false);
}

}  // namespace mirel::macaron::scene3
