#include "game/quilloSystemTool/GoogleEvent.h"

namespace mirel {

GoogleEvent& GoogleEvent::instance() {
    static GoogleEvent sender;
    return sender;
}

void GoogleEvent::init(const std::string&, rt::DisplayObject&, bool) {}

}  // namespace mirel
