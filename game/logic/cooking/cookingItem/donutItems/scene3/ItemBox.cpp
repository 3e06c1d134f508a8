/*
 * Fills the tray by visibility alone: the first step hides two rings and the later ones reveal
 * them. No step sends a report.
 */
#include "game/logic/cooking/cookingItem/donutItems/scene3/ItemBox.h"

#include <string>

namespace mirel::donutItems::scene3 {

void ItemBox::init() {
    AbstractCookingItem::init();
    for (int n = 1; n <= 3; ++n)
        if (auto arrow = _item->childByName("step" + std::to_string(n))) arrow->setVisible(false);
}

void ItemBox::initActionArr() {
    AbstractCookingItem::initActionArr();
    _actionArr.push_back([this] {
        // The frame comes first because the named rings belong to frame 2; looked up earlier, they
        // might be missed and stay visible.
        _item->stopAt(2);
        for (const char* name : {"donut_2", "donut_3"})
            if (auto donut = _item->childByName(name)) donut->setVisible(false);
    });
    _actionArr.push_back([this] { showDonut("donut_2"); });
    _actionArr.push_back([this] { showDonut("donut_3"); });
}

void ItemBox::showDonut(const char* name) {
    _item->stopAt(2);
    if (auto donut = _item->childByName(name)) donut->setVisible(true);
}

}  // namespace mirel::donutItems::scene3
