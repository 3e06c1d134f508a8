/*
 * Moves numeric properties and clip frames from their present values to goals as Clock time
 * passes. to() builds and checks a whole tween, takes shared tracks away from older ones and adds
 * it to tweens_; step() then passes each live tween to advance(), which writes values and runs the
 * completion at the end. The activeTracks counts in tween and target connect them: deactivate()
 * lowers both, and a tween left with none is marked dead and erased without completing. Setters
 * and completions may call back in, so step() works on a snapshot.
 */
#include "runtime/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Error.h"

namespace rt {

double easeValue(Ease ease, double p) {
    switch (ease) {
        case Ease::Linear: return p;
        // The halves meet at 0.5: p = 0.25 gives 0.125 and p = 0.75 gives 0.875.
        case Ease::QuadInOut: return p < 0.5 ? 2 * p * p : 1 - 2 * (1 - p) * (1 - p);
        case Ease::QuadOut: break;
    }
    return 1 - (1 - p) * (1 - p);
}

Tweens& Tweens::instance() {
    static Tweens tweens;
    // The static initialiser adds the hook once, however often instance() is called.
    static const bool hooked = [] {
        // A destroyed object's tweens end with it, without completions.
        Object::addDestroyHook([](Object& o) { Tweens::instance().cancelTweens(&o); });
        return true;
    }();
    (void)hooked;
    return tweens;
}

TweenId Tweens::to(const std::shared_ptr<Object>& target, double seconds, TweenValues values, TweenOptions options) {
    return to(std::vector<std::shared_ptr<Object>>{target}, seconds, std::move(values), std::move(options));
}

TweenId Tweens::to(const std::vector<std::shared_ptr<Object>>& targets, double seconds, TweenValues values,
                   TweenOptions options) {
    // A property named twice keeps its last value.
    TweenValues unique;
    // The first mention fixes the position and the last one the value: x=1, y=2, x=3 becomes x=3,
    // y=2.
    for (auto& [name, value] : values) {
        auto same = std::find_if(unique.begin(), unique.end(), [&](const auto& v) { return v.first == name; });
        if (same != unique.end()) same->second = value;
        else unique.emplace_back(std::move(name), value);
    }

    auto tween = std::make_shared<Tween>();
    for (const auto& object : targets) {
        // The errors in this loop are thrown before older tweens are touched or the new one is
        // listed, so a refused call changes no running tween.
        if (!object) throw ArgumentError("a tween target is null");
        if (object->isDestroyed()) continue;
        Target target;
        target.object = object;
        // The raw pointer serves only for identity comparisons; access to the object goes through
        // target.object, which is locked first.
        target.key = object.get();
        if (!unique.empty()) {
            target.properties = dynamic_cast<NumericProperties*>(object.get());
            if (!target.properties) throw ArgumentError("a tween target has no numeric properties");
            for (const auto& [name, value] : unique) {
                const std::optional<double> present = target.properties->numberProperty(name);
                if (!present) throw ArgumentError("a tween target has no property \"" + name + "\"");
                // The start value is read now, not at the first step. A relative 5 on a present 10
                // aims for 15.
                target.tracks.push_back(Track{name, false, *present, options.relative ? *present + value : value});
            }
        }
        if (options.toFrame) {
            target.clip = dynamic_cast<FrameTarget*>(object.get());
            if (!target.clip) throw ArgumentError("a frame tween target has no frames");
            int end = 0;
            if (const auto* label = std::get_if<std::string>(&options.toFrame->goal)) {
                const std::optional<int> frame = target.clip->frameNumberOfLabel(*label);
                if (!frame) throw ArgumentError("a frame tween target has no frame label \"" + *label + "\"");
                end = *frame;
            } else {
                end = std::get<int>(options.toFrame->goal);
            }
            // Frames count from 1, so goal 12 in a 10-frame clip becomes 10. The inner max keeps
            // the range valid for a clip that reports no frames.
            end = std::clamp(end, 1, std::max(1, target.clip->totalFrameCount()));
            target.tracks.push_back(Track{{}, true, double(target.clip->currentFrameNumber()), double(end)});
        }
        target.activeTracks = target.tracks.size();
        tween->activeTracks += target.activeTracks;
        if (target.activeTracks > 0) tween->targets.push_back(std::move(target));
    }
    // With no live target or nothing to change there is no tween: 0 is returned, the completion is
    // not called, and isRunning(0) is false.
    if (tween->targets.empty()) return 0;

    // The new tween takes over these properties of these targets from older ones.
    for (const auto& older : tweens_) {
        for (auto& theirs : older->targets) {
            if (theirs.activeTracks == 0) continue;
            for (const auto& mine : tween->targets) {
                if (mine.key != theirs.key) continue;
                for (auto& track : theirs.tracks) {
                    if (!track.active) continue;
                    const bool taken = std::any_of(mine.tracks.begin(), mine.tracks.end(), [&](const Track& t) {
                        // Frame tracks have empty names, so the flag and the name together match
                        // frame with frame and property with property.
                        return t.frame == track.frame && t.name == track.name;
                    });
                    // Only the shared track is lost: an older tween of x and y keeps moving y when
                    // the new one takes x.
                    if (taken) deactivate(*older, theirs, track);
                }
            }
        }
    }
    removeDead();

    const double ms = seconds * 1000.0;
    tween->id = ++lastId_;
    tween->start = Clock::instance().now();
    // Zero, negative or NaN seconds give duration 0. Nothing is written here, so even such a tween
    // reaches its goal only at the next step.
    tween->duration = ms > 0 ? std::max<Units>(0, msToUnits(ms)) : 0;
    tween->ease = options.ease;
    tween->onComplete = std::move(options.onComplete);
    tweens_.push_back(tween);
    return tween->id;
}

void Tweens::step() {
    // A step() called from a setter or completion returns at once instead of advancing tweens
    // twice.
    if (stepping_) return;
    stepping_ = true;
    struct Done {
        Tweens& t;
        // Runs on exceptions too; otherwise stepping_ would stay set and later steps would do
        // nothing.
        ~Done() {
            t.snapshot_.clear();
            t.stepping_ = false;
        }
    } done{*this};

    const Units now = Clock::instance().now();
    // The shared pointers keep tweens alive while callbacks change tweens_. Tweens added during
    // this step wait for the next one.
    snapshot_ = tweens_;
    for (const auto& tween : snapshot_) {
        if (!tween->alive) continue;
        atBoundary([&] { advance(*tween, now); });
    }
}

void Tweens::advance(Tween& tween, Units now) {
    const Units elapsed = std::max<Units>(0, now - tween.start);
    // Duration 0 counts as finished here, which also avoids dividing by zero below.
    const bool finished = elapsed >= tween.duration;
    const double eased = finished ? 1.0 : easeValue(tween.ease, double(elapsed) / double(tween.duration));

    // Setters and frame actions may run any code, including cancels and new
    // tweens: every write first checks that the tween and the track still run.
    for (auto& target : tween.targets) {
        if (target.activeTracks == 0) continue;
        // Holding the lock keeps the object alive through its writes, even if a setter drops the
        // last other reference.
        const std::shared_ptr<Object> object = target.object.lock();
        if (!object || object->isDestroyed()) {
            leave(tween, target);
            if (!tween.alive) return;
            continue;
        }
        for (auto& track : target.tracks) {
            if (!tween.alive) return;
            if (!track.active) continue;
            // From 0 to 80 with eased 0.125 writes 10. The last write uses the goal itself, so no
            // rounding error is left.
            const double value = finished ? track.to : track.from + (track.to - track.from) * eased;
            // Rounds to the nearest frame: halfway from 1 to 4 is 2.5, which shows frame 3.
            if (track.frame) target.clip->stopAtFrameNumber(static_cast<int>(std::floor(value + 0.5)));
            else target.properties->setNumberProperty(track.name, value);
        }
    }
    if (!tween.alive || !finished) return;

    // Ended and removed before the completion runs, so isRunning is already false inside it and a
    // tween started there finds nothing to take over.
    tween.alive = false;
    removeDead();
    const std::function<void()> completion = std::move(tween.onComplete);
    tween.onComplete = nullptr;
    if (completion) completion();
}

// The track must still be active, or the counts would drop twice. Nothing is erased here, so
// callers can use it while looping over tweens_.
void Tweens::deactivate(Tween& tween, Target& target, Track& track) {
    track.active = false;
    --target.activeTracks;
    if (--tween.activeTracks == 0) tween.alive = false;
}

void Tweens::leave(Tween& tween, Target& target) {
    for (auto& track : target.tracks)
        if (track.active) deactivate(tween, target, track);
    if (!tween.alive) removeDead();
}

void Tweens::removeDead() {
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t->alive; });
}

void Tweens::cancelTweens(const Object* target) {
    if (!target || tweens_.empty()) return;
    bool found = false;
    for (const auto& tween : tweens_) {
        for (auto& entry : tween->targets) {
            // Compares addresses without touching the object, so it can run while the object is
            // being destroyed.
            if (entry.key != target || entry.activeTracks == 0) continue;
            for (auto& track : entry.tracks)
                if (track.active) deactivate(*tween, entry, track);
            found = true;
        }
    }
    if (found) removeDead();
}

void Tweens::cancelAllTweens() {
    // Clearing the list is not enough: a running step still holds these tweens in its snapshot and
    // stops only on this flag.
    for (const auto& tween : tweens_) tween->alive = false;
    tweens_.clear();
}

bool Tweens::isRunning(TweenId id) const {
    return id != 0 && std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) { return t->id == id; });
}

bool Tweens::hasTweens(const Object* target) const {
    return target && std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) {
               // A target that lost its tracks stays in the tween's list, so its count has to be
               // checked as well.
               return std::any_of(t->targets.begin(), t->targets.end(),
                                  [&](const Target& e) { return e.key == target && e.activeTracks > 0; });
           });
}

}  // namespace rt
