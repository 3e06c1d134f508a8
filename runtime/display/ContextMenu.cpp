/*
 * Keeps null out of a menu's list of custom entries, so readers of the list can use each pointer
 * unchecked, and gives the built-in entries their display text.
 */
#include "runtime/display/ContextMenu.h"

namespace rt {

void ContextMenu::setCustomItems(std::vector<std::shared_ptr<ContextMenuItem>> items) {
    custom_.clear();
    for (auto& item : items)
        if (item) custom_.push_back(std::move(item));
}

void ContextMenu::addCustomItem(std::shared_ptr<ContextMenuItem> item) {
    if (item) custom_.push_back(std::move(item));
}

const char* caption(BuiltInMenuItem item) {
    switch (item) {
        case BuiltInMenuItem::ZoomIn: return "Zoom In";
        case BuiltInMenuItem::ZoomOut: return "Zoom Out";
        case BuiltInMenuItem::ShowAll: return "Show All";
        case BuiltInMenuItem::QualityLow: return "Quality: Low";
        case BuiltInMenuItem::QualityMedium: return "Quality: Medium";
        case BuiltInMenuItem::QualityHigh: return "Quality: High";
        case BuiltInMenuItem::Print: return "Print...";
    }
    // Only a value outside the enumeration gets here, since the switch handles each enumerator.
    return "";
}

}  // namespace rt
