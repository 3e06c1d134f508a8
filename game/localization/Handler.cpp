/*
 * Turns a click into browser navigation. Linker builds the address at the moment of the click, so
 * it follows the country current then, and one shared helper logs and opens it. The page reload
 * takes another path, through script calls into the hosting page.
 */
#include "game/localization/Handler.h"

#include <exception>

#include "game/Trace.h"
#include "game/localization/Linker.h"
#include "runtime/system/Links.h"
#include "runtime/system/PageScript.h"

namespace mirel {

namespace {

void openInNewWindow(const std::string& link) {
    Trace("||Tester||", link);
    rt::openLink(link, "_blank");
}

}  // namespace

void Handler::OnClickMoreGames(const std::optional<std::string>& _position) {
    openInNewWindow(Linker::GetMoreGameLink(_position));
}

void Handler::OnClickThisGame(const std::optional<std::string>& _position) {
    openInNewWindow(Linker::GetThisGameLink(_position));
}

void Handler::OnClickCopyRightHandler(rt::Event*) { openInNewWindow(Linker::GetCopyRightLink()); }

void Handler::OnClickGameCnHandler(rt::Event*) { openInNewWindow(Linker::GetChinaSiteLink()); }

void Handler::OnRefurbishHandler(rt::Event*) {
    try {
        (void)rt::callPageScript("location.reload");
        // The page may give back nothing, or something that is no string; the address is opened
        // only when a string came.
        const auto href = rt::callPageScript("window.location.href.toString");
        if (href && std::holds_alternative<std::string>(*href)) rt::openLink(std::get<std::string>(*href), "_top");
    } catch (const std::exception&) {
        // No hosting page, or it failed: nothing to reload.
    }
}

}  // namespace mirel
