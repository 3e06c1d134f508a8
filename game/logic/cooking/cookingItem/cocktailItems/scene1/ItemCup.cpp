/*
 * Runs timed pours on a glass and lets the small cup inside it take one click after each pour that
 * fills it. A filling pour ends in onFinishAddItemHandler(), which arms the cup before it reports;
 * the click then runs the matching pour out of the cup. _isClickCup and _clickCupNum carry the
 * state between the two, so the fills and the clicks have to alternate.
 */
#include "game/logic/cooking/cookingItem/cocktailItems/scene1/ItemCup.h"

#include <string>
#include <utility>

#include "game/data/CookingActionCocktail.h"
#include "game/ui/components/PlaySounds.h"
#include "runtime/core/Log.h"

namespace mirel::cocktailItems::scene1 {

namespace {
constexpr double POUR_SECONDS = 1.0;
}  // namespace

ItemCup::ItemCup(std::shared_ptr<rt::Clip> item) : AbstractCookingItem(std::move(item)) {}

void ItemCup::init() {
    AbstractCookingItem::init();
    _cupMc = _item->childByNameAs<rt::Clip>("cupMc");
    _parts.wire(
        this, _cupMc, [this] { return _isClickCup; }, [this] { onCupClick(); }, [this] { onCupOver(); });
}

void ItemCup::destroy() {
    _parts.release();
    _cupMc.reset();
    AbstractCookingItem::destroy();
}

void ItemCup::initActionArr() {
    AbstractCookingItem::initActionArr();
    // Positions matter: onCupClick() takes entries 1 and 3 by index. The label number is one
    // higher, so entry 3 plays "4start" to "4end".
    _actionArr.push_back([this] { pour(1, CookingActionCocktail::FINISH_ADD_TO_SMALL_CUP); });
    _actionArr.push_back([this] { pour(2, CookingActionCocktail::FINISH_ADD_GIN); });
    _actionArr.push_back([this] { pour(3, CookingActionCocktail::FINISH_ADD_TO_SMALL_CUP); });
    _actionArr.push_back([this] { pour(4, CookingActionCocktail::FINISH_ADD_LEMON_JUICE); });
    _actionArr.push_back([this] { pour(5, CookingActionCocktail::FINISH_ADD_POMEGRANATE_SYRUP); });
}

void ItemCup::pour(int number, const std::string& code) {
    PlaySounds::instance()->playSound(PlaySounds::SOUND_POUR);
    const std::string n = std::to_string(number);
    // The code is captured by value, as the callback runs when the animation ends, long after this
    // call has returned.
    playTimedAction(n + "start", n + "end", POUR_SECONDS, [this, code] { onFinishAddItemHandler(code); });
}

void ItemCup::onFinishAddItemHandler(const std::string& code) {
    if (code == CookingActionCocktail::FINISH_ADD_TO_SMALL_CUP) {
        _item->setMouseChildren(true);
        _isClickCup = true;
    }
    reportAction(code);
}

void ItemCup::onCupClick() {
    if (!_isClickCup) return;
    // Disarmed before the step runs, so a second click during the pour stops at the guard above.
    _isClickCup = false;
    // A copy: the pour's report may reach code that drops the table.
    if (_clickCupNum == 0) {
        const Step step = _actionArr[1];
        step();
    } else if (_clickCupNum == 1) {
        const Step step = _actionArr[3];
        step();
    }
    // Count 0 gives the gin and 1 the lemon juice; from 2 on a click runs no pour.
    ++_clickCupNum;
}

void ItemCup::onCupOver() { rt::log(std::string("isClickCup = ") + (_isClickCup ? "true" : "false")); }

}  // namespace mirel::cocktailItems::scene1
