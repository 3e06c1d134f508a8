#pragma once
// The portal set-up the document makes on frame 1, before the services
// connection starts. Setting up records the portal type, the game's names and
// the stage size in GameInfo, decides the player's language (a stored choice,
// else the system language, else "en_us") into CountryInfo, and puts the
// game's entry into the document's context menu (Menu).
//
// The set-up made last is the current one and lives for the run; a new set-up
// replaces it (its context menu goes) and decides the language anew.
#include <memory>
#include <optional>
#include <string>

#include "game/IDestroyable.h"
#include "game/localization/Menu.h"
#include "game/localization/PortalType.h"
#include "runtime/display/DisplayObject.h"

namespace mirel {

class GameSetting final : public IDestroyable {
    class Token {
        Token() = default;
        friend class GameSetting;
    };

public:
    // The portal types again (all but "china").
    static inline const std::string& PORTAL_TYPE_FAMILY = PortalType::PORTAL_TYPE_FAMILY;
    static inline const std::string& PORTAL_TYPE_TWEEN = PortalType::PORTAL_TYPE_TWEEN;
    static inline const std::string& PORTAL_TYPE_GIRL = PortalType::PORTAL_TYPE_GIRL;
    static inline const std::string& PORTAL_TYPE_TEEN = PortalType::PORTAL_TYPE_TEEN;
    static inline const std::string& PORTAL_TYPE_KELBO = PortalType::PORTAL_TYPE_KELBO;
    static inline const std::string& PORTAL_TYPE_PLINX = PortalType::PORTAL_TYPE_PLINX;

    // contextMenuOwner: the object that receives the context menu (the
    // document); cnversion: the Chinese-version flag; portal: the portal type;
    // name: the game's cut name; pageName: the portal page's name, none to make
    // it from the name. Becomes the current set-up. A portal the country table
    // lacks throws ArgumentError "Please set portal with value : …" before
    // anything changes.
    static GameSetting& setUp(rt::InteractiveObject& contextMenuOwner, bool cnversion, const std::string& portal,
                              const std::string& name, const std::optional<std::string>& pageName, int width,
                              int height);
    // The current set-up, or none before the first.
    [[nodiscard]] static GameSetting* current() { return _current.get(); }

    GameSetting(Token, rt::InteractiveObject& contextMenuOwner);

    [[nodiscard]] const std::shared_ptr<Menu>& menu() const { return _menu; }

    // The country code of the system language table for a system language code
    // ("ja" gives "jp", "zh-TW" "cn"); none for a language it lacks.
    [[nodiscard]] static std::optional<std::string> systemLanguage(const std::string& systemCode);
    // The page name made from a cut name: each part capitalised, joined with
    // "_" on the "girl" portal and "-" on the others, then ".html".
    [[nodiscard]] static std::string pageNameFor(const std::string& name, const std::string& portal);

    // Destroys the context menu entry; the current set-up is forgotten.
    void destroy() override;

private:
    static void decideLanguage();

    std::shared_ptr<Menu> _menu;
    static inline std::unique_ptr<GameSetting> _current;
};

// The portal set-up as at load, for tests: no current set-up; the country
// facade, the language record, the serving domain and the language channel
// made anew on next use; GameInfo's defaults.
void resetPortalSetUp();

}  // namespace mirel
