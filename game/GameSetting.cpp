#include "game/GameSetting.h"

#include "game/localization/GameInfo.h"

namespace mirel {

GameSetting::GameSetting(rt::InteractiveObject&, bool cnversion, const std::string& portal, const std::string& name,
                         const std::optional<std::string>& pageName, int width, int height) {
    GameInfo::cnversion = cnversion;
    GameInfo::portal = portal;
    GameInfo::name = name;
    if (pageName) GameInfo::html = *pageName;
    GameInfo::width = width;
    GameInfo::height = height;
}

}  // namespace mirel
