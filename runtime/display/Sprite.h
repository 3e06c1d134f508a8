#pragma once
// A container with drawing by code, a hand cursor and dragging.
//
// Built from a symbol (see Symbol.h), a sprite already holds the symbol's
// frame-1 children when the constructor of a class derived from it runs.
#include <memory>
#include <optional>

#include "runtime/display/Container.h"
#include "runtime/display/Graphics.h"

namespace rt {

class Sprite : public Container {
public:
    Sprite();
    ~Sprite() override;
    void destroy() override;
    [[nodiscard]] const char* kindName() const override { return "Sprite"; }

    [[nodiscard]] Graphics& graphics() { return graphics_; }
    [[nodiscard]] const Graphics& graphics() const { return graphics_; }

    // --- Dragging (one drag at a time) ---
    // The sprite follows the pointer in its parent's space, keeping the offset it
    // has now, held inside `bounds` (parent space) when given. A new startDrag
    // ends the old drag; on the same sprite it restarts. Works while hidden or
    // deaf. Ends by stopDrag, on leaving the stage, on destroy, or when freed.
    void startDrag(std::optional<Rect> bounds = std::nullopt);
    // Ends the drag when this sprite is the one dragged.
    void stopDrag();
    [[nodiscard]] bool isDragged() const;

    // The sprite being dragged, or null.
    [[nodiscard]] static std::shared_ptr<Sprite> dragged();
    // Puts the dragged sprite at the pointer plus its offset, clamped to the
    // bounds. The input layer calls it before hit-testing each move or press and
    // at the end of the tween step. A write to the dragged sprite's x or y by code
    // re-bases the offset at once (to the new place, the pointer where it is).
    static void placeDragged();
    // Ends any drag.
    static void endDrag();

    [[nodiscard]] bool hitsOwnContent(Point local) const override { return graphics_.hits(local); }

protected:
    [[nodiscard]] std::optional<Rect> ownContentBounds() const override { return graphics_.bounds(); }

private:
    friend class Clip;
    friend class DisplayObject;
    friend class SymbolLibrary;
    struct PendingBuild;
    // Set while a symbol's frame-1 children were built by this constructor, until
    // a Clip constructor (or the library) takes it.
    std::unique_ptr<PendingBuild> pendingBuild_;

    Graphics graphics_;
};

}  // namespace rt
