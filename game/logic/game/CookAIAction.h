#pragma once
// What the cook of the naughty game does next and for how long, drawn at
// random: cooking, thinking of something, a distraction (phoning, magazines,
// coffee), a turn-back at the end of a distraction, and the fast cue. A timed
// state machine stepped once a tick; each new state goes out as an
// EventCookAction, which the cook's controller turns into animations.
//
// Timed states last play time × 30 ticks. The turn-backs and the fast cue have
// no timer of their own: they end on finishCurrAction(), taken by the next
// tick that is not paused. Once isFinishGame is set, nothing moves on.
#include <string>

#include "game/IDestroyable.h"
#include "game/IUpdate.h"
#include "runtime/core/EventDispatcher.h"

namespace mirel {

class CookAIAction : public rt::EventDispatcher, public IDestroyable, public IUpdate {
public:
    static inline const std::string COOKING = "cooking";
    static inline const std::string THINKING = "thinking";
    static inline const std::string THINKING_ACTION = "thinking action";
    static inline const std::string HALF_BACK = "half back";
    static inline const std::string BACK = "back";
    static inline const std::string FAST_CUE = "fast cue";

    CookAIAction() = default;

    // Enters cooking with a drawn time and sends "start cooking".
    void startCooking();
    // The count rises unless paused; at the end of a timed state, or when
    // finishCurrAction() asked for it, the transition is taken.
    void updateGame() override;
    void pauseGame() override { _isPause = true; }
    void continueGame() override { _isPause = false; }
    // The transition out of the current state.
    void nextAction();
    // Asks for the transition on the next tick that is not paused.
    void finishCurrAction() { _isFinishAction = true; }
    // The fast cue at once; it ends on finishCurrAction(), into cooking.
    void fastCue() { _currAction = FAST_CUE; }
    void destroy() override { rt::EventDispatcher::destroy(); }

    void isProcessSuper(bool value) { _isProcessSuper = value; }
    [[nodiscard]] bool isProcessSuper() const { return _isProcessSuper; }
    void isFinishGame(bool value) { _isFinishGame = value; }
    [[nodiscard]] bool isFinishGame() const { return _isFinishGame; }
    [[nodiscard]] const std::string& currAction() const { return _currAction; }
    // 1 phone, 2 magazines, 3 coffee: the item of the last thinking.
    [[nodiscard]] int thinkAction() const { return _thinkAction; }
    // The current timed state's length in seconds, and the ticks counted in it.
    [[nodiscard]] double playTime() const { return _playTime; }
    [[nodiscard]] int tickCount() const { return _count; }

    // The tables, each read from one draw: cooking 0–99, items 0–99, thinking
    // 0–79, distraction 0–99 (0: none) by the super zone.
    [[nodiscard]] static double cookingTime(int drawn);
    [[nodiscard]] static int thinkItem(int drawn);
    [[nodiscard]] static double thinkingTime(int drawn);
    [[nodiscard]] static double distractionTime(int drawn, bool isProcessSuper);

private:
    void startThink();
    void afterThink();
    void turnBack();
    void afterTrueBack();
    void afterHalfBack();
    void startThinkAction(double time);
    void send(const std::string& type, bool isTrueBack = true);

    std::string _currAction;
    double _playTime = 0;
    int _count = 0;
    int _thinkAction = 0;
    bool _isPause = false;
    bool _isFinishGame = false;
    bool _isProcessSuper = false;
    bool _isFinishAction = false;
};

}  // namespace mirel
