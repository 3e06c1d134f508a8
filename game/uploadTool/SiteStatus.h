#pragma once
// The player's state as the upload tool sees it, which decides its share
// dialogs: logged in ("ready"), not logged in with the avatar service's
// branding ("visitSiteFirst") or without it ("logInFirst").
#include <string>

namespace mirel {

class SiteStatus {
public:
    static inline const std::string READY = "ready";
    static inline const std::string VISIT_SITE_FIRST = "visitSiteFirst";
    static inline const std::string LOG_IN_FIRST = "logInFirst";

    // Logs the state it found (not while the cheat is on). A login check that
    // fails (no services connection) is logged and counts as not logged in.
    [[nodiscard]] static std::string check();
    [[nodiscard]] static bool ifShowAlbumBtn();
    [[nodiscard]] static bool ifHShowAvatarBtn();
};

}  // namespace mirel
