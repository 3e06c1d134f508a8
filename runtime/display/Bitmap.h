#pragma once
// Shows a BitmapData at its origin; hit over its rectangle; never a mouse target
// itself (it counts for its container).
#include <memory>

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"

namespace rt {

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false)
        : data_(std::move(data)), smoothing_(smoothing) {}
    [[nodiscard]] const char* kindName() const override { return "Bitmap"; }

    [[nodiscard]] const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
    void setBitmapData(std::shared_ptr<BitmapData> data) {
        data_ = std::move(data);
        ownContentChanged();
    }
    [[nodiscard]] bool smoothing() const { return smoothing_; }
    void setSmoothing(bool on) { smoothing_ = on; }

    [[nodiscard]] bool hitsOwnContent(Point local) const override;

protected:
    [[nodiscard]] std::optional<Rect> ownContentBounds() const override;

private:
    std::shared_ptr<BitmapData> data_;
    bool smoothing_;
};

}  // namespace rt
