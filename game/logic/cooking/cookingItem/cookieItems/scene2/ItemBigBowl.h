#pragma once
// The big bowl of the cookie's second scene ("bigBowlMc", no hint arrow): the
// flour and the small bowl's mixture go in, then the dough is mixed with three
// strokes. It holds the scene's two stroke hint icons and shows one while a
// stroke is awaited. It takes no click; the scene runs its steps:
//
//   [0] "1start"→"1end" 1 s, "finish add flour"
//   [1] "2start"→"2end" 1 s, "finish add mixture"
//   [2] wait for a left-to-right stroke: icon 1 shown, icon 2 hidden
//   [3] wait for a right-to-left stroke: icon 1 hidden, icon 2 shown
//   [4] a stroke made: "sound_cueFlour", both icons hidden, the stroke count
//       up by one, then by the new count "3start"→"3end", "4start"→"4end" or
//       "5start"→"5end", 1 s, "finish cue"
#include <memory>
#include <string>

#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"
#include "game/logic/cooking/cookingItem/families/StrokeMixing.h"

namespace mirel::cookieItems::scene2 {

class ItemBigBowl final : public AbstractCookingItem {
public:
    // The strokes the bowl has an animation for.
    static constexpr int TOTAL_CUE_NUM = 3;

    ItemBigBowl(std::shared_ptr<rt::Clip> item, std::shared_ptr<rt::Clip> rotationIcon1,
                std::shared_ptr<rt::Clip> rotationIcon2);
    void destroy() override;

    // Strokes played so far.
    [[nodiscard]] int cueNum() const { return _cueNum; }

protected:
    void initActionArr() override;

private:
    void addStep(const std::string& number, const std::string& code);
    void playCue();

    StrokeIcons _icons;
    int _cueNum = 0;
};

}  // namespace mirel::cookieItems::scene2
