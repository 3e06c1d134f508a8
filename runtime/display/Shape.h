#pragma once
// A leaf holding a drawing of the asset library and/or drawing by code (the
// code's drawing on top). Never a mouse target: it counts for its container.
#include <memory>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace rt {

class Shape : public DisplayObject {
public:
    Shape() { graphics_.owner_.object = this; }
    explicit Shape(std::shared_ptr<const Drawing> drawing) : drawing_(std::move(drawing)) {
        graphics_.owner_.object = this;
    }
    [[nodiscard]] const char* kindName() const override { return "Shape"; }

    [[nodiscard]] const std::shared_ptr<const Drawing>& drawing() const { return drawing_; }
    void setDrawing(std::shared_ptr<const Drawing> d) {
        drawing_ = std::move(d);
        ownContentChanged();
    }
    [[nodiscard]] Graphics& graphics() { return graphics_; }
    [[nodiscard]] const Graphics& graphics() const { return graphics_; }

    [[nodiscard]] bool hitsOwnContent(Point local) const override;

protected:
    [[nodiscard]] std::optional<Rect> ownContentBounds() const override;
    [[nodiscard]] std::optional<Rect> ownHitBounds() const override;

private:
    std::shared_ptr<const Drawing> drawing_;
    Graphics graphics_;
};

}  // namespace rt
