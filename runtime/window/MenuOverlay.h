#pragma once
// The context menu as the window shows it: a small list of captions drawn over
// the stage at the pointer, an entry chosen with a click. Laid out and drawn
// in window coordinates; the window host turns the image into a texture.
#include <cairo.h>

#include <optional>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

class MenuOverlay {
public:
    static constexpr double kEntryHeight = 22;
    static constexpr double kFontPixels = 13;

    MenuOverlay() = default;
    ~MenuOverlay();
    MenuOverlay(const MenuOverlay&) = delete;
    MenuOverlay& operator=(const MenuOverlay&) = delete;

    // Opens with its top-left corner just past `at`, moved left or up as needed
    // to stay inside the window. A line separates the first `customCount`
    // entries from the rest.
    void open(std::vector<std::string> captions, int customCount, Point at, int windowWidth, int windowHeight);
    void close();
    [[nodiscard]] bool isOpen() const { return open_; }

    [[nodiscard]] const std::vector<std::string>& captions() const { return captions_; }
    // The whole menu (window coordinates); empty while closed.
    [[nodiscard]] Rect bounds() const { return open_ ? bounds_ : Rect{}; }
    // The entry under a window point; none off the menu or while closed.
    [[nodiscard]] std::optional<int> entryAt(Point window) const;
    // Highlights the entry under the point; returns whether that changed.
    bool hover(Point window);
    [[nodiscard]] std::optional<int> highlighted() const { return highlighted_; }

    // The menu drawn at `pixelsPerUnit` (a premultiplied ARGB32 surface the
    // overlay owns, of bounds() times that size), redrawn when its look changed.
    [[nodiscard]] cairo_surface_t* image(double pixelsPerUnit);
    // Whether the image changed since the last image() call.
    [[nodiscard]] bool stale() const { return stale_; }

private:
    void draw(double pixelsPerUnit);

    bool open_ = false;
    std::vector<std::string> captions_;
    int customCount_ = 0;
    Rect bounds_;
    std::optional<int> highlighted_;
    cairo_surface_t* image_ = nullptr;
    double imageScale_ = 0;
    bool stale_ = true;
};

}  // namespace rt
