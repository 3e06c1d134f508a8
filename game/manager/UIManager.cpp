/*
 * Swaps the game's screens by looking up a builder function for each switch type. init() builds
 * the menu and subscribes to the root container; after that a switch event runs through
 * onUIHandler() to changeScreen(), which removes the old screen, builds the new one and then tells
 * ScreensAhead what may follow. The builder table is shared by all managers, so a replaced builder
 * stays in force until resetScreenBuilders().
 */
#include "game/manager/UIManager.h"

#include <map>

#include "game/devutils/GC.h"
#include "game/events/EventUI.h"
#include "game/manager/ScreensAhead.h"
#include "game/ui/UICookBook.h"
#include "game/ui/UICooking.h"
#include "game/ui/UICookingComplete.h"
#include "game/ui/UIGame.h"
#include "game/ui/UIGameComplete.h"
#include "game/ui/UIGameOver.h"
#include "game/ui/UILevelMap.h"
#include "game/ui/UIMain.h"
#include "game/ui/UISelectCharacter.h"
#include "runtime/core/Error.h"
#include "runtime/core/Log.h"
#include "runtime/display/DisplayObject.h"

namespace mirel {

namespace {

// The screen each switch builds; every screen but the game-over screen ignores the flag.
std::map<std::string, UIManager::ScreenBuilder> gameScreens() {
    return {
        {EventUI::MAINMENU, [](auto& r, bool) { return rt::make<UIMain>(r); }},
        {EventUI::SELECT_CHARACTER, [](auto& r, bool) { return rt::make<UISelectCharacter>(r); }},
        {EventUI::LEVEL_MAP, [](auto& r, bool) { return rt::make<UILevelMap>(r); }},
        {EventUI::COOKING, [](auto& r, bool) { return rt::make<UICooking>(r); }},
        {EventUI::COOKING_COMPLETE, [](auto& r, bool) { return rt::make<UICookingComplete>(r); }},
        {EventUI::GAME, [](auto& r, bool) { return rt::make<UIGame>(r); }},
        {EventUI::COOK_BOOK, [](auto& r, bool) { return rt::make<UICookBook>(r); }},
        {EventUI::GAME_OVER, [](auto& r, bool isBeCatch) { return rt::make<UIGameOver>(r, isBeCatch); }},
        {EventUI::GAME_COMPLETE, [](auto& r, bool) { return rt::make<UIGameComplete>(r); }},
    };
}

// Filled on first use and returned by reference, so setScreenBuilder() and the reset change the
// table that later switches read.
std::map<std::string, UIManager::ScreenBuilder>& screenBuilders() {
    static std::map<std::string, UIManager::ScreenBuilder> builders = gameScreens();
    return builders;
}

}  // namespace

void UIManager::setScreenBuilder(const std::string& type, ScreenBuilder builder) {
    screenBuilders()[type] = std::move(builder);
}

void UIManager::resetScreenBuilders() { screenBuilders() = gameScreens(); }

UIManager::UIManager(std::shared_ptr<rt::Container> r) : _root(std::move(r)) {
    // Refused here, so the other methods can use _root without checking it.
    if (!_root) throw rt::ArgumentError("the screen manager needs the game container");
}

void UIManager::init() {
    rt::Object::init();
    // The menu is built before the listeners are added, so a switch dispatched on the root during
    // its construction does not reach this manager.
    _screen = screenBuilders().at(EventUI::MAINMENU)(_root, false);
    ScreensAhead::screenOpened(_root, EventUI::MAINMENU);
    for (const auto& type : EventUI::allTypes()) _root->addEventListener(type, this, &UIManager::onUIHandler);
    _root->addEventListener(rt::events::ENTER_FRAME, this, &UIManager::onFrameHandler);
}

void UIManager::destroy() {
    if (isDestroyed()) return;
    // Listening ends before the screen is destroyed, so an event sent during its teardown cannot
    // make this manager build another screen.
    for (const auto& type : EventUI::allTypes()) _root->removeEventListener(type, this, &UIManager::onUIHandler);
    _root->removeEventListener(rt::events::ENTER_FRAME, this, &UIManager::onFrameHandler);
    removeScreen();
    rt::Object::destroy();
}

void UIManager::onUIHandler(rt::Event& event) {
    // An event of another class that carries one of these types still changes the screen, with the
    // flag read as false.
    const auto* ui = dynamic_cast<const EventUI*>(&event);
    changeScreen(event.type(), ui && ui->isBeCatch());
}

void UIManager::onFrameHandler(rt::Event&) {
    // Held here: the screen may ask for a change inside its own tick, and the
    // change drops the manager's reference before the tick returns.
    if (auto screen = _screen) screen->updateGame();
}

void UIManager::removeScreen() {
    // The move empties _screen before the screen's destroy() runs, so nobody gets a half-destroyed
    // screen from screen(). The local reference ends with this statement, ahead of the collection
    // below.
    if (auto old = std::move(_screen)) old->destroy();
    GC::clear();
}

void UIManager::changeScreen(const std::string& type, bool isBeCatch) {
    removeScreen();
    if (type == EventUI::GAME_OVER) rt::log(std::string("is be catch ") + (isBeCatch ? "true" : "false"));
    // An unknown type makes at() throw after the old screen has gone, which leaves no current
    // screen until a later switch succeeds.
    _screen = screenBuilders().at(type)(_root, isBeCatch);
    ScreensAhead::screenOpened(_root, type);
}

}  // namespace mirel
