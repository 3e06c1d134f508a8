/*
 * Builds the context menu in init(), renames its entry when the language changes and passes a
 * selection on to Handler. The constructor only remembers the display object, and weakly, so the
 * menu does not keep it alive. Listeners are added only once the whole menu stands, and destroy()
 * uses the failure flag to know whether there are any to remove.
 */
#include "game/localization/Menu.h"

#include <exception>

#include "game/Trace.h"
#include "game/localization/CountryInfo.h"
#include "game/localization/Dispatcher.h"
#include "game/localization/Handler.h"

namespace mirel {

Menu::Menu(rt::InteractiveObject& displayObject)
    : _displayObject(std::dynamic_pointer_cast<rt::InteractiveObject>(displayObject.weak_from_this().lock())) {}

std::string Menu::caption() { return CAPTION_PREFIX + CountryInfo::Instance().domain(); }

void Menu::init() {
    rt::EventDispatcher::init();
    try {
        const auto displayObject = _displayObject.lock();
        // Caught just below, so an object that is gone or has no shared owner ends like a failure
        // in the runtime's menu calls.
        if (!displayObject) throw rt::Error("the context menu's object is not owned");
        _menu = rt::make<rt::ContextMenu>();
        _menu->hideBuiltInItems();
        _item = rt::make<rt::ContextMenuItem>(caption());
        _menu->addCustomItem(_item);
        displayObject->setContextMenu(_menu);
    } catch (const std::exception& e) {
        _failed = true;
        Trace("||error||", "no context menu:", e.what());
        return;
    }
    _item->addEventListener(rt::events::SELECT, this, &Menu::onSelect);
    Dispatcher::dispatcher().addEventListener(Dispatcher::LANGUAGE_CHANGED, this, &Menu::onLanguageChanged);
}

void Menu::onSelect(rt::Event&) { Handler::OnClickMoreGames(POSITION); }

void Menu::onLanguageChanged(rt::Event&) {
    if (_item) _item->setCaption(caption());
}

void Menu::destroy() {
    if (!_failed) {
        if (_item) _item->removeEventListener(rt::events::SELECT, this, &Menu::onSelect);
        Dispatcher::dispatcher().removeEventListener(Dispatcher::LANGUAGE_CHANGED, this, &Menu::onLanguageChanged);
    }
    // Done after a failed init() too, provided the object still lives.
    if (const auto displayObject = _displayObject.lock()) displayObject->setContextMenu(nullptr);
    _displayObject.reset();
    _menu.reset();
    _item.reset();
    rt::EventDispatcher::destroy();
}

}  // namespace mirel
