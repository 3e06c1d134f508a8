#pragma once
// Drives the naughty game's two bars every tick and ties them to the mouse,
// the sounds, the music and the boost: a press holds both bars and shakes the
// mischief bar to "music_startQuiz"; a release lets go; a full energy bar
// doubles the mischief bar's step ("sound_boost", looping) until the next
// release.
#include <memory>

#include "game/IDestroyable.h"
#include "game/IUpdate.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Container.h"

namespace mirel {

class EnergyShadow;
class EventGame;
class LoadBar;

class GameManager : public rt::EventDispatcher, public IDestroyable, public IUpdate {
public:
    // The loop count of the boost sound: the largest whole number.
    static constexpr int BOOST_LOOPS = 2147483647;

    GameManager(std::shared_ptr<rt::Container> mc, std::shared_ptr<LoadBar> loadBar,
                std::shared_ptr<EnergyShadow> energyShadow);
    void init() override;

    // The mischief bar with its clock, then the energy bar.
    void updateGame() override;
    void pauseGame() override;
    void continueGame() override;
    void startQuiz();
    void finishQuiz();
    // Every ending: finished, the boost and start sounds stop, both bars stop for good.
    void stopProcess();
    void destroy() override;

    [[nodiscard]] bool isFinish() const { return _isFinish; }

private:
    void onEnterBoostHandler(EventGame& event);
    void onExitBoostHandler(EventGame& event);

    std::shared_ptr<rt::Container> _mc;
    std::shared_ptr<LoadBar> _loadBar;
    std::shared_ptr<EnergyShadow> _energyShadow;
    bool _isFinish = false;
};

}  // namespace mirel
