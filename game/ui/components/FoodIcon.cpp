/*
 * Shows a level by parking the icon clip on the frame of that number, once, in init(); a missing
 * clip is tolerated there.
 */
#include "game/ui/components/FoodIcon.h"

namespace mirel {

FoodIcon::FoodIcon(std::shared_ptr<rt::Clip> icon, std::string iconType, int level)
    : _icon(std::move(icon)), _iconType(std::move(iconType)), _level(level) {}

void FoodIcon::init() {
    rt::EventDispatcher::init();
    if (!_icon) return;
    _icon->setMouseEnabled(false);
    _icon->setMouseChildren(false);
    _icon->stopAt(_level);
}

void FoodIcon::destroy() {
    if (isDestroyed()) return;
    _icon.reset();
    rt::EventDispatcher::destroy();
}

}  // namespace mirel
