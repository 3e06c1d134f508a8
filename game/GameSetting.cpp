/*
 * Records the portal, names and stage size in the static GameInfo, picks the player's country code
 * and keeps one current set-up that owns the context menu entry. setUp() checks the portal, tears
 * the former set-up down and writes GameInfo before it calls decideLanguage(), which reads
 * GameInfo::portal; the menu is built last.
 */
#include "game/GameSetting.h"

#include <map>

#include "game/Template/AbstractRootClass.h"
#include "game/Trace.h"
#include "game/localization/CountriesData.h"
#include "game/localization/CountryCookie.h"
#include "game/localization/CountryInfo.h"
#include "game/localization/Dispatcher.h"
#include "game/localization/DomainInfo.h"
#include "game/localization/GameInfo.h"
#include "runtime/system/System.h"

namespace mirel {

GameSetting& GameSetting::setUp(rt::InteractiveObject& contextMenuOwner, bool cnversion, const std::string& portal,
                                const std::string& name, const std::optional<std::string>& pageName, int width,
                                int height) {
    // A portal the table lacks fails here, with its message, leaving the last set-up whole.
    if (!CountriesData::DATA().child(portal)) CountryInfo::Instance().setPortal(portal);

    // destroy() resets _current itself, so the former object no longer exists after this line.
    if (_current) _current->destroy();
    GameInfo::cnversion = cnversion;
    GameInfo::portal = portal;
    GameInfo::name = name;
    // An absent pageName is built from the name and the portal; a given one is kept as it is, even
    // when empty.
    GameInfo::html = pageName ? *pageName : pageNameFor(name, portal);
    GameInfo::width = width;
    GameInfo::height = height;
    decideLanguage();
    _current = std::make_unique<GameSetting>(Token(), contextMenuOwner);
    return *_current;
}

GameSetting::GameSetting(Token, rt::InteractiveObject& contextMenuOwner) : _menu(rt::make<Menu>(contextMenuOwner)) {}

std::optional<std::string> GameSetting::systemLanguage(const std::string& systemCode) {
    // Keys match exactly, case and separator included: "zh-TW" and "zh_TW" both give "cn", while
    // plain "zh" or "en-US" finds nothing and leaves the choice to the caller.
    static const std::map<std::string, std::string> table = {
        {"cs", "en_us"}, {"da", "en_us"}, {"en", "en_us"}, {"fi", "en_us"}, {"hu", "en_us"}, {"ko", "en_us"},
        {"no", "en_us"}, {"xu", "en_us"}, {"nl", "nl"},    {"fr", "fr"},    {"de", "de"},    {"it", "it"},
        {"ja", "jp"},    {"pl", "pl"},    {"pt", "pt"},    {"ru", "ru"},    {"es", "es"},    {"sv", "se"},
        {"tr", "tr"},    {"zh_CN", "cn"}, {"zh-CN", "cn"}, {"zh_TW", "cn"}, {"zh-TW", "cn"},
    };
    const auto found = table.find(systemCode);
    if (found == table.end()) return std::nullopt;
    return found->second;
}

std::string GameSetting::pageNameFor(const std::string& name, const std::string& portal) {
    return AbstractRootClass::cutGameName(name, portal == PORTAL_TYPE_GIRL ? "_" : "-", true) + ".html";
}

void GameSetting::decideLanguage() {
    auto& info = CountryInfo::Instance();
    info.setPortal(GameInfo::portal);
    std::optional<std::string> code = CountryCookie::Instance().country();
    if (code) Trace("CountryCookie =", *code);
    // A missing code and an empty one count alike, here and after the system lookup, so
    // setCountry() never receives an empty string.
    if (!code || code->empty()) {
        code = systemLanguage(rt::systemLanguage());
        Trace("systemLanguage =", code ? code->c_str() : nullptr);
    }
    if (!code || code->empty()) code = "en_us";
    info.setCountry(*code);
}

void GameSetting::destroy() {
    if (_menu) _menu->destroy();
    _menu.reset();
    // For the current set-up this deletes the object itself, so it has to stay the last statement:
    // no member may be used after it.
    if (_current.get() == this) _current.reset();
}

void resetPortalSetUp() {
    if (auto* setting = GameSetting::current()) setting->destroy();
    // exists() is asked first so that a reset does not make an object merely to destroy it.
    if (CountryInfo::exists()) CountryInfo::Instance().destroy();
    if (CountryCookie::exists()) CountryCookie::Instance().destroy();
    if (DomainInfo::exists()) DomainInfo::Instance().destroy();
    Dispatcher::reset();
    GameInfo::reset();
}

}  // namespace mirel
