/*
 * Runs the fridge as two click sequences that share one clip. The door counts its clicks in
 * _openNum and picks a step by that count, while the steps that put moulds inside are left to the
 * scene. The second opening hands over to the inner moulds, where _offered says which one may be
 * taken and _pickPuddingNum how many are out. The inner pieces are fetched once the clip stands at
 * "open", so each step that needs them goes there first.
 */
#include "game/logic/cooking/cookingItem/puddingItems/scene3/ItemFridge.h"

#include <string>

#include "game/data/CookingActionPudding.h"
#include "game/ui/components/PlaySounds.h"

namespace mirel::puddingItems::scene3 {

void ItemFridge::destroy() {
    for (auto& mold : _innerMolds) {
        // The slots are empty if the fridge was never opened.
        if (!mold) continue;
        mold->removeEventListener(rt::events::CLICK, this, &ItemFridge::onInnerMoldClick);
        mold->removeEventListener(rt::events::MOUSE_OVER, this, &ItemFridge::onInnerMoldOver);
        mold->removeEventListener(rt::events::MOUSE_OUT, this, &ItemFridge::onInnerMoldOut);
        mold.reset();
    }
    for (auto& arrow : _innerArrows) arrow.reset();
    AbstractCookingItem::destroy();
}

// Any k but 1 and 2 gives null, and so does a valid k after destroy().
std::shared_ptr<rt::Clip> ItemFridge::innerMold(int k) const { return k == 1 || k == 2 ? _innerMolds[k - 1] : nullptr; }

std::shared_ptr<rt::Clip> ItemFridge::innerArrow(int k) const {
    return k == 1 || k == 2 ? _innerArrows[k - 1] : nullptr;
}

void ItemFridge::initActionArr() {
    AbstractCookingItem::initActionArr();
    _actionArr.push_back([this] { firstOpening(); });
    _actionArr.push_back([this] { moldOneIn(); });
    _actionArr.push_back([this] { closing(); });
    _actionArr.push_back([this] { secondOpening(); });
    _actionArr.push_back([this] { moldTwoIn(); });
}

void ItemFridge::onPressHandler(rt::MouseEvent&) {
    if (!_isClick) return;
    // Disarmed before the step runs, so one arming gives one door click, and a step or listener
    // that arms the door again is not undone here.
    _isClick = false;
    _item->setHandCursor(false);
    const int door = _openNum;
    // Entries 1 and 4 are passed over, as they are no door clicks: click 2 runs entry 2, the
    // closing, and click 3 entry 3. Any later click gets an empty step and does nothing.
    const Step step = door == 1 ? _actionArr[0] : door == 2 ? _actionArr[2] : door == 3 ? _actionArr[3] : Step{};
    if (step) step();
    // Counted after the step, so a listener to "finish open fridge" still reads openNum() as 1.
    ++_openNum;
}

void ItemFridge::holdInnerPieces() {
    // Both moulds are taken in the same pass, so the first one stands for all four pieces; going
    // on would add the listeners again.
    if (_innerMolds[0]) return;
    for (int k = 1; k <= 2; ++k) {
        auto mold = _item->childByNameAs<rt::Clip>("moldMc_" + std::to_string(k));
        auto arrow = _item->childByNameAs<rt::Clip>("arrowMc_" + std::to_string(k));
        // Stopped so that the mould stays on the frame a step gives it, and deaf until offer()
        // picks it.
        mold->stop();
        mold->setMouseChildren(false);
        mold->setMouseEnabled(false);
        mold->addEventListener(rt::events::CLICK, this, &ItemFridge::onInnerMoldClick);
        mold->addEventListener(rt::events::MOUSE_OVER, this, &ItemFridge::onInnerMoldOver);
        mold->addEventListener(rt::events::MOUSE_OUT, this, &ItemFridge::onInnerMoldOut);
        arrow->setMouseEnabled(false);
        arrow->setMouseChildren(false);
        _innerMolds[k - 1] = mold;
        _innerArrows[k - 1] = arrow;
    }
}

void ItemFridge::firstOpening() {
    PlaySounds::instance()->playSound(PlaySounds::SOUND_OPEN_FRIDGE);
    _item->stopAt("open");
    holdInnerPieces();
    // Both moulds start hidden; moldOneIn() and moldTwoIn() show them one at a time as they are
    // put in.
    for (auto& mold : _innerMolds) {
        mold->stopAt(1);
        mold->setVisible(false);
    }
    _isClick = false;
    hideStepArrow();
    for (auto& arrow : _innerArrows) arrow->setVisible(false);
    reportAction(CookingActionPudding::FINISH_OPEN_FRIDGE);
}

void ItemFridge::moldOneIn() {
    _item->stopAt("open");
    holdInnerPieces();
    _innerMolds[0]->stopAt(1);
    _innerMolds[0]->setVisible(true);
    _isClick = false;
}

void ItemFridge::closing() {
    PlaySounds::instance()->playSound(PlaySounds::SOUND_CLOSE_FRIDGE);
    // This step does not fetch the pieces itself, so the arrow may still be null.
    if (_innerArrows[1]) _innerArrows[1]->setVisible(false);
    _item->stopAt("close");
    hideStepArrow();
    reportAction(CookingActionPudding::FINISH_CLOSE_FRIDGE);
}

void ItemFridge::secondOpening() {
    PlaySounds::instance()->playSound(PlaySounds::SOUND_OPEN_FRIDGE);
    _item->stopAt("open");
    holdInnerPieces();
    _innerArrows[1]->setVisible(false);
    // Sets the frame but not the visibility: a mould whose "in" step was not run would stay hidden
    // here, even when offered.
    for (auto& mold : _innerMolds) mold->stopAt(2);
    hideStepArrow();
    offer(1);
    _isClick = false;
    reportAction(CookingActionPudding::FINISH_FROZEN);
}

// Unlike moldOneIn(), which leaves the door disarmed, this ends with startAction() to arm it for
// the next click.
void ItemFridge::moldTwoIn() {
    _item->stopAt("open");
    holdInnerPieces();
    _innerMolds[1]->stopAt(1);
    _innerMolds[1]->setVisible(true);
    startAction();
}

// Needs k to be 1 or 2 and the pieces held. It does not hide the other mould's arrow, so an
// earlier offer has to be withdrawn first.
void ItemFridge::offer(int k) {
    _offered = k;
    _innerArrows[k - 1]->setVisible(true);
    _item->setMouseChildren(true);
    // The clip's children were opened to the mouse as a whole, so each mould is set here: for k =
    // 2, mould 1 turns deaf and mould 2 listens.
    for (int i = 1; i <= 2; ++i) _innerMolds[i - 1]->setMouseEnabled(i == k);
}

void ItemFridge::withdraw() {
    // The arrow is found through _offered, so it is hidden before that goes back to 0; with
    // nothing offered the index would be -1.
    if (_offered != 0) _innerArrows[_offered - 1]->setVisible(false);
    for (auto& mold : _innerMolds) {
        mold->setMouseEnabled(false);
        mold->setHandCursor(false);
    }
    _item->setMouseChildren(false);
    _offered = 0;
}

void ItemFridge::onInnerMoldClick(rt::MouseEvent& event) {
    // Testing for 0 first keeps the index in range, and a click on the mould not on offer is
    // dropped.
    if (_offered == 0 || event.currentTarget() != _innerMolds[_offered - 1].get()) return;
    reportAction(CookingActionPudding::GET_MOLD);
    // A listener to "get mold" may destroy the fridge, which empties the mould slots that
    // withdraw() would use.
    if (isDestroyed()) return;
    withdraw();
    ++_pickPuddingNum;
    // The first pick makes the count 1 and offers mould 2; the second makes it 2 and shuts the
    // door with _offered at 0, so further mould clicks are dropped.
    if (_pickPuddingNum == 1) {
        offer(2);
        _innerMolds[0]->setVisible(false);
    } else {
        _innerArrows[1]->setVisible(false);
        _item->setMouseChildren(false);
        PlaySounds::instance()->playSound(PlaySounds::SOUND_CLOSE_FRIDGE);
        _isClick = false;
        _item->stopAt("close");
    }
}

void ItemFridge::onInnerMoldOver(rt::MouseEvent& event) {
    if (_offered != 0 && event.currentTarget() == _innerMolds[_offered - 1].get())
        _innerMolds[_offered - 1]->setHandCursor(true);
}

// Clears both cursors whichever mould was left.
void ItemFridge::onInnerMoldOut(rt::MouseEvent&) {
    for (auto& mold : _innerMolds)
        if (mold) mold->setHandCursor(false);
}

}  // namespace mirel::puddingItems::scene3
