#pragma once
// Picture cutting for avatars: fitting a picture into 150 × 150 on white,
// cutting a 150 × 150 piece, cutting the stage. Each operation returns a new
// object and keeps nothing.
#include <memory>

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Sprite.h"

namespace mirel {

class CutMapTool {
public:
    static constexpr int PIC_WIDTH = 150;
    static constexpr int PIC_HEIGHT = 150;

    [[nodiscard]] static CutMapTool& Instance();

    // The picture scaled by 150 / its longer side (no smoothing), centred on a
    // white 150 × 150 ground.
    [[nodiscard]] std::shared_ptr<rt::BitmapData> cutSmallPicByBmd(const std::shared_ptr<rt::BitmapData>& bmd) const;
    // The same for a display object, which is scaled and moved into the new ground.
    [[nodiscard]] std::shared_ptr<rt::BitmapData> cutSmallPicBySprite(
        const std::shared_ptr<rt::DisplayObject>& object) const;
    // The container at the stage's size from (0, 0).
    [[nodiscard]] std::shared_ptr<rt::BitmapData> cutScreenPic(const rt::DisplayObject& sprite) const;
    // 150 × 150 of the bitmap from (px, py).
    [[nodiscard]] std::shared_ptr<rt::BitmapData> cutAvatarByBmd(const std::shared_ptr<rt::BitmapData>& bmd, double px,
                                                                 double py) const;
    // A new container showing cutAvatarByBmd, unsmoothed.
    [[nodiscard]] std::shared_ptr<rt::Sprite> cutPreAvatar(const std::shared_ptr<rt::BitmapData>& bmd, double px,
                                                           double py) const;
    // 150 × 150 of the display object from (px, py).
    [[nodiscard]] std::shared_ptr<rt::BitmapData> cutAvatarBySprite(const rt::DisplayObject& object, double px,
                                                                    double py) const;
    // A new container, not a bitmap: width × height of white with the bitmap
    // scaled by getScale and centred.
    [[nodiscard]] std::shared_ptr<rt::Sprite> cutPicByBmd(const std::shared_ptr<rt::BitmapData>& bmd, double width,
                                                          double height) const;

    // Compares the picture's width with its height (not its proportions with
    // the box's): boxWidth / width when it is wider than high, else boxHeight / height.
    [[nodiscard]] static double getScale(double width, double height, double boxWidth = PIC_WIDTH,
                                         double boxHeight = PIC_HEIGHT);

private:
    CutMapTool() = default;
    // The object on a white box of that size, centred where it is smaller.
    [[nodiscard]] static std::shared_ptr<rt::Sprite> getFillBackground(const std::shared_ptr<rt::DisplayObject>& object,
                                                                       double width, double height);
};

}  // namespace mirel
