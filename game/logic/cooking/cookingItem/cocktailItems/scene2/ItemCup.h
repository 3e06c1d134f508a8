#pragma once
// The shaker of the cocktail's second scene ("cupMc", no hint arrow), with
// three clickable parts on it: the ice bucket "iceBucketMc", the cover
// "coverMc" and the bottle "bottleMc". Its body never takes a click, and its
// parts hear the mouse only once the egg is in. It holds the scene's two
// stroke hint icons and shows one while a shake is awaited.
//
//   [0] "2start"→"2end" 1 s: the egg goes in              "finish add egg"
//   [1] "sound_addGrain", "1start"→"1end" 1 s: the ice    "finish add ice"
//   [2] "sound_pickItem", "5start"→"5end" 0.5 s: the cover "finish add cover"
//   [3] [5] wait at "6start" for a shake left to right (icon 2 shown)
//   [4]     wait at "6start" for a shake right to left (icon 1 shown)
//   [6] "sound_cueMilk", icons hidden, "6start"→"6end" 0.8 s: a shake  "finish shake"
//   [7] the bottle armed
//   [8] "sound_pickItem", "7start"→"7end" 0.8 s: the bottle  "finish shake"
//
// When the egg is in, the shaker stands at "3start" with its parts hearing
// the mouse and the ice bucket armed; when the ice is in, at "4start" with the
// cover armed; both before the scene hears the report. Each part takes one
// click in its turn: the bucket runs [1], the cover [2], the bottle [8].
#include <memory>

#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"
#include "game/logic/cooking/cookingItem/ClickableChildren.h"
#include "game/logic/cooking/cookingItem/families/StrokeMixing.h"

namespace mirel::cocktailItems::scene2 {

class ItemCup final : public AbstractCookingItem {
public:
    ItemCup(std::shared_ptr<rt::Clip> item, std::shared_ptr<rt::Clip> stepArrow,
            std::shared_ptr<rt::Clip> rotationIcon1, std::shared_ptr<rt::Clip> rotationIcon2);
    void init() override;
    // The parts' listeners and the icons, then the base.
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<rt::Clip>& iceBucket() const { return _iceBucket; }
    [[nodiscard]] const std::shared_ptr<rt::Clip>& cover() const { return _coverMc; }
    [[nodiscard]] const std::shared_ptr<rt::Clip>& bottle() const { return _bottleMc; }
    [[nodiscard]] bool isClickBucket() const { return _isClickBucket; }
    [[nodiscard]] bool isClickCover() const { return _isClickCover; }
    [[nodiscard]] bool isClickBottle() const { return _isClickBottle; }

protected:
    void initActionArr() override;

private:
    void timed(const std::string& number, double seconds, const std::string& code);
    void waitShake(int icon);
    void shake();
    void onFinishAddItemHandler(const std::string& code);
    void onBucketClick();
    void onCoverClick();
    void onBottleClick();
    void runStep(std::size_t index);

    StrokeIcons _icons;
    std::shared_ptr<rt::Clip> _iceBucket;
    std::shared_ptr<rt::Clip> _coverMc;
    std::shared_ptr<rt::Clip> _bottleMc;
    ClickableChildren _parts;
    bool _isClickBucket = false;
    bool _isClickCover = false;
    bool _isClickBottle = false;
};

}  // namespace mirel::cocktailItems::scene2
