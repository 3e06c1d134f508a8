#pragma once
// The game's entry in the document's context menu: "MoreGame: " and the
// current country's portal host, which opens the more-games link. The runtime's
// built-in entries are hidden but for printing, zoom and quality. The caption
// follows "languageChanged". Made by GameSetting, which destroys it.
#include <memory>

#include "game/IDestroyable.h"
#include "runtime/core/Event.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/ContextMenu.h"
#include "runtime/display/DisplayObject.h"

namespace mirel {

class Menu : public rt::EventDispatcher, public IDestroyable {
public:
    static inline const std::string CAPTION_PREFIX = "MoreGame: ";
    // The tracking content of the entry's link.
    static inline const std::string POSITION = "Contex_Menu";

    // displayObject: the object whose context menu it sets (the document).
    explicit Menu(rt::InteractiveObject& displayObject);
    void init() override;

    // Whether the context menu could not be made (the game then runs without it).
    [[nodiscard]] bool failed() const { return _failed; }
    [[nodiscard]] const std::shared_ptr<rt::ContextMenuItem>& item() const { return _item; }

    // Takes the entry down and clears the object's context menu.
    void destroy() override;

private:
    void onSelect(rt::Event& event);
    void onLanguageChanged(rt::Event& event);
    [[nodiscard]] static std::string caption();

    std::weak_ptr<rt::InteractiveObject> _displayObject;
    std::shared_ptr<rt::ContextMenu> _menu;
    std::shared_ptr<rt::ContextMenuItem> _item;
    bool _failed = false;
};

}  // namespace mirel
