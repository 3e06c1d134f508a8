/*
 * Turns each addition or stroke into one labelled stretch of animation, followed by a report. The
 * steps are stored in _actionArr and picked by position, so their order in initActionArr is part
 * of the contract with the scene. The stroke step alone keeps state: _cueNum chooses its
 * animation.
 */
#include "game/logic/cooking/cookingItem/cookieItems/scene2/ItemBigBowl.h"

#include <utility>

#include "game/data/CookingActionCookie.h"
#include "game/ui/components/PlaySounds.h"

namespace mirel::cookieItems::scene2 {

namespace {
constexpr double STEP_SECONDS = 1.0;
}  // namespace

ItemBigBowl::ItemBigBowl(std::shared_ptr<rt::Clip> item, std::shared_ptr<rt::Clip> rotationIcon1,
                         std::shared_ptr<rt::Clip> rotationIcon2)
    : AbstractCookingItem(std::move(item)), _icons(std::move(rotationIcon1), std::move(rotationIcon2)) {}

void ItemBigBowl::destroy() {
    _icons.release();
    AbstractCookingItem::destroy();
}

void ItemBigBowl::initActionArr() {
    AbstractCookingItem::initActionArr();
    _actionArr.push_back([this] { addStep("1", CookingActionCookie::FINISH_ADD_FLOUR); });
    _actionArr.push_back([this] { addStep("2", CookingActionCookie::FINISH_ADD_MIXTURE); });
    _actionArr.push_back([this] { _icons.show(1); });
    _actionArr.push_back([this] { _icons.show(2); });
    _actionArr.push_back([this] { playCue(); });
}

void ItemBigBowl::addStep(const std::string& number, const std::string& code) {
    // The code is captured by copy, because the callback can outlive the reference parameter.
    playTimedAction(number + "start", number + "end", STEP_SECONDS, [this, code] { reportAction(code); });
}

void ItemBigBowl::playCue() {
    PlaySounds::instance()->playSound(PlaySounds::SOUND_CUE_FLOUR);
    _icons.hide();
    // Counted before the range check, so a fourth stroke still sounds, hides the icons and makes
    // cueNum() 4, but reports nothing.
    ++_cueNum;
    // Strokes 1 to 3 have the animations "3start" to "5end"; a further one has none.
    if (_cueNum < 1 || _cueNum > TOTAL_CUE_NUM) return;
    // Labels 1 and 2 belong to the flour and the mixture, hence the shift: stroke 1 plays "3start"
    // to "3end".
    addStep(std::to_string(_cueNum + 2), CookingActionCookie::FINISH_CUE);
}

}  // namespace mirel::cookieItems::scene2
