/*
 * Turns display paths into stage points and plays pointer gestures on the host, ticking between
 * moves so that time passes while the button is down. Gestures that take paths resolve them before
 * pressing, so a failed lookup throws with no press made.
 */
#include "tests/support/ScriptedPlayer.h"

#include "runtime/core/Clock.h"

namespace player {

std::shared_ptr<rt::DisplayObject> ScriptedPlayer::find(std::string_view path) const {
    rt::PathLookup found = host_.find(path);
    if (!found) throw rt::Error("cannot find \"" + std::string(path) + "\": " + found.error);
    return found.object;
}

rt::Point ScriptedPlayer::pointOf(std::string_view path) const {
    const rt::PointLookup at = host_.pointOf(path);
    if (!at) throw rt::Error("cannot click \"" + std::string(path) + "\": " + at.error);
    return *at.point;
}

void ScriptedPlayer::pressOn(std::string_view path) {
    moveTo(pointOf(path));
    press();
}

void ScriptedPlayer::stroke(const std::vector<rt::Point>& points, int ticksPerMove) {
    if (points.empty()) return;
    moveTo(points.front());
    press();
    // Three points at 2 ticks per move take 4 ticks; a single point is pressed and released
    // without any.
    for (std::size_t i = 1; i < points.size(); ++i) {
        tick(ticksPerMove);
        moveTo(points[i]);
    }
    release();
}

void ScriptedPlayer::dragOnto(std::string_view from, std::string_view to, int steps) {
    const rt::Point start = pointOf(from);
    const rt::Rect box = find(to)->getBounds(nullptr);
    const rt::Point end{box.x + box.width / 2, box.y + box.height / 2};
    moveTo(start);
    press();
    // Zero steps would skip the loop and release at the start.
    if (steps < 1) steps = 1;
    for (int i = 1; i <= steps; ++i) {
        tick();
        // With 4 steps t is 0.25, 0.5, 0.75, then 1, which reaches the end.
        const double t = static_cast<double>(i) / steps;
        moveTo({start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t});
    }
    release();
}

void ScriptedPlayer::tickSeconds(double seconds) { tick(rt::msToTicks(seconds * 1000)); }

bool ScriptedPlayer::tickUntil(const std::function<bool()>& done, std::int64_t maxTicks) {
    for (std::int64_t i = 0; i < maxTicks; ++i) {
        if (done()) return true;
        tick();
    }
    // The last tick may have fulfilled the condition.
    return done();
}

}  // namespace player
