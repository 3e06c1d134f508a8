/*
 * Hands out the rings one at a time: startAction() unlocks the first, a click hides it and
 * reports, and the step run in answer offers the next. A ring's mouseEnabled flag marks it as
 * offered and its visibility as not yet taken. Both arrays are filled in one order, so ring n and
 * its arrow sit at index n - 1.
 */
#include "game/logic/cooking/cookingItem/donutItems/scene4/ItemBox.h"

#include <cstddef>
#include <string>

#include "game/data/CookingActionDonut.h"
#include "game/ui/components/PlaySounds.h"

namespace mirel::donutItems::scene4 {

void ItemBox::init() {
    AbstractCookingItem::init();
    _item->stopAt(2);
    for (int n = 1; n <= _totalDonutNum; ++n) {
        auto arrow = _item->childByNameAs<rt::Clip>("step" + std::to_string(n));
        // A deaf arrow cannot take a click meant for a ring beneath it.
        arrow->setMouseEnabled(false);
        arrow->setVisible(false);
        _arrowArr.push_back(arrow);
        auto donut = _item->childByNameAs<rt::Clip>("donut_" + std::to_string(n));
        donut->setMouseEnabled(false);
        donut->setMouseChildren(false);
        donut->stopAt(1);
        donut->addEventListener(rt::events::CLICK, this, &ItemBox::onDonutClickHandler);
        donut->addEventListener(rt::events::MOUSE_OVER, this, &ItemBox::onDonutOverHandler);
        donut->addEventListener(rt::events::MOUSE_OUT, this, &ItemBox::onDonutOutHandler);
        _donutArr.push_back(donut);
    }
}

void ItemBox::destroy() {
    for (const auto& donut : _donutArr) {
        donut->removeEventListener(rt::events::CLICK, this, &ItemBox::onDonutClickHandler);
        donut->removeEventListener(rt::events::MOUSE_OVER, this, &ItemBox::onDonutOverHandler);
        donut->removeEventListener(rt::events::MOUSE_OUT, this, &ItemBox::onDonutOutHandler);
    }
    _donutArr.clear();
    _arrowArr.clear();
    AbstractCookingItem::destroy();
}

void ItemBox::startAction() {
    // Lets the mouse reach the rings inside the clip; those not yet offered stay deaf through
    // their own flag.
    _item->setMouseChildren(true);
    offer(1);
}

void ItemBox::initActionArr() {
    AbstractCookingItem::initActionArr();
    // The third step passes 0, which matches no arrow and no ring.
    for (int next : {2, 3, 0})
        _actionArr.push_back([this, next] {
            PlaySounds::instance()->playSound(PlaySounds::SOUND_FRY);
            offer(next);
        });
}

void ItemBox::offer(int n) {
    // The index counts from 0 and n from 1: n = 2 shows the arrow at index 1 and hides those at 0
    // and 2.
    for (std::size_t i = 0; i < _arrowArr.size(); ++i) _arrowArr[i]->setVisible(static_cast<int>(i) + 1 == n);
    if (n >= 1 && static_cast<std::size_t>(n) <= _donutArr.size())
        _donutArr[static_cast<std::size_t>(n - 1)]->setMouseEnabled(true);
}

void ItemBox::onDonutClickHandler(rt::MouseEvent& event) {
    auto* donut = dynamic_cast<rt::Clip*>(event.currentTarget());
    // A ring already taken is hidden and stops here, so it cannot report twice.
    if (!donut || !donut->visible() || !donut->mouseEnabled()) return;
    // Hidden before the report, because a listener may run the next step at once.
    donut->setVisible(false);
    donut->setHandCursor(false);
    reportAction(CookingActionDonut::FINISH_CLICK_DONUT);
}

void ItemBox::onDonutOverHandler(rt::MouseEvent& event) {
    if (auto* donut = dynamic_cast<rt::InteractiveObject*>(event.currentTarget()))
        donut->setHandCursor(donut->mouseEnabled());
}

void ItemBox::onDonutOutHandler(rt::MouseEvent& event) {
    if (auto* donut = dynamic_cast<rt::InteractiveObject*>(event.currentTarget())) donut->setHandCursor(false);
}

}  // namespace mirel::donutItems::scene4
