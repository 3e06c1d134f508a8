#pragma once
// Where the stage appears in the window: scaled to fit, its aspect ratio
// kept, centred between bars (letterbox); zoomed in, a part of the stage fills
// that same area. Maps window points (the units of SDL's mouse events) to
// stage points and back.
#include "runtime/display/DisplayObject.h"

namespace rt {

class StageView {
public:
    static constexpr int kMaxZoom = 4;

    StageView(double stageWidth, double stageHeight);

    // The window's size in window coordinates.
    void setWindowSize(int width, int height);

    // Zoom In doubles the zoom (up to kMaxZoom) about a stage point, Zoom Out
    // halves it, Show All goes back to the whole stage.
    void zoomIn(Point around);
    void zoomOut();
    void showAll();
    [[nodiscard]] int zoom() const { return zoom_; }

    // The part of the stage shown (stage coordinates, whole numbers).
    [[nodiscard]] Rect shown() const { return shown_; }
    // Where it is drawn (window coordinates).
    [[nodiscard]] Rect destination() const { return destination_; }

    [[nodiscard]] Point toStage(double windowX, double windowY) const;
    [[nodiscard]] Point toWindow(Point stage) const;
    // Whether a window point lies on the stage as drawn (not on a bar).
    [[nodiscard]] bool onStage(double windowX, double windowY) const;

private:
    void layOut();

    double stageWidth_;
    double stageHeight_;
    int windowWidth_;
    int windowHeight_;
    int zoom_ = 1;
    Point centre_;  // stage point at the middle of what is shown
    Rect shown_;
    Rect destination_;
};

}  // namespace rt
