/*
 * Carries the pan from the stove move to fried rings, with some steps reporting at once and others
 * when a timed play ends. The ring clips are known only from the fourth step on: takeDonuts()
 * collects and hides them, addDonut() shows them one by one, and fry() changes their frame. Run
 * before that step, those two would find no rings.
 */
#include "game/logic/cooking/cookingItem/donutItems/scene4/ItemPan.h"

#include <cstddef>

#include "game/data/CookingActionDonut.h"

namespace mirel::donutItems::scene4 {

namespace {
constexpr double OIL_SECONDS = 2.0;
constexpr double HEAT_SECONDS = 2.0;
constexpr double FRY_SECONDS = 6.0;
constexpr int FRIED_FRAME = 3;
}  // namespace

const std::string& ItemPan::moveCode() { return CookingActionDonut::FINISH_MOVE_PAN; }

void ItemPan::destroy() {
    _donutArr.clear();
    MoveToStove::destroy();
}

void ItemPan::initActionArr() {
    MoveToStove::initActionArr();
    _actionArr.push_back([this] { moveToStove(); });
    _actionArr.push_back([this] {
        playTimedAction("1start", "1end", OIL_SECONDS,
                        [this] { reportAction(CookingActionDonut::FINISH_ADD_OLIVE_OIL); });
    });
    _actionArr.push_back([this] {
        playTimedAction("2start", "2end", HEAT_SECONDS,
                        [this] { reportAction(CookingActionDonut::FINISH_HEATING_OLIVE_OIL); });
    });
    _actionArr.push_back([this] {
        _item->stopAt("3end");
        reportAction(CookingActionDonut::FINISH_ADD_DONUT);
        takeDonuts();
    });
    // Each closure keeps its own n, so steps 4, 5 and 6 show rings 1, 2 and 3.
    for (int n = 1; n <= _totalDonutNum; ++n) _actionArr.push_back([this, n] { addDonut(n); });
    _actionArr.push_back([this] { fry(); });
}

void ItemPan::takeDonuts() {
    // Emptied first, so running the step again does not list a ring twice.
    _donutArr.clear();
    for (int n = 1; n <= _totalDonutNum; ++n) {
        auto donut = _item->childByNameAs<rt::Clip>("donut_" + std::to_string(n));
        if (!donut) continue;
        donut->setVisible(false);
        _donutArr.push_back(donut);
    }
}

void ItemPan::addDonut(int n) {
    // The count is set rather than raised, so repeating a step does not inflate it.
    _donutNum = n;
    if (static_cast<std::size_t>(n) <= _donutArr.size()) _donutArr[static_cast<std::size_t>(n - 1)]->setVisible(true);
}

void ItemPan::fry() {
    playTimedAction("4start", "4end", FRY_SECONDS, [this] {
        // The frame changes before the report, so a listener already finds the rings fried.
        for (const auto& donut : _donutArr) donut->stopAt(FRIED_FRAME);
        reportAction(CookingActionDonut::FINISH_FRY);
    });
}

}  // namespace mirel::donutItems::scene4
