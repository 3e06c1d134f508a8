/*
 * Runs the second scene's pot in two phases: four timed pours that each report their own code,
 * then a stirring pose with no report. From that pose on the clip moves by calls to
 * stepStirring(), one frame a call, while updateStirrer() separately moves the whisk.
 */
#include "game/logic/cooking/cookingItem/puddingItems/scene2/ItemBoiler.h"

#include <algorithm>
#include <utility>

#include "game/data/CookingActionPudding.h"

namespace mirel::puddingItems::scene2 {

namespace {
constexpr double ADD_SECONDS = 0.8;
}

ItemBoiler::ItemBoiler(std::shared_ptr<rt::Clip> item, std::shared_ptr<rt::Clip> stepArrow,
                       std::shared_ptr<rt::Clip> iconMc1, std::shared_ptr<rt::Clip> iconMc2)
    : AbstractCookingItem(std::move(item), std::move(stepArrow)), _icons(std::move(iconMc1), std::move(iconMc2)) {}

// The whisk is built from _item after the base's init; until then _stirrer is a default one.
void ItemBoiler::init() {
    AbstractCookingItem::init();
    _stirrer = Stirrer(_item, STIRRER_AREA, STIRRER_OFFSET);
}

void ItemBoiler::destroy() {
    _icons.release();
    _stirrer.release();
    AbstractCookingItem::destroy();
}

void ItemBoiler::initActionArr() {
    AbstractCookingItem::initActionArr();
    _actionArr.push_back(
        [this] { addIngredient("startAddButter", "addButterFinish", CookingActionPudding::FINISH_ADD_BUTTER); });
    _actionArr.push_back(
        [this] { addIngredient("startAddSugar", "addSugarFinish", CookingActionPudding::FINISH_ADD_SUGAR); });
    _actionArr.push_back(
        [this] { addIngredient("startAddFlour", "addFlourFinish", CookingActionPudding::FINISH_ADD_FLOUR); });
    _actionArr.push_back(
        [this] { addIngredient("startAddVanilla", "addVanillaFinish", CookingActionPudding::FINISH_ADD_VANILLA); });
    _actionArr.push_back([this] {
        _stirrer.show();
        _item->stopAt("cue1");
        _icons.show(1);
    });
}

// The code is captured by value, because the callback runs 0.8 s later, when the reference passed
// in may be gone.
void ItemBoiler::addIngredient(const char* startLabel, const char* endLabel, const std::string& code) {
    playTimedAction(startLabel, endLabel, ADD_SECONDS, [this, code] { reportAction(code); });
}

void ItemBoiler::updateStirrer(rt::Point point) { _stirrer.update(point); }

void ItemBoiler::stepStirring(double fraction) {
    // The step stops at the clip's last frame; the frame is then read again, so the tests below
    // see where the pot now stands.
    _item->stopAt(std::min(_item->currentFrame() + 1, _item->totalFrames()));
    const int frame = _item->currentFrame();
    // A cycle wraps when its end is reached: at 0.2, frame 148 steps to 149 and goes back to 120;
    // at 0.5, 178 steps to 179 and goes back to 149; at 0.9, 209 steps to 210 and goes back to
    // 179. A rising fraction never jumps ahead, the pot plays on into the next cycle.
    if (fraction <= 0.3 && frame >= THICKER_FIRST) _item->stopAt(THIN_FIRST);
    else if (fraction <= 0.6 && frame >= THICK_FIRST) _item->stopAt(THICKER_FIRST);
    else if (frame >= THICK_END) _item->stopAt(THICK_FIRST);
}

}  // namespace mirel::puddingItems::scene2
