#pragma once
// The value-tweening engine: animates named numeric properties of objects (a
// display object's x, y, scaleX, scaleY, rotation, alpha, width, height, or any
// property an object exposes through NumericProperties) and the frames of clips
// (FrameTarget) over virtual time.
//
//   // the scene slide: every scene 660 px to the left in 1 s, one completion
//   rt::Tweens::instance().to(scenes, 1.0, {{"x", -660}},
//                             {.relative = true, .onComplete = [this] { _isChangeComplete = true; }});
//   // an item's timed step: the clip's frames run linearly to a label
//   rt::Tweens::instance().to(clip, 0.8, {},
//                             {.ease = rt::Ease::Linear, .toFrame = "1end",
//                              .onComplete = [this, code] { onFinishAddItemHandler(code); }});
//
// Timing. A tween starts at the clock's time when to() is called, and every
// step() that begins after that call steps it: it sets the values for the time
// elapsed since the start, and the first step() at or past the duration sets the
// end values, removes the tween and then runs its completion. So a 0.8 s tween
// made at time t completes in the step of the tick at t + 0.8 s, 24 ticks on,
// whether it was made earlier in that tick (a delay, a frame action, an
// enter-frame listener: that tick's step sets its start values) or between
// ticks (input). A tween made during step() (in a completion, or a frame action
// a step runs) waits for the next tick's step(): each step() works on the list
// of tweens as it stood when the step began.
//
// Frame tweens. With toFrame set, each target's frame runs from its current
// frame to the label's frame (or the frame number, clamped to the clip), eased
// like any value; every step calls stopAtFrameNumber(nearest whole frame), so
// the clip stays stopped and runs the action of each frame it enters (a goto to
// the frame shown only stops the clip). The last frame is set before the
// completion runs and never after, so a completion may jump the same clip on.
//
// Targets and overwrite. Targets are held weakly. A target leaves a tween when
// it is freed or destroyed, when cancelTweens() names it, or when newer tweens
// have taken over all of its properties (a new tween of the same property of the
// same target replaces the old one's; the frame counts as one property). A tween
// left without targets is dropped and its completion never runs; one that still
// has targets goes on and completes. Several targets share one completion, run
// once after the last of them is set.
//
// Completions run through rt::atBoundary, where the hosts catch and report.
// A completion that captures a shared_ptr keeps that object alive until the
// tween completes or is cancelled; game objects cancel their tweens in destroy().
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/core/Clock.h"
#include "runtime/core/Object.h"
#include "runtime/core/Properties.h"

namespace rt {

// How progress p (0 to 1) is shaped. QuadOut is used when a call names none.
enum class Ease {
    QuadOut,    // 1 - (1 - p)^2
    Linear,     // p
    QuadInOut,  // 2p^2 below 1/2, else 1 - 2(1 - p)^2
};
[[nodiscard]] double easeValue(Ease ease, double p);

// Where a frame tween ends: a frame label or a frame number.
struct FrameGoal {
    FrameGoal(int frame) : goal(frame) {}
    FrameGoal(std::string label) : goal(std::move(label)) {}
    FrameGoal(const char* label) : goal(std::string(label)) {}
    std::variant<int, std::string> goal;
};

// Every member has a default, so callers name only what they set:
// {.ease = rt::Ease::Linear, .toFrame = "1end", .onComplete = ...}, in this order.
struct TweenOptions {
    Ease ease = Ease::QuadOut;
    // The values are amounts added to each target's present value (x -660).
    bool relative = false;
    // Also runs every target's frames to this label or frame number.
    std::optional<FrameGoal> toFrame{};
    // Runs once when the tween completes, never when it is cancelled, overwritten
    // or loses its targets; bind its arguments in the lambda.
    std::function<void()> onComplete{};
};

// Property name and end value (or amount, when relative).
using TweenValues = std::vector<std::pair<std::string, double>>;

// Identifies a tween; 0 is never a tween's.
using TweenId = std::uint64_t;

class Tweens {
public:
    static Tweens& instance();

    // Starts a tween of one or several targets over `seconds` (rounded to whole
    // clock units; 0 or less completes at the first step). Every target must
    // implement NumericProperties and have each named property, and FrameTarget
    // with the label when toFrame is set; otherwise ArgumentError is thrown and
    // nothing changes. Destroyed targets are left out; when no target is left,
    // or there is nothing to animate, no tween is made and 0 is returned.
    TweenId to(const std::shared_ptr<Object>& target, double seconds, TweenValues values, TweenOptions options = {});
    TweenId to(const std::vector<std::shared_ptr<Object>>& targets, double seconds, TweenValues values,
               TweenOptions options = {});
    template <class T>
    requires(std::derived_from<T, Object> && !std::same_as<T, Object>) TweenId
        to(const std::vector<std::shared_ptr<T>>& targets, double seconds, TweenValues values,
           TweenOptions options = {}) {
        return to(std::vector<std::shared_ptr<Object>>(targets.begin(), targets.end()), seconds, std::move(values),
                  std::move(options));
    }

    // Step (4) of the tick: sets every running tween's values for the clock's
    // time and completes those that are due, in the order they were made.
    // Calling it again from inside a step does nothing.
    void step();

    // Stop tweens without running their completions; cheap when nothing runs,
    // safe inside completions (a stopped tween still waiting in this step's
    // list is not stepped). cancelTweens takes the target out of every tween.
    void cancelTweens(const Object* target);
    void cancelTweens(const std::shared_ptr<Object>& target) { cancelTweens(target.get()); }
    void cancelAllTweens();

    [[nodiscard]] bool isRunning(TweenId id) const;
    [[nodiscard]] bool hasTweens(const Object* target) const;
    [[nodiscard]] std::size_t count() const { return tweens_.size(); }

    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

private:
    Tweens() = default;

    struct Track {
        std::string name;  // empty for the frame
        bool frame = false;
        double from = 0;
        double to = 0;
        bool active = true;  // false once overwritten or its target left
    };
    struct Target {
        std::weak_ptr<Object> object;
        const Object* key = nullptr;  // identity for cancel and overwrite
        NumericProperties* properties = nullptr;
        FrameTarget* clip = nullptr;
        std::vector<Track> tracks;  // never resized after creation
        std::size_t activeTracks = 0;
    };
    struct Tween {
        TweenId id = 0;
        Units start = 0;
        Units duration = 0;
        Ease ease = Ease::QuadOut;
        std::vector<Target> targets;  // never resized after creation
        std::size_t activeTracks = 0;
        bool alive = true;  // false once completed, cancelled or dropped
        std::function<void()> onComplete;
    };

    void advance(Tween& tween, Units now);
    void deactivate(Tween& tween, Target& target, Track& track);
    void leave(Tween& tween, Target& target);
    void removeDead();

    std::vector<std::shared_ptr<Tween>> tweens_;    // running tweens, in creation order; all alive
    std::vector<std::shared_ptr<Tween>> snapshot_;  // the list being stepped
    TweenId lastId_ = 0;
    bool stepping_ = false;
};

// Shorthands for the engine's cancels.
inline void cancelTweens(const Object* target) { Tweens::instance().cancelTweens(target); }
inline void cancelTweens(const std::shared_ptr<Object>& target) { Tweens::instance().cancelTweens(target.get()); }
inline void cancelAllTweens() { Tweens::instance().cancelAllTweens(); }

}  // namespace rt
