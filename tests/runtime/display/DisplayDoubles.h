#pragma once
// The display tests' doubles: a drawing covering a rectangle, and sprites with
// a filled rectangle drawn by code.
#include <memory>
#include <string>

#include "runtime/display/Graphics.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace rt::test {

// A drawing that covers a rectangle.
class BoxDrawing : public Drawing {
public:
    BoxDrawing(std::string id, Rect box) : id_(std::move(id)), box_(box) {}
    const std::string& id() const override { return id_; }
    Rect bounds() const override { return box_; }
    bool hits(Point p) const override { return box_.contains(p); }

private:
    std::string id_;
    Rect box_;
};

inline std::shared_ptr<const Drawing> box(double w, double h, double x = 0, double y = 0) {
    return std::make_shared<BoxDrawing>("box", Rect{x, y, w, h});
}

// A sprite with a filled rectangle drawn by code.
inline std::shared_ptr<Sprite> filledSprite(double x, double y, double w, double h, std::string name = "") {
    auto s = make<Sprite>();
    s->setName(std::move(name));
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

}  // namespace rt::test
