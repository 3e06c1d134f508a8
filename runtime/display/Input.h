#pragma once
// Turns the host's pointer, wheel and keyboard input into display events on one
// stage: the hit test, down/up/click/double click, over/out/roll, the hand
// cursor, keys to the focus, typed text into the focused input field, drags
// and the context menu.
//
// Hit test: from the top of the drawing order, each visible object inside its
// clip rectangle and mask is tried. A container with mouseChildren on is
// searched child by child, topmost first, before its own content (its drawing,
// and its shapes and bitmaps, which count for it); it is the target when
// mouseEnabled and its own content lies under the point. mouseEnabled off: its
// own content lets the point through to whatever lies beneath. mouseChildren
// off: any visible content of its subtree makes it the target. Drawings hit by
// shape (zero-opacity fills count), bitmaps by their rectangle, text fields by
// their box; alpha does not matter, hidden objects are not hit. Nothing hit, or
// a point off the stage: the stage is the target.
//
// Every dispatch runs through rt::atBoundary, so a faulty handler ends only
// its own dispatch when the host installs a boundary.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/ContextMenu.h"
#include "runtime/display/DisplayObject.h"

namespace rt {

class Stage;

class InputDriver {
public:
    // A second press and release on the same target within this time makes a
    // double click (when the target allows it) in place of the second click.
    static constexpr double kDoubleClickMs = 500;

    explicit InputDriver(std::shared_ptr<Stage> stage);
    InputDriver(const InputDriver&) = delete;
    InputDriver& operator=(const InputDriver&) = delete;

    // --- Pointer (stage coordinates; a pointer off the stage is allowed) ---
    void mouseMove(double x, double y);
    // At the current pointer. Pressing an input field focuses it.
    void mouseDown();
    // To the target at release, then a click (or double click) when the press
    // had the same target.
    void mouseUp();
    // The button went up outside the window: the stage gets a mouse up, no click.
    void releaseOutside();
    // The pointer left the window with no button held: the target becomes none
    // (out and roll-outs) until the next move.
    void pointerLeft();
    // To the target under the pointer; a text field there also scrolls by delta lines.
    void wheel(int delta);

    // --- Keyboard (codes as the host built them) ---
    // To the focus (the stage by default), bubbling to the stage. Backspace
    // also deletes backwards in a focused input field.
    void keyDown(int keyCode, int charCode, bool ctrl = false, bool shift = false);
    void keyUp(int keyCode, int charCode, bool ctrl = false, bool shift = false);
    // Typed text for the focused input field: "textInput" to it (preventing its
    // default keeps the text out), then the text within maxLength and restrict,
    // then "change". Nothing when no input field has the focus.
    void textInput(const std::string& utf8);

    // --- Once per tick ---
    // Re-runs the over/out/roll and cursor check under a still pointer (things
    // moved, hid or changed frame). Hosts call it after drawing each tick.
    void endOfTick();
    // Puts the dragged sprite at the pointer; hosts call it after the tween step.
    static void placeDragged();

    // --- State ---
    // The cursor to show now: a hand while the target or an ancestor has it on.
    [[nodiscard]] bool handCursor() const { return hand_; }
    // Under the pointer as of the last check (null: none, before the first move
    // and after the pointer left).
    [[nodiscard]] std::shared_ptr<InteractiveObject> target() const { return over_.lock(); }
    // What a press at a stage point would target (the stage when nothing).
    [[nodiscard]] std::shared_ptr<InteractiveObject> hitTarget(Point stage) const;
    [[nodiscard]] bool buttonDown() const { return buttonDown_; }
    // How many times the tree was searched for a target: a point asked again
    // while nothing in any tree changed is answered from the last search.
    [[nodiscard]] std::uint64_t searches() const { return searches_; }
    [[nodiscard]] Point pointer() const { return DisplayObject::pointerPosition(); }
    [[nodiscard]] const std::shared_ptr<Stage>& stage() const { return stage_; }

    // --- Context menu (for the object under the pointer) ---
    // The captions, custom entries first, then the built-ins.
    [[nodiscard]] std::vector<std::string> contextMenuItems() const;
    // Chooses an entry of contextMenuItems(): a custom one gets "select", a
    // quality sets the stage quality, zoom and printing go to the host's
    // handler. Throws ArgumentError for an index out of range.
    void selectContextMenu(int index);
    // The host's part of the built-ins (zoom, printing; quality is told too,
    // after the stage's is set).
    void setBuiltInMenuHandler(std::function<void(BuiltInMenuItem)> handler) { builtInHandler_ = std::move(handler); }
    // The menu for the object under the pointer, or null for the plain built-ins.
    [[nodiscard]] std::shared_ptr<ContextMenu> contextMenuAtPointer() const;

private:
    using Chain = std::vector<std::shared_ptr<InteractiveObject>>;

    // Over/out/roll against what is under the pointer now, then the cursor.
    void refresh();
    void changeTarget(const std::shared_ptr<InteractiveObject>& next);
    void updateCursor();
    void send(const std::shared_ptr<InteractiveObject>& to, const std::string& type, bool bubbles,
              const std::shared_ptr<InteractiveObject>& related = nullptr, int delta = 0);
    void sendKey(const std::string& type, int keyCode, int charCode, bool ctrl, bool shift);
    void click(const std::shared_ptr<InteractiveObject>& on);

    std::shared_ptr<Stage> stage_;

    bool pointerInside_ = false;  // a move (or press) came since the start or the last pointerLeft
    bool buttonDown_ = false;
    bool ctrl_ = false;  // modifiers as the last key event left them, for mouse events
    bool shift_ = false;

    std::weak_ptr<InteractiveObject> pressed_;    // the target of the press being held
    std::weak_ptr<InteractiveObject> lastClick_;  // a click a second one may turn into a double click
    double lastClickMs_ = 0;

    // The target of the last check, and it and its ancestors then (innermost
    // first): roll-outs go to those no longer holding the target.
    std::weak_ptr<InteractiveObject> over_;
    const void* overIdentity_ = nullptr;  // tells "none" from "freed since"
    std::vector<std::weak_ptr<InteractiveObject>> overChain_;
    bool hand_ = false;

    std::function<void(BuiltInMenuItem)> builtInHandler_;

    // The last search: its point, the tree's serial then, and what it found.
    struct LastHit {
        bool valid = false;
        Point at;
        std::uint64_t serial = 0;
        std::weak_ptr<InteractiveObject> target;
    };
    mutable LastHit last_;
    mutable std::uint64_t searches_ = 0;
};

}  // namespace rt
