/*
 * Drives the milk pot by a table of steps whose place is their number, so a step put in between
 * would shift all the later ones. The pours and stirs run as timed clips and report from their end
 * callback, while the waiting steps just park the clip and show a hint.
 */
#include "game/logic/cooking/cookingItem/puddingItems/scene1/ItemBoiler.h"

#include <utility>

#include "game/data/CookingActionPudding.h"
#include "game/ui/components/PlaySounds.h"

namespace mirel::puddingItems::scene1 {

const std::string& ItemBoiler::moveCode() { return CookingActionPudding::MOVE_COMPLETE; }

ItemBoiler::ItemBoiler(std::shared_ptr<rt::Clip> item, std::shared_ptr<rt::Clip> stepArrow,
                       std::shared_ptr<rt::Clip> iconMc1, std::shared_ptr<rt::Clip> iconMc2)
    : MoveToStove(std::move(item), std::move(stepArrow)), _icons(std::move(iconMc1), std::move(iconMc2)) {}

void ItemBoiler::destroy() {
    _icons.release();
    MoveToStove::destroy();
}

void ItemBoiler::initActionArr() {
    MoveToStove::initActionArr();
    _actionArr.push_back([this] { addMilk(); });
    _actionArr.push_back([this] { readyToMove(); });
    _actionArr.push_back([this] { moveToStove(); });
    // Both waits park the clip on the label where cue() later starts, so the stirring begins from
    // the pose already shown.
    _actionArr.push_back([this] {
        _item->stopAt("startCueAction");
        _icons.show(1);
    });
    _actionArr.push_back([this] {
        _item->stopAt("startCueAction");
        _icons.show(2);
    });
    _actionArr.push_back([this] { cue(); });
}

void ItemBoiler::addMilk() {
    playTimedAction("startAddMilk", "addMilkFinish", 1.5,
                    [this] { reportAction(CookingActionPudding::FINISH_ADD_MILK); });
}

void ItemBoiler::readyToMove() {
    showStepArrow();
    _isClick = true;
}

// The hint goes before the clip runs; nothing later in this step would hide it.
void ItemBoiler::cue() {
    PlaySounds::instance()->playSound(PlaySounds::SOUND_CUE_MILK);
    _icons.hide();
    playTimedAction("startCueAction", "finishCueAction", 1.0,
                    [this] { reportAction(CookingActionPudding::FINISH_CUE); });
}

}  // namespace mirel::puddingItems::scene1
