#pragma once
// The menu a right click opens. A display object may carry one
// (InteractiveObject::setContextMenu); the menu for a point is that of the
// nearest object, from the target under the pointer up, that carries one.
//
// It lists the custom entries, then the built-ins that always show: zoom (the
// window's scale), quality (the stage quality) and printing (the current frame).
// Choosing a custom entry sends "select" to it.
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/EventDispatcher.h"

namespace rt {

class ContextMenuItem : public EventDispatcher {
public:
    explicit ContextMenuItem(std::string caption) : caption_(std::move(caption)) {}

    [[nodiscard]] const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { caption_ = std::move(caption); }

private:
    std::string caption_;
};

class ContextMenu : public Object {
public:
    ContextMenu() = default;

    // Hides every built-in that can be hidden; zoom, quality and printing stay.
    void hideBuiltInItems() { builtInsHidden_ = true; }
    [[nodiscard]] bool builtInItemsHidden() const { return builtInsHidden_; }

    // In menu order, above the built-ins.
    [[nodiscard]] const std::vector<std::shared_ptr<ContextMenuItem>>& customItems() const { return custom_; }
    void setCustomItems(std::vector<std::shared_ptr<ContextMenuItem>> items);
    void addCustomItem(std::shared_ptr<ContextMenuItem> item);

private:
    bool builtInsHidden_ = false;
    std::vector<std::shared_ptr<ContextMenuItem>> custom_;  // never holds null
};

// The built-in entries, below the custom ones, in this order.
enum class BuiltInMenuItem { ZoomIn, ZoomOut, ShowAll, QualityLow, QualityMedium, QualityHigh, Print };
inline constexpr BuiltInMenuItem kBuiltInMenuItems[] = {
    BuiltInMenuItem::ZoomIn,        BuiltInMenuItem::ZoomOut,     BuiltInMenuItem::ShowAll, BuiltInMenuItem::QualityLow,
    BuiltInMenuItem::QualityMedium, BuiltInMenuItem::QualityHigh, BuiltInMenuItem::Print,
};
[[nodiscard]] const char* caption(BuiltInMenuItem item);

}  // namespace rt
