#pragma once
// The announcement a portal piece makes on BindingDisplayManager at each step
// of its life: built, arrived on the stage, leaving it, torn down. It carries
// the piece (held weakly, so an observer that keeps the event keeps no piece
// alive) and the piece's kind ("TranText", "Logo", "CountriesBox", "ExtButton",
// "Copyright"). Neither bubbling nor cancelable unless asked.
#include <memory>
#include <string>

#include "game/IDestroyable.h"
#include "runtime/core/Event.h"

namespace mirel {

class AbstractBindingDisplay;

class BindingDisplayEvent : public rt::Event, public IDestroyable {
public:
    static inline const std::string BINDING_DISPLAY_INIT = "BINDING_DISPLAY_INIT";
    static inline const std::string BINDING_DISPLAY_ADDED_TO_STAGE = "BINDING_DISPLAY_ADDED_TO_STAGE";
    static inline const std::string BINDING_DISPLAY_REMOVE_TO_STAGE = "BINDING_DISPLAY_REMOVE_TO_STAGE";
    static inline const std::string BINDING_DISPLAY_DEL_EVENT = "BINDING_DISPLAY_DEL_EVENT";

    BindingDisplayEvent(std::string type, const std::shared_ptr<AbstractBindingDisplay>& bindingDisplay,
                        std::string displayType, bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable),
          bindingDisplay_(bindingDisplay),
          displayType_(std::move(displayType)) {}

    // The announcing piece; null once dropped or gone.
    [[nodiscard]] std::shared_ptr<AbstractBindingDisplay> bindingDisplay() const { return bindingDisplay_.lock(); }
    [[nodiscard]] const std::string& displayType() const { return displayType_; }

    void destroy() override { bindingDisplay_.reset(); }

    [[nodiscard]] std::unique_ptr<rt::Event> clone() const override {
        return std::make_unique<BindingDisplayEvent>(*this);
    }
    [[nodiscard]] std::string toString() const override {
        return formatToString("BindingDisplayEvent", {{"displayType", quote(displayType_)}});
    }

private:
    static constexpr const char* VERSION = "v1.12.201108231900";

    std::weak_ptr<AbstractBindingDisplay> bindingDisplay_;
    std::string displayType_;
};

}  // namespace mirel
