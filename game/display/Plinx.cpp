/*
 * Decides at init, through one shared portal test, which logo art is seen. A missing logo is
 * logged and not thrown, so init still completes.
 */
#include "game/display/Plinx.h"

#include "game/Trace.h"
#include "game/localization/CountryInfo.h"
#include "game/localization/PortalType.h"

namespace mirel {

namespace {
bool onPartnerPortal() { return CountryInfo::Instance().portal() == PortalType::PORTAL_TYPE_PLINX; }
}  // namespace

void Plinx::init() {
    rt::Sprite::init();
    setVisible(onPartnerPortal());
}

void PlinxLoading::init() {
    rt::Sprite::init();
    if (onPartnerPortal()) {
        if (const auto logo = childByName("logo")) logo->setVisible(false);
        else Trace("||error||", "logo not in PlinxLoading");
    } else {
        if (const auto partnerLogo = childByName("logoplinx")) {
            partnerLogo->setVisible(false);
        } else {
            Trace("||error||", "logoplinx not in PlinxLoading");
            // Hiding the piece takes its "logo" out of sight too, so neither mark shows.
            setVisible(false);
        }
    }
}

}  // namespace mirel
