#pragma once
// The cook's side of the naughty game: the behaviour, the cook's and the
// rascal's controllers and the smoke, tied to the start and the end of the
// mischief. "catch" and "next action" of the cook's controller are passed on
// to the screen.
#include <memory>

#include "game/IDestroyable.h"
#include "game/IUpdate.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Clip.h"

namespace mirel {

class Cook;
class CookAIAction;
class CookController;
class EventCookAction;
class EventGame;
class Rascal;
class RascalController;

class GameLogicManager : public rt::EventDispatcher, public IDestroyable, public IUpdate {
public:
    GameLogicManager(std::shared_ptr<Rascal> rascal, std::shared_ptr<Cook> cook, std::shared_ptr<rt::Clip> smokeMc);
    // The cook starts cooking, the rascal its normal loop, the smoke hides.
    void init() override;

    void updateGame() override;
    void pauseGame() override;
    void continueGame() override;
    // The mischief starts: seen at once when the cook cooks, thinks or is in the fast cue.
    void startQuiz();
    void finishQuiz();
    void checkCatch();
    void cookNextAction(bool isFastCue);
    // A win or the time over: both characters play their winning end.
    void gameWin();
    void isProcessSuper(bool value);
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<CookAIAction>& cookAI() const { return _cookAI; }
    [[nodiscard]] const std::shared_ptr<CookController>& cookController() const { return _cookController; }

private:
    void onCatchHandler(EventGame& event);
    void onNextActionHandler(EventCookAction& event);
    void showSmoke(bool visible);

    std::shared_ptr<Rascal> _rascal;
    std::shared_ptr<Cook> _cook;
    std::shared_ptr<rt::Clip> _smokeMc;
    std::shared_ptr<CookAIAction> _cookAI;
    std::shared_ptr<CookController> _cookController;
    std::shared_ptr<RascalController> _rascalController;
};

}  // namespace mirel
