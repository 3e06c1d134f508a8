#pragma once
// The channel on which the portal pieces announce their life steps
// (BindingDisplayEvent). Nothing in the game listens: it is a hook for
// observers from outside the pieces (the tests, a developer tool).
#include <memory>

#include "game/IDestroyable.h"
#include "runtime/core/EventDispatcher.h"

namespace mirel {

class BindingDisplayManager : public rt::EventDispatcher, public IDestroyable {
public:
    // The one manager of the run, made on first use.
    [[nodiscard]] static const std::shared_ptr<BindingDisplayManager>& Instance();

    void destroy() override {}

    // Forgets the manager and its listeners (tests).
    static void reset();

private:
    static constexpr const char* VERSION = "v1.12.201108231900";
    static inline std::shared_ptr<BindingDisplayManager> instance_;
};

}  // namespace mirel
