/*
 * Plays a labelled animation for each action and remembers the action, so that nextAction can
 * replay a finished one. Starts go through play, which stores the action before the clip jumps to
 * its label.
 */
#include "game/logic/game/Cook.h"

#include "game/logic/game/RandomDraw.h"

namespace mirel {

const std::string Cook::COOKING_LABELS[5] = {"cue", "cue whistle", "add cream", "add cream whistle", "add sugar"};

void Cook::play(const std::string& action, const std::string& label) {
    _currAction = action;
    playAnimation(label);
}

// The draw counts from 1, the table from 0.
void Cook::cooking() { play(COOKING, COOKING_LABELS[draw::variant(5) - 1]); }

void Cook::think(int item) {
    _thinkItem = item;
    play(THINKING, "think");
    // The action and the item are recorded even without a clip; only the bubble needs one.
    if (!_mc) return;
    if (auto bubble = _mc->childByNameAs<rt::Clip>("thinkMc")) bubble->stopAt(item);
}

void Cook::makePhone() { play(MAKE_PHONE, "makePhone_" + std::to_string(draw::variant(PHONE_VARIANTS))); }

void Cook::readMagazines() { play(MAGAZINES, "lookMagazines_" + std::to_string(draw::variant(MAGAZINE_VARIANTS))); }

void Cook::drinkCoffee() { play(COFFEE, "drinkCoffee_" + std::to_string(draw::variant(COFFEE_VARIANTS))); }

void Cook::nextAction() {
    // The turn-backs and the finish have no branch here, so after them the call changes nothing.
    if (_currAction == COOKING) cooking();
    else if (_currAction == MAKE_PHONE) makePhone();
    else if (_currAction == MAGAZINES) readMagazines();
    else if (_currAction == COFFEE) drinkCoffee();
    else if (_currAction == THINKING) think(_thinkItem);
    else if (_currAction == FAST_CUE) fastCue();
}

void Cook::stop() {
    if (_mc) _mc->stop();
}

void Cook::pauseGame() {
    AbstractCharacter::pauseGame();
    stop();
}

void Cook::continueGame() {
    AbstractCharacter::continueGame();
    if (_mc && _isStart) _mc->play();
}

}  // namespace mirel
