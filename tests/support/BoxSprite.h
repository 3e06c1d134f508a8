#pragma once
// A named sprite at (x, y) filling a w x h rectangle of its own space, drawn
// by code: something on the stage for the pointer to find.
#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace test_support {

inline std::shared_ptr<rt::Sprite> boxSprite(const std::string& name, double x, double y, double w, double h) {
    auto sprite = rt::make<rt::Sprite>();
    sprite->setName(name);
    sprite->setPosition(x, y);
    sprite->graphics().beginFill(0x336699);
    sprite->graphics().drawRect(0, 0, w, h);
    sprite->graphics().endFill();
    return sprite;
}

}  // namespace test_support
