#include "game/quilloSystemTool/QuilloSetting.h"

namespace mirel {

QuilloSetting& QuilloSetting::instance() {
    static QuilloSetting setting;
    return setting;
}

void QuilloSetting::init(rt::DisplayObject&, const std::string&, bool, const std::string&) {}

}  // namespace mirel
