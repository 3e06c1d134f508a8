#include "game/logic/cooking/cookingItem/macaron/scene3/ItemDish.h"

#include <cstddef>
#include <string>

#include "game/data/CookingActionMacaron.h"
#include "game/ui/components/PlaySounds.h"

namespace mirel::macaron::scene3 {

void ItemDish::init() {
    AbstractCookingItem::init();
    for (int n = 1; n <= _macaronNum; ++n) {
        auto shell = _item->childByNameAs<rt::Clip>("mc_" + std::to_string(n));
        shell->stopAt(2);
        shell->setVisible(false);
        _macaronArr.push_back(shell);
    }
}

void ItemDish::destroy() {
    _macaronArr.clear();
    AbstractCookingItem::destroy();
}

void ItemDish::showMacaron(int index) {
    if (index >= 0 && index < static_cast<int>(_macaronArr.size()))
        _macaronArr[static_cast<std::size_t>(index)]->setVisible(true);
}

void ItemDish::initActionArr() {
    AbstractCookingItem::initActionArr();
    for (int index = 0; index < _macaronNum; ++index)
        _actionArr.push_back([this, index] {
            PlaySounds::instance()->playSound(PlaySounds::SOUND_PICK_ITEM);
            showMacaron(index);
        });
    _actionArr.push_back([this] {
        hideStepArrow();
        _isClick = false;
        _item->setHandCursor(false);
    });
}

void ItemDish::onPressHandler(rt::MouseEvent&) {
    if (!_isClick || _clickNum >= _macaronNum) return;
    // Copies: the report may reach code that drops the table.
    const Step disarm = _actionArr[static_cast<std::size_t>(_macaronNum)];
    const Step put = _actionArr[static_cast<std::size_t>(_clickNum)];
    disarm();
    put();
    ++_clickNum;
    reportAction(CookingActionMacaron::FINISH_PUT_TO_DISH);
}

}  // namespace mirel::macaron::scene3
