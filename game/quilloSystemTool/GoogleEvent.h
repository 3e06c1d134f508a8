#pragma once
// The web-analytics sender. TEMPORARY: until the portal component is built,
// init() makes no tracker and opens no record, and nothing is ever sent.
#include <string>

#include "game/IDestroyable.h"
#include "runtime/display/DisplayObject.h"

namespace mirel {

class GoogleEvent : public IDestroyable {
public:
    [[nodiscard]] static GoogleEvent& instance();

    // name: the game's cut name (the events' category); display: an object on
    // the stage the tracker is made on.
    void init(const std::string& name, rt::DisplayObject& display, bool debug);

    void destroy() override {}

private:
    GoogleEvent() = default;
};

}  // namespace mirel
