#pragma once
// The naughty game's mischief bar and its clock, on the art's "angelBarMc" or
// "devilBarMc". The inner bar "prossBar" under the label "LV" + difficulty
// (or that + " super" in a boost) is the fill: 3 frames on every 2nd held
// tick (6 in a boost), 15 frames back on every 40th released tick (every 13th
// in the fast cue). Full on a held tick: "game win". The clock counts the
// ticks that are neither paused nor stopped and shows the time left in
// "timeMc"/"timeTxtMc"/"timeTxt"; at zero it sends "time over" (the screen
// then leaves the game inside this tick, so nothing after that send may touch
// the bar).
#include <memory>
#include <string>

#include "game/ui/components/AbstractLoadBar.h"

namespace mirel {

class LoadBar : public AbstractLoadBar {
public:
    static constexpr double SUPER_RATIO = 0.67;
    static constexpr double FAST_CUE_START_RATIO = 0.9;
    static constexpr double FAST_CUE_END_RATIO = 0.7;
    static constexpr int FAST_CUE_MIN_REMAIN = 20;
    static constexpr int NORMAL_STEP = 3;
    static constexpr int BACK_STEP = 15;
    static constexpr int BACK_INTERVAL = 40;

    explicit LoadBar(std::shared_ptr<rt::Clip> mc);
    void init() override;

    void updateGame() override;
    void destroy() override;

    // The bar clip plays on from where it stands.
    void shake();
    // Not shaking; the normal label, stopped.
    void stopShake();
    void speedUp() { _forwardStep = 2 * NORMAL_STEP; }
    void slowDown() { _forwardStep = NORMAL_STEP; }
    // false: the boost look ("LVd super"); true: the normal look.
    void changeBarMode(bool isNormal = false);
    // Whether the fast cue is on, after starting it when it is unused, more
    // than 20 s are left and the bar is more than 0.9 full.
    bool checkstartFastCue();
    // The whole seconds played.
    [[nodiscard]] int gameTime() const;

    // The clock's total by food: 100 s for food 5, 90 s for the others.
    [[nodiscard]] static int totalTimeOf(int food);
    // The difficulty by food: 1 for foods 1 and 2, 2 for 3 and 4, 3 for 5 and 6.
    [[nodiscard]] static int difficultyOf(int food);
    // "1:30", "0:09".
    [[nodiscard]] static std::string clockText(int seconds);

    [[nodiscard]] const std::shared_ptr<rt::Clip>& mc() const { return _mc; }
    [[nodiscard]] double fillRatio() const;
    [[nodiscard]] bool isProcessSuper() const { return _isProcessSuper; }
    [[nodiscard]] bool isFastCue() const { return _isFastCue; }
    [[nodiscard]] bool isShake() const { return _isShake; }
    [[nodiscard]] bool isSuperMode() const { return _mode == SUPER; }
    [[nodiscard]] int forwardStep() const { return _forwardStep; }
    [[nodiscard]] int remainTime() const { return _remainTime; }
    [[nodiscard]] int totalTime() const { return _totalTime; }
    [[nodiscard]] bool isTimeOver() const { return _isTimeOver; }

private:
    static inline const std::string NORMAL = "normal";
    static inline const std::string SUPER = "super";

    void showLabel(const std::string& mode);
    void testProcessSuper();
    void clockStep();
    void showTime(const std::string& text);
    void send(const std::string& type);

    std::shared_ptr<rt::Clip> _mc;  // the bar clip; _barMc is its inner bar
    std::string _mode = NORMAL;
    int _difficulty = 1;
    int _rememberedFrame = 1;
    bool _isShake = false;
    bool _isProcessSuper = false;
    bool _isFastCue = false;
    bool _isFastCueUsed = false;
    int _timeCount = 0;
    int _totalTime = 90;
    int _remainTime = 0;
    bool _isTimeOver = false;
};

}  // namespace mirel
