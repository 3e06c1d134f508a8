#pragma once
// Turns the cook's behaviour into the cook's animations and applies the catch
// rules. While the mischief is under way (isCatch) the rascal is seen when
// the cook starts cooking, when a mischief starts while the cook cooks,
// thinks or is in the fast cue (GameLogicManager asks), and on every tick of a
// turn-back's catch window: from the turn-back's 31st tick (more than the
// grace of 30 counted, the tick it began in being the first) to the end of
// its animation. The turn-back count runs on while the game is paused.
#include <memory>

#include "game/IDestroyable.h"
#include "game/IUpdate.h"
#include "runtime/core/EventDispatcher.h"

namespace mirel {

class Cook;
class CookAIAction;
class EventCharacter;
class EventCookAction;

class CookController : public rt::EventDispatcher, public IDestroyable, public IUpdate {
public:
    CookController(std::shared_ptr<Cook> cook, std::shared_ptr<CookAIAction> ai);
    // Listens to the behaviour and the cook, then starts the behaviour cooking.
    void init() override;

    // The behaviour's tick, the cook's, then the turn-back watch.
    void updateGame() override;
    void pauseGame() override;
    void continueGame() override;
    // false: the behaviour moves on at its next tick; true: the fast cue, the
    // cook surprised at once.
    void nextAction(bool isFastCue);
    // The catch test: with the mischief under way (and catching not switched
    // off) the cook plays "cought", the behaviour ends and "catch" goes out.
    void cought();
    void gameWin();
    void isCatch(bool value) { _isCatch = value; }
    void destroy() override;

    [[nodiscard]] bool isCatch() const { return _isCatch; }
    [[nodiscard]] bool isCatchWindow() const { return _isCatchWindow; }
    [[nodiscard]] bool isBackCounting() const { return _isBackCounting; }
    [[nodiscard]] int backCount() const { return _backCount; }

    // Ticks of a turn-back before its catch window opens (1 s).
    static int catchGrace();

private:
    void onStartCookingHandler(EventCookAction& event);
    void onStartThinkHandler(EventCookAction& event);
    void onStartThinkActionHandler(EventCookAction& event);
    void onStartBackHandler(EventCookAction& event);
    void onCookFinishHandler(EventCharacter& event);

    std::shared_ptr<Cook> _cook;
    std::shared_ptr<CookAIAction> _ai;
    bool _isCatch = false;
    bool _isNoCatch = false;
    bool _isCatchWindow = false;
    bool _isBackCounting = false;
    int _backCount = 0;
};

}  // namespace mirel
