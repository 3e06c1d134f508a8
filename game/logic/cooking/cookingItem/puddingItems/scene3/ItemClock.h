#pragma once
// The kitchen timer of the pudding's third scene ("clockMc", no arrow; it is
// never armed and takes no click). It stands on frame 1 until step 1 plays its
// countdown from "startCountdown"; it watches its own clip on every frame tick
// from its building to its destroy(), and the first time in a countdown that
// the frame shown carries "finishCountdown" it rings ("sound_clockRing") and
// reports "start alarm", once, however long it stays there.
//
// Steps (entry n - 1): 1 start a countdown; 2 stop the ring, back to frame 1.
#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"
#include "runtime/core/Event.h"

namespace mirel::puddingItems::scene3 {

class ItemClock final : public AbstractCookingItem {
public:
    static inline const char* const START_LABEL = "startCountdown";
    static inline const char* const FINISH_LABEL = "finishCountdown";

    using AbstractCookingItem::AbstractCookingItem;

    // It has rung since the last step 1 (or since it was built).
    [[nodiscard]] bool isRung() const { return _isRung; }

protected:
    void initActionArr() override;
    // The five clip listeners and the per-frame watch.
    void initEvent() override;
    void removeEvent() override;

private:
    void onEnterFrameHandler(rt::Event& event);

    bool _isRung = false;
};

}  // namespace mirel::puddingItems::scene3
