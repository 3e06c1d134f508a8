#pragma once
// The framework base of a game's loading screen. The document builds the class
// its LOADING_CLASS_NAME names with "__mainMc" on frame 2 and destroys it when
// the loading gate lets the document move to frame 3.
//
// AbstractLoadingClass itself refuses to be built ("can't be constructed"), and
// its destroy() fails with "function destroy must be override": every loading
// screen supplies its own, ending with loadingDestroyed().
#include <memory>

#include "game/IDestroyable.h"
#include "runtime/core/Object.h"
#include "runtime/display/Container.h"

namespace mirel {

class AbstractLoadingClass : public rt::Object, public IDestroyable {
public:
    explicit AbstractLoadingClass(const std::shared_ptr<rt::Container>& pmc);
    void init() override;
    void destroy() override;

protected:
    // The last step of a subclass's destroy(): the object counts as destroyed.
    void loadingDestroyed() { rt::Object::destroy(); }

private:
    static constexpr const char* VERSION = "v2.16.201207271759";
};

}  // namespace mirel
