/*
 * Records drawing calls as a command list and turns it, on demand, into painted items, a bounding
 * box and hit answers. The drawing methods append a command and raise version_. items(), bounds()
 * and hits() call resolve() first, which replays the whole list through a Resolver only when the
 * cached result belongs to another version. Pen, line style and open fill exist only during that
 * replay, so the meaning of a command depends on those before it.
 */
#include "runtime/display/Graphics.h"

#include <algorithm>
#include <cmath>

namespace rt {

void Graphics::changed() {
    // The version rises before the owner is told, so an owner that asks for bounds() or items()
    // during the call gets fresh geometry. A drawing without an owner just counts.
    ++version_;
    if (owner_.object) owner_.object->ownContentChanged();
}

void Graphics::add(gfx::Command command) {
    commands_.push_back(std::move(command));
    changed();
}

void Graphics::clear() {
    // Line style, pen and open fill are dropped too, because they are only commands in this list.
    // Drawing after a clear needs a new lineStyle or beginFill to show.
    commands_.clear();
    changed();
}

void Graphics::lineStyle(double width, std::uint32_t colour, double alpha) {
    add(gfx::LineStyle{false, width, colour, alpha});
}
void Graphics::lineStyle() { add(gfx::LineStyle{true, 0, 0, 1}); }
void Graphics::moveTo(double x, double y) { add(gfx::MoveTo{x, y}); }
void Graphics::lineTo(double x, double y) { add(gfx::LineTo{x, y}); }
void Graphics::beginFill(std::uint32_t colour, double alpha) { add(gfx::BeginFill{colour, alpha}); }
void Graphics::drawRect(double x, double y, double width, double height) { add(gfx::DrawRect{x, y, width, height}); }
void Graphics::endFill() { add(gfx::EndFill{}); }

namespace {
// Replays the commands into fills and strokes.
class Resolver {
public:
    explicit Resolver(std::vector<gfx::Item>& items) : items_(items) {}

    void operator()(const gfx::LineStyle& s) {
        // The pending stroke takes its width and colour from line_ when flushed, so it has to go
        // out before line_ changes. The pen stays, and the next line continues from there.
        flushStroke();
        hasLine_ = !s.none;
        line_ = s;
    }
    void operator()(const gfx::MoveTo& m) {
        flushStroke();
        // A move closes the current outline but keeps the fill open, so one fill can gather
        // several outlines, for example a square and a hole in it.
        if (hasFill_) finishOutline();
        pen_ = {m.x, m.y};
    }
    void operator()(const gfx::LineTo& l) {
        const Point to{l.x, l.y};
        if (hasFill_) {
            // The start point is added only with the first line, so moves that draw nothing leave
            // no stray points.
            if (outline_.empty()) outline_.push_back(pen_);
            outline_.push_back(to);
        }
        if (hasLine_) {
            if (stroke_.empty()) stroke_.push_back(pen_);
            stroke_.push_back(to);
        }
        pen_ = to;
    }
    void operator()(const gfx::BeginFill& f) {
        endFill();
        flushStroke();
        hasFill_ = true;
        // An index is kept instead of a reference because later strokes may make items_
        // reallocate. Pushing the fill now, still empty, places it under the lines drawn while it
        // is open.
        fill_ = items_.size();
        items_.push_back(gfx::Fill{f.colour, f.alpha, {}});
    }
    void operator()(const gfx::DrawRect& r) {
        flushStroke();
        const std::vector<Point> corners{
            {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
        if (hasFill_) {
            finishOutline();
            std::get<gfx::Fill>(items_[fill_]).outlines.push_back(corners);
        }
        if (hasLine_) items_.push_back(gfx::Stroke{strokeWidth(), line_.colour, line_.alpha, corners, true});
        pen_ = {r.x, r.y};
    }
    void operator()(const gfx::EndFill&) {
        flushStroke();
        endFill();
    }
    void finish() {
        flushStroke();
        endFill();
        // Fills that never got an outline paint nothing.
        std::erase_if(items_, [](const gfx::Item& item) {
            const auto* f = std::get_if<gfx::Fill>(&item);
            return f && f->outlines.empty();
        });
    }

private:
    [[nodiscard]] double strokeWidth() const { return line_.width > 0 ? line_.width : 1.0; }
    void flushStroke() {
        // A single point makes no line. The stroke stays open even if its fill is closed by
        // endFill.
        if (stroke_.size() >= 2 && hasLine_)
            items_.push_back(gfx::Stroke{strokeWidth(), line_.colour, line_.alpha, std::move(stroke_), false});
        stroke_.clear();
    }
    void finishOutline() {
        // Fewer than three points enclose no area and are dropped.
        if (outline_.size() >= 3) std::get<gfx::Fill>(items_[fill_]).outlines.push_back(std::move(outline_));
        outline_.clear();
    }
    void endFill() {
        if (!hasFill_) return;
        finishOutline();
        hasFill_ = false;
    }

    std::vector<gfx::Item>& items_;
    Point pen_;
    bool hasLine_ = false;
    gfx::LineStyle line_{};
    bool hasFill_ = false;
    std::size_t fill_ = 0;  // index of the open fill in items_, while hasFill_
    std::vector<Point> outline_;
    std::vector<Point> stroke_;
};

// Even-odd rule over all outlines.
bool insideFill(const gfx::Fill& fill, Point p) {
    bool inside = false;
    for (const auto& outline : fill.outlines) {
        const std::size_t n = outline.size();
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const Point& a = outline[i];
            const Point& b = outline[j];
            // Counts edges crossed to the right of the point. In a square from 0 to 10, the point
            // (5, 5) crosses only the edge at x = 10, so it is inside. Horizontal edges fail the
            // first test, which also keeps the division from having a zero divisor.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
    }
    return inside;
}

double distanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // For the segment (0, 0) to (10, 0) and the point (12, 0), t is 1.2, clamped to 1, giving a
    // distance of 2. The clamp is what makes line ends round. A segment of no length counts as its
    // start point.
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool onStroke(const gfx::Stroke& s, Point p) {
    const double reach = s.width / 2;
    const std::size_t n = s.points.size();
    for (std::size_t i = 0; i + 1 < n; ++i)
        if (distanceToSegment(p, s.points[i], s.points[i + 1]) <= reach) return true;
    return s.closed && n > 2 && distanceToSegment(p, s.points[n - 1], s.points[0]) <= reach;
}

void addBox(std::optional<Rect>& box, double l, double t, double r, double b) {
    const Rect add{l, t, r - l, b - t};
    if (!box) {
        box = add;
        return;
    }
    // Takes the minimum and maximum of both corners, so a rectangle drawn with negative width
    // still gives a proper box: x = 10 and width -5 span 5 to 10.
    const double nl = std::min(box->x, l), nt = std::min(box->y, t);
    const double nr = std::max(box->right(), r), nb = std::max(box->bottom(), b);
    box = Rect{nl, nt, nr - nl, nb - nt};
}
}  // namespace

void Graphics::resolve() const {
    // resolvedVersion_ starts at the largest value and version_ at 0, so the first call resolves
    // even an untouched drawing.
    if (resolvedVersion_ == version_) return;
    items_.clear();
    bounds_.reset();
    Resolver resolver(items_);
    for (const auto& command : commands_) std::visit(resolver, command);
    resolver.finish();
    for (const auto& item : items_) {
        if (const auto* f = std::get_if<gfx::Fill>(&item)) {
            for (const auto& outline : f->outlines)
                for (const Point& p : outline) addBox(bounds_, p.x, p.y, p.x, p.y);
        } else {
            const auto& s = std::get<gfx::Stroke>(item);
            const double h = s.width / 2;
            for (const Point& p : s.points) addBox(bounds_, p.x - h, p.y - h, p.x + h, p.y + h);
        }
    }
    resolvedVersion_ = version_;
}

const std::vector<gfx::Item>& Graphics::items() const {
    resolve();
    return items_;
}

std::optional<Rect> Graphics::bounds() const {
    resolve();
    return bounds_;
}

bool Graphics::hits(Point local) const {
    resolve();
    // Cheap rejection before walking the items. Stroke boxes already include half the line width,
    // so no point on a line is lost here.
    if (!bounds_ || local.x < bounds_->x || local.y < bounds_->y || local.x > bounds_->right() ||
        local.y > bounds_->bottom())
        return false;
    for (const auto& item : items_) {
        if (const auto* f = std::get_if<gfx::Fill>(&item)) {
            if (insideFill(*f, local)) return true;
        } else if (onStroke(std::get<gfx::Stroke>(item), local)) {
            return true;
        }
    }
    return false;
}

}  // namespace rt
