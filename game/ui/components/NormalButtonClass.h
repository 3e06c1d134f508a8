#pragma once
// The named button every screen and window uses; it adds nothing to its base.
//     auto btn = rt::make<NormalButtonClass>(clip, clip->parent()->self<rt::DisplayObject>(), clip);
#include <memory>

#include "game/ui/components/AbstractButtonClass.h"

namespace mirel {

class NormalButtonClass : public AbstractButtonClass {
public:
    NormalButtonClass(std::shared_ptr<rt::Clip> hotAreaMc, std::shared_ptr<rt::DisplayObject> fatherMc,
                      std::shared_ptr<rt::Clip> aimMc, bool isLock = false);
};

}  // namespace mirel
