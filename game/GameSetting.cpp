#include "game/GameSetting.h"

#include "game/localization/GameInfo.h"

namespace mirel {

GameSetting::GameSetting(rt::InteractiveObject&, bool, const std::string& portal, const std::string&,
                         const std::optional<std::string>&, int, int) {
    GameInfo::portal = portal;
}

}  // namespace mirel
