/*
 * Keeps two rectangles, the part of the stage shown and the window area it fills, and converts
 * points by the ratio between them. Each change of window size or zoom ends in layOut(), which
 * recomputes both. The centre carries over from one layout to the next.
 */
#include "runtime/window/StageView.h"

#include <algorithm>
#include <cmath>

namespace rt {

StageView::StageView(double stageWidth, double stageHeight)
    : stageWidth_(stageWidth),
      stageHeight_(stageHeight),
      windowWidth_(static_cast<int>(stageWidth)),
      windowHeight_(static_cast<int>(stageHeight)),
      centre_{stageWidth / 2, stageHeight / 2} {
    layOut();
}

void StageView::setWindowSize(int width, int height) {
    // A zero size would leave an empty destination, by which toStage() divides.
    windowWidth_ = std::max(width, 1);
    windowHeight_ = std::max(height, 1);
    layOut();
}

void StageView::zoomIn(Point around) {
    // At the limit the centre stays put too.
    if (zoom_ >= kMaxZoom) return;
    zoom_ *= 2;
    centre_ = around;
    layOut();
}

void StageView::zoomOut() {
    if (zoom_ <= 1) return;
    zoom_ /= 2;
    layOut();
}

void StageView::showAll() {
    zoom_ = 1;
    layOut();
}

void StageView::layOut() {
    // The shown part: the stage divided by the zoom, kept inside the stage.
    const double w = std::floor(stageWidth_ / zoom_);
    const double h = std::floor(stageHeight_ / zoom_);
    // On a 660 x 480 stage at zoom 2, a centre of (600, 100) gives x = 435, clamped to 330, and y
    // = -20, clamped to 0.
    const double x = std::clamp(std::round(centre_.x - w / 2), 0.0, stageWidth_ - w);
    const double y = std::clamp(std::round(centre_.y - h / 2), 0.0, stageHeight_ - h);
    shown_ = {x, y, w, h};
    // Stores the centre after clamping, here (495, 120), so zoomOut() widens about what was really
    // shown.
    centre_ = {x + w / 2, y + h / 2};

    // The tighter side decides: 1000 x 480 gives scale 1 and bars of 170 left and right.
    const double scale = std::min(windowWidth_ / w, windowHeight_ / h);
    const double dw = w * scale;
    const double dh = h * scale;
    destination_ = {std::floor((windowWidth_ - dw) / 2), std::floor((windowHeight_ - dh) / 2), dw, dh};
}

Point StageView::toStage(double windowX, double windowY) const {
    return {shown_.x + (windowX - destination_.x) * shown_.width / destination_.width,
            shown_.y + (windowY - destination_.y) * shown_.height / destination_.height};
}

Point StageView::toWindow(Point stage) const {
    return {destination_.x + (stage.x - shown_.x) * destination_.width / shown_.width,
            destination_.y + (stage.y - shown_.y) * destination_.height / shown_.height};
}

bool StageView::onStage(double windowX, double windowY) const { return destination_.contains({windowX, windowY}); }

}  // namespace rt
