/*
 * Forwards its constructor arguments to AbstractButtonClass, moving the three pointers, and adds
 * no behaviour or state of its own.
 */
#include "game/ui/components/NormalButtonClass.h"

namespace mirel {

NormalButtonClass::NormalButtonClass(std::shared_ptr<rt::Clip> hotAreaMc, std::shared_ptr<rt::DisplayObject> fatherMc,
                                     std::shared_ptr<rt::Clip> aimMc, bool isLock)
    : AbstractButtonClass(std::move(hotAreaMc), std::move(fatherMc), std::move(aimMc), isLock) {}

}  // namespace mirel
