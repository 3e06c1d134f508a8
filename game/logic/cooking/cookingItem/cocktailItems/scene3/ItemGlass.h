#pragma once
// The glass of the cocktail's third scene ("glassMc", no hint arrow) with the
// ice bucket standing beside it (its child "iceBucketMc"). The glass itself
// never takes a click; its children hear the mouse only while the bucket waits.
//
//   [0] wine: "1start"→"1end" in 2 s (silent); at the end the bucket is armed
//       (the glass's children take the mouse), the glass waits at "2start" and
//       reports "finish add wine";
//   [1] ice:  run by the armed bucket's click, which first disarms it and makes
//       the children deaf again: "sound_addGrain", "3start"→"3end" in 1 s, then
//       "finish add ice".
//
// The bucket shows the hand cursor while armed. destroy() takes the bucket's
// listeners off before the base's.
#include <memory>

#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"
#include "game/logic/cooking/cookingItem/ClickableChildren.h"

namespace mirel::cocktailItems::scene3 {

class ItemGlass final : public AbstractCookingItem {
public:
    explicit ItemGlass(std::shared_ptr<rt::Clip> item);
    void init() override;
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<rt::Clip>& iceBucket() const { return _iceBucket; }
    [[nodiscard]] bool isClickBucket() const { return _isClickBucket; }

protected:
    void initActionArr() override;

private:
    void addWine();
    void addIce();
    void onBucketClick();

    std::shared_ptr<rt::Clip> _iceBucket;
    ClickableChildren _parts;
    bool _isClickBucket = false;  // the bucket takes its click
};

}  // namespace mirel::cocktailItems::scene3
