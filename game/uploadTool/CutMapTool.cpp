/*
 * Fits or cuts pictures by placing display objects on a white ground or in a throwaway bitmap,
 * then letting Tools::cutBmp draw the wanted area. The bitmap versions wrap their data and hand
 * over to the sprite versions, so the cutting rules sit in one place. No state is held between
 * calls, which is why one shared instance is enough.
 */
#include "game/uploadTool/CutMapTool.h"

#include "game/Root.h"
#include "game/devutils/Tools.h"
#include "runtime/display/Bitmap.h"

namespace mirel {

namespace {
// Drops the fraction toward zero: 12.9 becomes 12.
int whole(double v) { return static_cast<int>(v); }
}  // namespace

CutMapTool& CutMapTool::Instance() {
    static CutMapTool tool;
    return tool;
}

// A 300 × 200 picture in the default box gives 150 / 300 = 0.5, so it ends up 150 × 100. A square
// picture takes the height branch.
double CutMapTool::getScale(double width, double height, double boxWidth, double boxHeight) {
    return width > height ? boxWidth / width : boxHeight / height;
}

std::shared_ptr<rt::Sprite> CutMapTool::getFillBackground(const std::shared_ptr<rt::DisplayObject>& object,
                                                          double width, double height) {
    auto ground = rt::make<rt::Sprite>();
    ground->graphics().beginFill(0xFFFFFF);
    ground->graphics().drawRect(0, 0, width, height);
    ground->graphics().endFill();
    ground->addChild(object);
    // Centred where the picture is smaller than the box.
    if (object->width() < width) object->setX((width - object->width()) / 2);
    // A 150 × 100 object in a 150 × 150 box gets y = 25 and keeps the x it came with, since its
    // width is not smaller than the box.
    if (object->height() < height) object->setY((height - object->height()) / 2);
    return ground;
}

std::shared_ptr<rt::BitmapData> CutMapTool::cutSmallPicBySprite(
    const std::shared_ptr<rt::DisplayObject>& object) const {
    // Taken once from the original size, before either side is changed, so that width and height
    // shrink or grow by the same factor.
    const double scale = getScale(object->width(), object->height());
    object->setWidth(object->width() * scale);
    object->setHeight(object->height() * scale);
    if (auto* parent = object->parent()) parent->removeChild(object.get());
    const auto ground = getFillBackground(object, PIC_WIDTH, PIC_HEIGHT);
    auto result = Tools::cutBmp(*ground, whole(ground->width()), whole(ground->height()), 0, 0, whole(ground->width()),
                                whole(ground->height()));
    // The ground is only needed for the drawing. The caller's object comes back without a parent,
    // but keeps its new size and position and is not returned to its old container.
    ground->removeChild(object.get());
    return result;
}

std::shared_ptr<rt::BitmapData> CutMapTool::cutSmallPicByBmd(const std::shared_ptr<rt::BitmapData>& bmd) const {
    // The scaling falls on this temporary Bitmap, not on the caller's picture data.
    return cutSmallPicBySprite(rt::make<rt::Bitmap>(bmd, false));
}

std::shared_ptr<rt::BitmapData> CutMapTool::cutScreenPic(const rt::DisplayObject& sprite) const {
    return Tools::cutBmp(sprite, Root::STAGE_WIGHT, Root::STAGE_HEIGHT, 0, 0, Root::STAGE_WIGHT, Root::STAGE_HEIGHT);
}

std::shared_ptr<rt::BitmapData> CutMapTool::cutAvatarByBmd(const std::shared_ptr<rt::BitmapData>& bmd, double px,
                                                           double py) const {
    // A fresh wrapper, neither scaled nor moved, so px and py count in the bitmap's own pixels.
    const auto shown = rt::make<rt::Bitmap>(bmd, false);
    return cutAvatarBySprite(*shown, px, py);
}

std::shared_ptr<rt::Sprite> CutMapTool::cutPreAvatar(const std::shared_ptr<rt::BitmapData>& bmd, double px,
                                                     double py) const {
    auto holder = rt::make<rt::Sprite>();
    holder->addChild(rt::make<rt::Bitmap>(cutAvatarByBmd(bmd, px, py), false));
    return holder;
}

std::shared_ptr<rt::BitmapData> CutMapTool::cutAvatarBySprite(const rt::DisplayObject& object, double px,
                                                              double py) const {
    // Fractions of px and py are dropped, so the piece starts on a whole pixel.
    return Tools::cutBmp(object, PIC_WIDTH, PIC_HEIGHT, whole(px), whole(py), PIC_WIDTH, PIC_HEIGHT);
}

std::shared_ptr<rt::Sprite> CutMapTool::cutPicByBmd(const std::shared_ptr<rt::BitmapData>& bmd, double width,
                                                    double height) const {
    auto shown = rt::make<rt::Bitmap>(bmd, false);
    // The scale is set on the wrapper and nothing is redrawn. A 300 × 200 bitmap in a 600 × 600
    // box gets scale 2, shows at 600 × 400 and is placed at y = 100.
    const double scale = getScale(bmd->width(), bmd->height(), width, height);
    shown->setScaleX(scale);
    shown->setScaleY(scale);
    return getFillBackground(shown, width, height);
}

}  // namespace mirel
