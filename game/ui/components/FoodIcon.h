#pragma once
// One food's picture on a food row ("food_1" … "food_6"): it shows the food's
// level by frame (1 locked, 2 open without a star, 3 to 5 one to three stars)
// and stands there. It takes no pointer, itself and its children, so a click
// on it reaches the food button beneath.
#include <memory>
#include <string>

#include "game/IDestroyable.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Clip.h"

namespace mirel {

class FoodIcon : public rt::EventDispatcher, public IDestroyable {
public:
    // icon: the icon clip; iconType: the row's side; level: the food's level on it.
    FoodIcon(std::shared_ptr<rt::Clip> icon, std::string iconType, int level);
    void init() override;
    // Drops the clip; it stays in the art.
    void destroy() override;

    [[nodiscard]] const std::string& iconType() const { return _iconType; }
    [[nodiscard]] int level() const { return _level; }

private:
    std::shared_ptr<rt::Clip> _icon;
    std::string _iconType;
    int _level;
};

}  // namespace mirel
