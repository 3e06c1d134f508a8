/*
 * Runs a progress bar and a countdown from one tick. updateGame() moves the bar forward while held
 * and back otherwise, reports crossings of SUPER_RATIO and a full bar, then advances the clock.
 * The fill is kept in _rememberedFrame, because a change of mode moves the art to another label
 * and the bar is looked up anew. Listeners may destroy this object during an event, so the steps
 * after one check isDestroyed().
 */
#include "game/ui/components/LoadBar.h"

#include <algorithm>

#include "game/MyGamesettings.h"
#include "game/Root.h"
#include "game/events/EventCookAction.h"
#include "game/events/EventGame.h"
#include "runtime/display/TextField.h"

namespace mirel {

namespace {

constexpr int FAST_CUE_BACK_INTERVAL = LoadBar::BACK_INTERVAL / 3;  // 13

[[nodiscard]] int foodIndex(int food) { return std::clamp(food, 1, 6) - 1; }

}  // namespace

// Index 4 is food 5, which gets 100 seconds; the others get 90.
int LoadBar::totalTimeOf(int food) { return foodIndex(food) == 4 ? 100 : 90; }

// Integer division pairs the foods: 1 and 2 give 1, 3 and 4 give 2, 5 and 6 give 3.
int LoadBar::difficultyOf(int food) { return foodIndex(food) / 2 + 1; }

// 100 seconds gives "1:40" and 65 gives "1:05".
std::string LoadBar::clockText(int seconds) {
    const int s = seconds % 60;
    return std::to_string(seconds / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

LoadBar::LoadBar(std::shared_ptr<rt::Clip> mc) : _mc(std::move(mc)) {}

void LoadBar::init() {
    AbstractLoadBar::init();
    _totalTime = totalTimeOf(MyGamesettings::CookingType);
    _difficulty = difficultyOf(MyGamesettings::CookingType);
    MyGamesettings::GameDifficult = _difficulty;
    // Needs _difficulty set for the label, and finds the _barMc used below.
    showLabel(NORMAL);
    _forwardStep = NORMAL_STEP;
    _forwardInterval = 2;
    _backwardInterval = BACK_INTERVAL;
    _backwardStep = BACK_STEP;
    if (_barMc) _barMc->stopAt(1);
    if (auto timeMc = _mc->childByNameAs<rt::Clip>("timeMc")) timeMc->stop();
}

void LoadBar::showLabel(const std::string& mode) {
    _mode = mode;
    std::string label = "LV" + std::to_string(_difficulty);
    if (mode == SUPER) label += " super";
    _mc->stopAt(label);
    _barMc = _mc->childByNameAs<rt::Clip>("prossBar");
    if (_barMc) _barMc->stopAt(_rememberedFrame);
    // stopAt() halts the clip, so a shake in progress has to be started again.
    if (_isShake) _mc->play();
}

void LoadBar::shake() {
    _isShake = true;
    if (_mc) _mc->play();
}

void LoadBar::stopShake() {
    _isShake = false;
    if (_mc) showLabel(NORMAL);
}

void LoadBar::changeBarMode(bool isNormal) {
    if (_mc) showLabel(isNormal ? NORMAL : SUPER);
}

double LoadBar::fillRatio() const {
    if (!_barMc || _barMc->totalFrames() == 0) return 0;
    return static_cast<double>(_barMc->currentFrame()) / _barMc->totalFrames();
}

void LoadBar::updateGame() {
    if (_isPause || _isStop || !_barMc) return;
    // The screen may be destroyed inside this tick ("time over"): held to its end.
    const auto keep = self();
    if (_isMouseDown) {
        if (forward()) _rememberedFrame = _barMc->currentFrame();
        testProcessSuper();
        if (isDestroyed()) return;
        // Sent before the clock moves, so a win on the last tick of the time goes out ahead of
        // TIME_OVER.
        if (_barMc->currentFrame() == _barMc->totalFrames()) send(EventGame::GAME_WIN);
    } else {
        _backwardInterval = _isFastCue ? FAST_CUE_BACK_INTERVAL : BACK_INTERVAL;
        if (backward()) _rememberedFrame = _barMc->currentFrame();
        testProcessSuper();
    }
    if (isDestroyed()) return;
    clockStep();
    if (isDestroyed() || !_barMc) return;
    if (_isFastCue && fillRatio() < FAST_CUE_END_RATIO) {
        _isFastCue = false;
        EventCookAction event(EventCookAction::STOP_fAST_CUE);
        dispatchEvent(event);
    }
}

void LoadBar::testProcessSuper() {
    if (_isStop) return;
    const double ratio = fillRatio();
    // Both comparisons are strict, so a fill of exactly SUPER_RATIO keeps the current state.
    if (ratio > SUPER_RATIO && !_isProcessSuper) {
        _isProcessSuper = true;
        send(EventGame::ENTER_PROCESS_SUPER);
    } else if (ratio < SUPER_RATIO && _isProcessSuper) {
        _isProcessSuper = false;
        send(EventGame::EXIT_PROCESS_SUPER);
    }
}

void LoadBar::clockStep() {
    if (_isTimeOver) return;
    // Paused and stopped ticks return earlier in updateGame(), so they cost no time.
    ++_timeCount;
    // Whole seconds only: with a total of 90, the clock reads "1:30" until a full second of ticks
    // has passed.
    _remainTime = _totalTime - _timeCount / Root::GAME_FRAMERATE;
    showTime(clockText(_remainTime));
    if (_timeCount / Root::GAME_FRAMERATE >= _totalTime) {
        // Set before the event, so TIME_OVER goes out once.
        _isTimeOver = true;
        showTime("0:00");
        send(EventGame::TIME_OVER);
    }
}

void LoadBar::showTime(const std::string& text) {
    auto timeMc = _mc ? _mc->childByNameAs<rt::Clip>("timeMc") : nullptr;
    if (!timeMc) return;
    timeMc->stop();
    auto inner = timeMc->childByNameAs<rt::Container>("timeTxtMc");
    auto field = inner ? inner->childByNameAs<rt::TextField>("timeTxt") : nullptr;
    if (field) field->setText(text);
}

bool LoadBar::checkstartFastCue() {
    // The cue starts at most once; later calls return true only while it is still running, until
    // updateGame() ends it.
    if (!_isFastCue && !_isFastCueUsed && _remainTime > FAST_CUE_MIN_REMAIN && fillRatio() > FAST_CUE_START_RATIO) {
        _isFastCue = true;
        _isFastCueUsed = true;
    }
    return _isFastCue;
}

int LoadBar::gameTime() const { return _timeCount / Root::GAME_FRAMERATE; }

void LoadBar::send(const std::string& type) {
    EventGame event(type);
    dispatchEvent(event);
}

void LoadBar::destroy() {
    if (isDestroyed()) return;
    _mc.reset();
    AbstractLoadBar::destroy();
}

}  // namespace mirel
