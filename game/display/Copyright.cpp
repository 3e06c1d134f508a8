#include "game/display/Copyright.h"

#include "game/localization/CountryInfo.h"
#include "game/localization/Handler.h"
#include "game/localization/PortalType.h"

namespace mirel {

void Copyright::construct() {
    LinkPiece::construct();
    if (CountryInfo::Instance().portal() == PortalType::PORTAL_TYPE_PLINX) setVisible(false);
}

void Copyright::open() { Handler::OnClickCopyRightHandler(); }

}  // namespace mirel
