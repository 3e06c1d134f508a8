/*
 * Runs the piping station as a chain of clicks in which each piece arms the next: the empty bag
 * fills, the filled bag is taken up, and the sheet is piped on until _finishNum reaches _totalNum.
 * Three flags say which piece answers, and onPieceClick() sends each accepted click to the step
 * table. Filling and piping arm the next piece only when their animation ends, so clicks made
 * meanwhile are ignored.
 */
#include "game/logic/cooking/cookingItem/macaron/scene2/ItemDecoratingBag.h"

#include <cstddef>
#include <string>

#include "game/data/CookingActionMacaron.h"
#include "game/ui/components/PlaySounds.h"

namespace mirel::macaron::scene2 {

namespace {
constexpr double FILL_SECONDS = 1.0;
constexpr double PIPE_SECONDS = 1.0;
// The first piping step in the table.
constexpr int FIRST_PIPE_STEP = 2;

// Neither it nor anything inside it takes the mouse.
void makeDeaf(const std::shared_ptr<rt::DisplayObject>& piece) {
    // Two separate switches: the first deafens the piece itself, the second whatever lies inside
    // it, and a plain display object has neither.
    if (auto target = std::dynamic_pointer_cast<rt::InteractiveObject>(piece)) target->setMouseEnabled(false);
    if (auto box = std::dynamic_pointer_cast<rt::Container>(piece)) box->setMouseChildren(false);
}
}  // namespace

void ItemDecoratingBag::init() {
    AbstractCookingItem::init();
    _openBoxMc = _item->childByNameAs<rt::Clip>("openBoxMc");
    _boxMc = _item->childByNameAs<rt::Clip>("boxMc");
    _dishMc = _item->childByNameAs<rt::Clip>("dishMc");
    for (const auto& piece : {_openBoxMc, _boxMc, _dishMc}) {
        piece->addEventListener(rt::events::CLICK, this, &ItemDecoratingBag::onPieceClick);
        piece->addEventListener(rt::events::MOUSE_OVER, this, &ItemDecoratingBag::onPieceOver);
        piece->addEventListener(rt::events::MOUSE_OUT, this, &ItemDecoratingBag::onPieceOut);
    }
    // The filled bag stays out of sight until fill() has ended.
    _boxMc->setVisible(false);
    for (int n = 1; n <= _totalNum; ++n) {
        // The art must hold every mark from "m1" on. They are stored from index 0, so "m1" is
        // mark(0), the first shell's.
        auto mark = _item->childByName("m" + std::to_string(n));
        mark->setVisible(false);
        makeDeaf(mark);
        _modelArr.push_back(mark);
    }
    for (const char* name : {"rotationIcon_1", "rotationIcon_2"}) {
        auto icon = _item->childByName(name);
        // Unlike the marks, the icons may be missing from the art.
        if (!icon) continue;
        icon->setVisible(false);
        makeDeaf(icon);
    }
}

void ItemDecoratingBag::destroy() {
    _modelArr.clear();
    for (const auto& piece : {_openBoxMc, _boxMc, _dishMc}) {
        if (!piece) continue;
        piece->removeEventListener(rt::events::CLICK, this, &ItemDecoratingBag::onPieceClick);
        piece->removeEventListener(rt::events::MOUSE_OVER, this, &ItemDecoratingBag::onPieceOver);
        piece->removeEventListener(rt::events::MOUSE_OUT, this, &ItemDecoratingBag::onPieceOut);
    }
    // Ends the follow if the scene closes while the bag is being carried; this must come before
    // _boxMc is let go.
    if (_boxMc) _boxMc->stopDrag();
    _openBoxMc.reset();
    _boxMc.reset();
    _dishMc.reset();
    AbstractCookingItem::destroy();
}

void ItemDecoratingBag::startAction() {
    showStepArrow();
    _item->setMouseChildren(true);
    _isClickOpenBox = true;
}

void ItemDecoratingBag::initActionArr() {
    AbstractCookingItem::initActionArr();
    _actionArr.push_back([this] { fill(); });
    _actionArr.push_back([this] { takeUp(); });
    // One entry for each shell, all running the same pipe(), which works out its labels from
    // _finishNum. With four shells they take indexes 2 to 5.
    for (int shell = 0; shell < _totalNum; ++shell) _actionArr.push_back([this] { pipe(); });
}

void ItemDecoratingBag::fill() {
    PlaySounds::instance()->playSound(PlaySounds::SOUND_ADD_SLURRY);
    hideStepArrow();
    playTimedAction("1start", "1end", FILL_SECONDS, [this] {
        // Armed only here, at the end of the filling, and before the report, so a listener finds
        // the bag ready to be taken.
        _isClickBox = true;
        _boxMc->setVisible(true);
        reportAction(CookingActionMacaron::FINISH_ADD_MIXTURE);
    });
}

void ItemDecoratingBag::takeUp() {
    PlaySounds::instance()->playSound(PlaySounds::SOUND_PICK_ITEM);
    _isClickBox = false;
    // Dropped by hand, because onPieceOut() ignores a piece that is no longer armed and would
    // leave the cursor as it was.
    _boxMc->setHandCursor(false);
    _boxMc->setMouseEnabled(false);
    // Nothing inside the carried bag may take the click meant for the sheet.
    _boxMc->setMouseChildren(false);
    _item->stopAt("2start");
    // Placed before the drag starts, so that the bag is carried from this offset: with the pointer
    // at (200, 300) its origin goes to (170, 150).
    _boxMc->setPosition(_item->mouseX() + BAG_OFFSET_X, _item->mouseY() + BAG_OFFSET_Y);
    _boxMc->startDrag();
    _isClickDish = true;
    reportAction(CookingActionMacaron::FINISH_PICK_BAG);
    if (!_item) return;  // the report ended the scene
    makeDeaf(_item->childByName("arrowMc"));
    if (auto first = mark(0)) first->setVisible(true);
}

void ItemDecoratingBag::pipe() {
    PlaySounds::instance()->playSound(PlaySounds::SOUND_ADD_SAUCE);
    // Labels run one ahead of the table indexes: with no shell done this gives 0 + 2 + 1 = 3, so
    // "3start"; with three done it gives "6start".
    const std::string number = std::to_string(_finishNum + FIRST_PIPE_STEP + 1);
    playTimedAction(number + "start", number + "end", PIPE_SECONDS, [this] { onPipeDone(); });
}

void ItemDecoratingBag::onPipeDone() {
    // _finishNum still counts the shells before this one, so with four to pipe the last is the one
    // that finds it at 3.
    const bool last = _finishNum + 1 >= _totalNum;
    if (!last) _isClickDish = true;
    if (auto current = mark(_finishNum)) current->setVisible(false);
    // The bag was hidden by the click on the sheet; after the last shell it is left so, and only
    // its follow is ended.
    if (last) {
        _boxMc->stopDrag();
    } else {
        _boxMc->setVisible(true);
        if (auto next = mark(_finishNum + 1)) next->setVisible(true);
    }
    // Raised after both marks are looked up, which need the old count, and before the report, so a
    // listener reading finishNum() gets 1 after the first shell.
    ++_finishNum;
    reportAction(CookingActionMacaron::FINISH_POURING);
}

void ItemDecoratingBag::onPieceClick(rt::MouseEvent& event) {
    const rt::EventDispatcher* piece = event.currentTarget();
    if (!isArmed(piece)) return;
    if (piece == _openBoxMc.get()) {
        _isClickOpenBox = false;
        reportAction(CookingActionMacaron::FINISH_CLICK_OPEN_BAG);
        // The report may have led to destroy(), after which there is no clip to fill.
        if (!_item) return;
        const Step step = _actionArr[0];
        step();
    } else if (piece == _boxMc.get()) {
        const Step step = _actionArr[1];
        step();
    } else if (piece == _dishMc.get()) {
        // Disarmed until onPipeDone(), so one shell cannot be piped twice.
        _isClickDish = false;
        _boxMc->setVisible(false);
        // The shells done pick the step: the third click finds _finishNum at 2 and runs entry 4.
        const Step step = _actionArr[static_cast<std::size_t>(FIRST_PIPE_STEP + _finishNum)];
        step();
    }
}

void ItemDecoratingBag::onPieceOver(rt::MouseEvent& event) {
    if (!isArmed(event.currentTarget())) return;
    if (auto* piece = dynamic_cast<rt::InteractiveObject*>(event.currentTarget())) piece->setHandCursor(true);
}

void ItemDecoratingBag::onPieceOut(rt::MouseEvent& event) {
    if (!isArmed(event.currentTarget())) return;
    if (auto* piece = dynamic_cast<rt::InteractiveObject*>(event.currentTarget())) piece->setHandCursor(false);
}

bool ItemDecoratingBag::isArmed(const rt::EventDispatcher* piece) const {
    if (!piece) return false;
    if (piece == _openBoxMc.get()) return _isClickOpenBox;
    if (piece == _boxMc.get()) return _isClickBox;
    if (piece == _dishMc.get()) return _isClickDish;
    return false;
}

std::shared_ptr<rt::DisplayObject> ItemDecoratingBag::mark(int shell) const {
    // Past the last shell there is no mark, so callers test the result for null.
    if (shell < 0 || shell >= static_cast<int>(_modelArr.size())) return nullptr;
    return _modelArr[static_cast<std::size_t>(shell)];
}

}  // namespace mirel::macaron::scene2
