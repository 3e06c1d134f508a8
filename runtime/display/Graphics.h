#pragma once
// Vector content: drawings from the asset library (Drawing) and drawing by
// code (Graphics).
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

// A vector drawing of the asset library (an SVG), shown at its holder's origin.
// The asset library implements it; the renderer draws it by id.
class Drawing {
public:
    virtual ~Drawing() = default;
    [[nodiscard]] virtual const std::string& id() const = 0;
    // Its drawn extent in its own coordinates.
    [[nodiscard]] virtual Rect bounds() const = 0;
    // A box holding every point hits() accepts, edges included.
    [[nodiscard]] virtual Rect hitBounds() const { return bounds(); }
    // Whether a filled shape or line covers the point, at full opacity (fills of
    // zero opacity count: hit-only areas).
    [[nodiscard]] virtual bool hits(Point local) const = 0;
    // Its hit shape may soon be asked for (it comes into view): a drawing may
    // make it ahead, on another thread. Changes no answer of hits().
    virtual void hitShapeComesSoon() const {}
};

// Drawing commands, kept in the order given.
namespace gfx {
struct LineStyle {
    bool none = false;  // lineStyle() without a width: no lines from here on
    double width = 0;   // 0 is a hairline (drawn and hit 1 unit wide)
    std::uint32_t colour = 0;
    double alpha = 1;
};
struct MoveTo {
    double x, y;
};
struct LineTo {
    double x, y;
};
struct BeginFill {
    std::uint32_t colour;
    double alpha;
};
struct DrawRect {
    double x, y, width, height;
};
struct EndFill {};
using Command = std::variant<LineStyle, MoveTo, LineTo, BeginFill, DrawRect, EndFill>;

// Resolved geometry, in painting order: a fill comes before the lines drawn
// while it was open. Fills use the even-odd rule over all their outlines; lines
// have round caps and joins.
struct Fill {
    std::uint32_t colour = 0;
    double alpha = 1;
    std::vector<std::vector<Point>> outlines;  // each closed implicitly
};
struct Stroke {
    double width = 0;  // the drawn width (a hairline's is 1)
    std::uint32_t colour = 0;
    double alpha = 1;
    std::vector<Point> points;  // a polyline of at least two points
    bool closed = false;
};
using Item = std::variant<Fill, Stroke>;
}  // namespace gfx

class Graphics {
public:
    void clear();
    // Lines from here on: width, colour, alpha; round caps and joins.
    void lineStyle(double width, std::uint32_t colour = 0, double alpha = 1);
    // No lines from here on.
    void lineStyle();
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    // Starts a fill (ending an open one); the pen's outline closes at endFill.
    void beginFill(std::uint32_t colour, double alpha = 1);
    void drawRect(double x, double y, double width, double height);
    void endFill();

    [[nodiscard]] const std::vector<gfx::Command>& commands() const { return commands_; }
    [[nodiscard]] const std::vector<gfx::Item>& items() const;
    [[nodiscard]] bool isEmpty() const { return commands_.empty(); }
    // Raised by every change, so a renderer can cache what it drew.
    [[nodiscard]] std::uint64_t version() const { return version_; }

    // Fills and lines hit at full opacity, zero-opacity fills included; an empty
    // drawing catches nothing.
    [[nodiscard]] bool hits(Point local) const;
    // Fills and lines at their width; none when nothing is drawn.
    [[nodiscard]] std::optional<Rect> bounds() const;

private:
    friend class Sprite;
    friend class Shape;
    // The object showing this drawing, told of every change; not copied.
    struct Owner {
        const DisplayObject* object = nullptr;
        Owner() = default;
        Owner(const Owner&) {}
        Owner& operator=(const Owner&) { return *this; }
    };

    void add(gfx::Command command);
    void changed();
    void resolve() const;

    std::vector<gfx::Command> commands_;
    std::uint64_t version_ = 0;
    // Derived from commands_ when resolvedVersion_ != version_.
    mutable std::vector<gfx::Item> items_;
    mutable std::optional<Rect> bounds_;
    mutable std::uint64_t resolvedVersion_ = ~std::uint64_t{0};
    Owner owner_;
};

}  // namespace rt
