/*
 * Passes presses, ticks and boost events between the two bars and the sounds. startQuiz() and
 * finishQuiz() set the held state on both bars, and updateGame() then moves them. A boost event
 * raised by the energy bar comes back through the handlers here and changes the other bar's speed
 * and look. After stopProcess(), presses, releases and boost events are ignored.
 */
#include "game/ui/components/GameManager.h"

#include "game/events/EventGame.h"
#include "game/ui/components/EnergyShadow.h"
#include "game/ui/components/LoadBar.h"
#include "game/ui/components/PlaySounds.h"

namespace mirel {

GameManager::GameManager(std::shared_ptr<rt::Container> mc, std::shared_ptr<LoadBar> loadBar,
                         std::shared_ptr<EnergyShadow> energyShadow)
    : _mc(std::move(mc)), _loadBar(std::move(loadBar)), _energyShadow(std::move(energyShadow)) {}

void GameManager::init() {
    rt::EventDispatcher::init();
    // Both bars must be given: they are used unchecked here and in the calls below until
    // destroy().
    _energyShadow->addEventListener(EventGame::ENTER_BOOST, this, &GameManager::onEnterBoostHandler);
    _energyShadow->addEventListener(EventGame::EXIT_BOOST, this, &GameManager::onExitBoostHandler);
}

void GameManager::updateGame() {
    // "time over" from the mischief bar's clock ends the screen, and this
    // manager with it, inside the first call: nothing after it may run.
    const auto keep = self();
    // destroy() resets the members, so the local copy holds the bar through its own update.
    if (auto bar = _loadBar) bar->updateGame();
    if (isDestroyed()) return;
    if (auto energy = _energyShadow) energy->updateGame();
}

void GameManager::pauseGame() {
    _loadBar->pauseGame();
    _energyShadow->pauseGame();
}

void GameManager::continueGame() {
    _loadBar->continueGame();
    _energyShadow->continueGame();
}

void GameManager::startQuiz() {
    if (_isFinish) return;
    PlaySounds::instance()->playSound(PlaySounds::SOUND_START_QUIZ);
    PlaySounds::instance()->playMusic(PlaySounds::MUSIC_START_QUIZ);
    _loadBar->isMouseDown(true);
    _energyShadow->isMouseDown(true);
    _loadBar->shake();
}

void GameManager::finishQuiz() {
    if (_isFinish) return;
    PlaySounds::instance()->pauseSound(PlaySounds::SOUND_START_QUIZ);
    PlaySounds::instance()->playMusic(PlaySounds::MUSIC_MAKE_TROUBLE);
    _loadBar->isMouseDown(false);
    _energyShadow->isMouseDown(false);
    // Puts the normal look back at once, even during a boost; the speed waits for the energy bar's
    // next tick, which sends EXIT_BOOST.
    _loadBar->stopShake();
}

void GameManager::onEnterBoostHandler(EventGame&) {
    if (_isFinish) return;
    PlaySounds::instance()->pauseSound(PlaySounds::SOUND_START_QUIZ);
    PlaySounds::instance()->playSound(PlaySounds::SOUND_BOOST, BOOST_LOOPS);
    _loadBar->speedUp();
    _loadBar->changeBarMode(false);
}

void GameManager::onExitBoostHandler(EventGame&) {
    if (_isFinish) return;
    PlaySounds::instance()->pauseSound(PlaySounds::SOUND_BOOST);
    _loadBar->slowDown();
    _loadBar->changeBarMode(true);
}

void GameManager::stopProcess() {
    _isFinish = true;
    PlaySounds::instance()->pauseSound(PlaySounds::SOUND_START_QUIZ);
    // The exit handler does nothing once _isFinish is set, so a boost loop still running has to be
    // stopped here.
    PlaySounds::instance()->pauseSound(PlaySounds::SOUND_BOOST);
    _loadBar->stopProcess();
    _energyShadow->stopProcess();
}

void GameManager::destroy() {
    if (isDestroyed()) return;
    if (_energyShadow) {
        // Must come before the reset below: the bar may outlive this manager, and afterwards there
        // is no pointer left to unsubscribe through.
        _energyShadow->removeEventListener(EventGame::ENTER_BOOST, this, &GameManager::onEnterBoostHandler);
        _energyShadow->removeEventListener(EventGame::EXIT_BOOST, this, &GameManager::onExitBoostHandler);
    }
    _mc.reset();
    _loadBar.reset();
    _energyShadow.reset();
    rt::EventDispatcher::destroy();
}

}  // namespace mirel
