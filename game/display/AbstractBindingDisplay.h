#pragma once
// The base of the portal pieces the art places (translated text, copyright
// mark, link button, publisher logo, language chooser). A piece comes alive by
// itself: no screen code creates, finds or calls it.
//
// Its life, each step announced on BindingDisplayManager with the piece and its
// kind:
//   1. built: its own construction (construct()), then it listens for its
//      arrival on the stage and announces BINDING_DISPLAY_INIT (once);
//   2. on arrival: BINDING_DISPLAY_ADDED_TO_STAGE, then initEvent(), which
//      stops listening for arrival, sets the piece up and listens for its
//      removal, its mouse and, where it follows the language, "languageChanged";
//   3. on removal: BINDING_DISPLAY_REMOVE_TO_STAGE, then delEvent(), which takes
//      down what step 2 added and announces BINDING_DISPLAY_DEL_EVENT last; then,
//      when reInitWhenAddToStage is on (and the piece re-arms at all), it
//      listens for its arrival again, else it stays inert.
// Every listener has the piece itself as its receiver, so a destroyed piece is
// never called.
#include <memory>
#include <string>

#include "game/IDestroyable.h"
#include "runtime/core/Event.h"
#include "runtime/display/Clip.h"

namespace mirel {

class AbstractBindingDisplay : public rt::Clip, public IDestroyable {
public:
    // Refuses a bare AbstractBindingDisplay ("can't be constructed").
    void init() override;
    void destroy() override { rt::Clip::destroy(); }

    [[nodiscard]] bool reInitWhenAddToStage() const { return _reInitWhenAddToStage; }
    void setReInitWhenAddToStage(bool value) { _reInitWhenAddToStage = value; }

    // The piece's set-up on arrival and its tear-down on removal; also callable
    // directly. Empty in the base.
    virtual void initEvent() {}
    virtual void delEvent() {}

    // The piece's kind in its announcements.
    [[nodiscard]] virtual std::string displayType() const { return {}; }

protected:
    // The piece's own construction, before it listens for its arrival.
    virtual void construct() {}
    // Whether a removal re-arms the arrival listener when reInitWhenAddToStage is on.
    [[nodiscard]] virtual bool rearmsOnArrival() const { return true; }

    // Helpers of initEvent / delEvent.
    void announce(const std::string& type);
    void listenForArrival();
    void stopListeningForArrival();
    void listenForRemoval();
    void stopListeningForRemoval();

private:
    static constexpr const char* VERSION = "v1.22.201207261657";

    void onAddedToStage(rt::Event& event);
    void onRemovedFromStage(rt::Event& event);

    bool _reInitWhenAddToStage = false;
};

}  // namespace mirel
