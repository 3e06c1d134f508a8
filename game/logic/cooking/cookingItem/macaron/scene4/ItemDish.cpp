/*
 * Assembles two sandwiches on the plate by letting one shell at a time answer the mouse, its index
 * held in _currMacaron. Bottom shells are 0 and 1, their covers 2 and 3. The order is 0, 1 for the
 * cream, then 2, 0, 3, 1 for taking up each cover and laying it on its bottom. A bottom shell's
 * click means cream or cover depending on _isFinishAddCream. Each step passes the turn on through
 * answer(), which also moves the arrow, before reporting its end.
 */
#include "game/logic/cooking/cookingItem/macaron/scene4/ItemDish.h"

#include <cstddef>
#include <string>

#include "game/data/CookingActionMacaron.h"
#include "game/ui/components/PlaySounds.h"
#include "runtime/display/Container.h"
#include "runtime/tween/Tweens.h"

namespace mirel::macaron::scene4 {

namespace {
// The order matters: bottoms first, then covers, so that the cover of shell n is always n + 2.
constexpr const char* SHELL_NAMES[] = {"macaronMc_1", "macaronMc_2", "macaronUpMc_1", "macaronUpMc_2"};
constexpr double CREAM_SECONDS = 1.0;
}  // namespace

void ItemDish::init() {
    AbstractCookingItem::init();
    for (int index = 0; index < SHELL_NUM; ++index) {
        auto shell = _item->childByNameAs<rt::Clip>(SHELL_NAMES[index]);
        // Bottom shells start on frame 1, covers on frame 2.
        shell->stopAt(index < 2 ? 1 : 2);
        shell->setMouseChildren(false);
        shell->addEventListener(rt::events::CLICK, this, &ItemDish::onMacaronClick);
        shell->addEventListener(rt::events::MOUSE_OVER, this, &ItemDish::onMacaronOver);
        shell->addEventListener(rt::events::MOUSE_OUT, this, &ItemDish::onMacaronOut);
        _macaronArr.push_back(shell);
        auto arrow = _item->childByNameAs<rt::InteractiveObject>("step" + std::to_string(index + 1));
        if (arrow) {
            arrow->setVisible(false);
            arrow->setMouseEnabled(false);
            if (auto box = std::dynamic_pointer_cast<rt::Container>(arrow)) box->setMouseChildren(false);
        }
        // Stored even when null, so that arrow and shell indexes stay in step; showArrow() skips
        // the gaps.
        _arrowArr.push_back(arrow);
    }
}

void ItemDish::destroy() {
    for (const auto& shell : _macaronArr) {
        shell->removeEventListener(rt::events::CLICK, this, &ItemDish::onMacaronClick);
        shell->removeEventListener(rt::events::MOUSE_OVER, this, &ItemDish::onMacaronOver);
        shell->removeEventListener(rt::events::MOUSE_OUT, this, &ItemDish::onMacaronOut);
        // A cover may still be following the pointer when the scene closes.
        shell->stopDrag();
    }
    _macaronArr.clear();
    _arrowArr.clear();
    AbstractCookingItem::destroy();
}

void ItemDish::showArrow(int index) {
    for (int k = 0; k < static_cast<int>(_arrowArr.size()); ++k)
        if (const auto& arrow = _arrowArr[static_cast<std::size_t>(k)]) arrow->setVisible(k == index);
}

// No arrow has index -1, so all of them are hidden.
void ItemDish::hideArrow() { showArrow(-1); }

void ItemDish::initActionArr() {
    AbstractCookingItem::initActionArr();
    _actionArr.push_back([this] { start(); });
}

void ItemDish::start() {
    _item->setMouseChildren(true);
    answer(0);
}

// The answering shell moves on, under its arrow; the one that stops answering
// drops the hand cursor it may show.
void ItemDish::answer(int index) {
    // After the last cover _currMacaron is 4, which names no shell, so the range is checked before
    // the array is read.
    if (_currMacaron >= 0 && _currMacaron < SHELL_NUM)
        _macaronArr[static_cast<std::size_t>(_currMacaron)]->setHandCursor(false);
    _currMacaron = index;
    showArrow(index);
}

void ItemDish::addCream(int index) {
    hideArrow();
    reportAction(CookingActionMacaron::START_CREAM_ACTION);
    // A listener may have destroyed the dish during the report, which leaves _macaronArr empty.
    if (isDestroyed()) return;
    const auto& shell = _macaronArr[static_cast<std::size_t>(index)];
    rt::cancelTweens(shell);
    shell->stopAt("1start");
    // The shell goes on answering while its cream runs, so another click starts the animation
    // over. Each start takes a new number, and a callback holding an older one does nothing.
    const unsigned run = ++_creamRun;
    auto weak = weakSelf<ItemDish>();
    rt::Tweens::instance().to(shell, CREAM_SECONDS, {},
                              {.ease = rt::Ease::Linear, .toFrame = "1end", .onComplete = [weak, run, index] {
                                   // The tween holds only a weak reference, so it neither keeps
                                   // the dish alive nor touches it once destroyed.
                                   auto dish = weak.lock();
                                   if (!dish || dish->isDestroyed() || run != dish->_creamRun) return;
                                   if (dish->_currMacaron != index) return;
                                   // After shell 0 the turn goes to shell 1; after shell 1 it goes
                                   // to 2, the first cover, and the cream stage is over.
                                   dish->answer(index + 1);
                                   if (dish->_currMacaron == 2) dish->_isFinishAddCream = true;
                                   dish->reportAction(CookingActionMacaron::FINISH_ADD_CREAM);
                               }});
}

void ItemDish::pickCover(int index) {
    PlaySounds::instance()->playSound(PlaySounds::SOUND_PICK_ITEM);
    const auto& cover = _macaronArr[static_cast<std::size_t>(index)];
    cover->setHandCursor(false);
    cover->setPosition(_item->mouseX() + OFFSET_X, _item->mouseY() + OFFSET_Y);
    // The carried cover lies under the pointer, so it must be deaf for the next click to reach the
    // bottom shell.
    cover->setMouseEnabled(false);
    cover->setMouseChildren(false);
    // Raised to the last index, to be drawn over the other shells while carried.
    _item->setChildIndex(cover, _item->numChildren() - 1);
    cover->startDrag();
    // Cover 2 belongs on shell 0 and cover 3 on shell 1.
    answer(index - 2);
    reportAction(CookingActionMacaron::FINISH_PICK_COVER);
}

void ItemDish::addCover(int index) {
    PlaySounds::instance()->playSound(PlaySounds::SOUND_PUT_ITEM);
    // With shell 0 covered the turn goes to the second cover; with shell 1 covered it goes to 4,
    // which no shell has, so clicks end here.
    answer(index == 0 ? 3 : 4);
    _macaronArr[static_cast<std::size_t>(index)]->stopAt("2start");
    const auto& cover = _macaronArr[static_cast<std::size_t>(index + 2)];
    cover->stopDrag();
    // The cover is hidden, not laid down: the bottom shell's own "2start" frame stands in its
    // place.
    cover->setVisible(false);
    // Set before the report, so a listener can already see that the last cover is on.
    if (index == 1) _isfinishMacaron = true;
    reportAction(CookingActionMacaron::FINISH_ADD_COVER);
}

int ItemDish::indexOf(const rt::MouseEvent& event) const {
    for (int k = 0; k < static_cast<int>(_macaronArr.size()); ++k)
        if (event.currentTarget() == _macaronArr[static_cast<std::size_t>(k)].get()) return k;
    return -1;
}

void ItemDish::onMacaronClick(rt::MouseEvent& event) {
    const int index = indexOf(event);
    // Clicks on a shell out of turn are dropped here, which is what keeps the order.
    if (index < 0 || index != _currMacaron) return;
    if (index >= 2) pickCover(index);
    else if (_isFinishAddCream) addCover(index);
    else addCream(index);
}

void ItemDish::onMacaronOver(rt::MouseEvent& event) {
    const int index = indexOf(event);
    if (index >= 0 && index == _currMacaron) _macaronArr[static_cast<std::size_t>(index)]->setHandCursor(true);
}

void ItemDish::onMacaronOut(rt::MouseEvent& event) {
    const int index = indexOf(event);
    if (index >= 0 && index == _currMacaron) _macaronArr[static_cast<std::size_t>(index)]->setHandCursor(false);
}

}  // namespace mirel::macaron::scene4
