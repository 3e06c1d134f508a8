/*
 * Plays the rascal's labelled animations and remembers the current action, from which nextAction()
 * picks the loop to play again.
 */
#include "game/logic/game/Rascal.h"

#include "runtime/core/Random.h"

namespace mirel {

void Rascal::init() {
    AbstractCharacter::init();
    if (_mc) _mc->stopAt(1);
}

void Rascal::play(const std::string& action, const std::string& label) {
    _currAction = action;
    playAnimation(label);
}

// A draw of 0.7 gives 1.4 and adds cream; 0.5 gives exactly 1 and adds sugar.
void Rascal::quiz() { play(QUIZ, rt::random() * 2 > 1 ? "add cream" : "add sugar"); }

void Rascal::nextAction() {
    if (_currAction == NORMAL) normal();
    else if (_currAction == QUIZ) quiz();
}

void Rascal::stopAction() {
    if (_mc) _mc->stop();
}

void Rascal::pauseGame() {
    AbstractCharacter::pauseGame();
    stopAction();
}

void Rascal::continueGame() {
    AbstractCharacter::continueGame();
    normal();
}

}  // namespace mirel
