#pragma once
// The scripted player: plays the document on a HeadlessHost the way a person
// would, through real input only. Every click lands on a stage point that hit
// testing reaches (the point the control mode's `point PATH` finds), so a
// covered, hidden or deaf object cannot be clicked; handlers are never called
// directly.
//
// Objects are named by display paths (runtime/host/DisplayPath.h): instance
// names from the stage down joined by "/", an unnamed child written by its kind
// and index ("Sprite#2"). Every lookup that fails throws rt::Error naming the
// path and the reason, so a test fails with a readable message.
//
//   rt::HeadlessHost host;
//   host.start(buildScreen);
//   player::ScriptedPlayer player(host);
//   player.clickOn("GameMc/uiMc/continueBtn");
//   player.tickSeconds(1.5);
//   EXPECT_EQ(player.findAs<rt::Clip>("GameMc/uiMc")->currentLabel(), "cooking");
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Error.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/host/HeadlessHost.h"

namespace player {

class ScriptedPlayer {
public:
    explicit ScriptedPlayer(rt::HeadlessHost& host) : host_(host) {}

    [[nodiscard]] rt::HeadlessHost& host() { return host_; }

    // --- Looking ---
    [[nodiscard]] std::shared_ptr<rt::DisplayObject> find(std::string_view path) const;
    // Also throws when the object is not a T.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> findAs(std::string_view path) const {
        auto typed = std::dynamic_pointer_cast<T>(find(path));
        if (!typed) throw rt::Error("\"" + std::string(path) + "\" is not of the kind asked for");
        return typed;
    }
    [[nodiscard]] bool exists(std::string_view path) const { return static_cast<bool>(host_.find(path)); }
    // Where a click reaches the object.
    [[nodiscard]] rt::Point pointOf(std::string_view path) const;
    [[nodiscard]] bool reachable(std::string_view path) const { return static_cast<bool>(host_.pointOf(path)); }

    // --- Pointer ---
    void moveTo(rt::Point p) { host_.move(p.x, p.y); }
    void moveTo(std::string_view path) { moveTo(pointOf(path)); }
    void press() { host_.down(); }
    void release() { host_.up(); }
    void clickAt(rt::Point p) { host_.click(p); }
    void clickOn(std::string_view path) { clickAt(pointOf(path)); }
    // Moves onto the object and presses there (the button stays down).
    void pressOn(std::string_view path);
    // A held stroke: moves to the first point and presses, then moves through
    // the others, `ticksPerMove` ticks before each (one move a tick, as the
    // window delivers them), then releases at the last.
    void stroke(const std::vector<rt::Point>& points, int ticksPerMove = 1);
    // Presses on `from`, carries the pointer in `steps` moves, one a tick, to
    // the centre of `to`'s stage bounds (a point the carried object usually
    // covers, so not a hit-tested one), and releases there.
    void dragOnto(std::string_view from, std::string_view to, int steps = 10);
    void wheel(int delta) { host_.wheel(delta); }
    void selectContextMenu(int index) { host_.selectContextMenu(index); }
    void answerModal(rt::ModalAnswer answer) { host_.answerModal(answer); }

    // --- Keyboard ---
    // Key downs, typed characters and key ups, as HeadlessHost::type makes them.
    void type(std::string_view text) { host_.type(text); }
    void key(int keyCode, int charCode, bool ctrl = false, bool shift = false) {
        host_.key(keyCode, charCode, ctrl, shift);
    }

    // --- Time ---
    void tick(std::int64_t n = 1) { host_.tick(n); }
    // The ticks that cover the time (3 s = 90 ticks; 0.8 s = 24).
    void tickSeconds(double seconds);
    // Ticks until `done` holds (checked before each tick) or `maxTicks` ran;
    // returns whether it holds.
    bool tickUntil(const std::function<bool()>& done, std::int64_t maxTicks);

    // --- Frames ---
    void shot(const std::filesystem::path& file) { host_.writeFrame(file); }

private:
    rt::HeadlessHost& host_;
};

}  // namespace player
