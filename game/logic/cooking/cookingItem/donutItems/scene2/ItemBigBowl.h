#pragma once
// The big bowl of the donut's second scene ("bigBowlMc", no hint arrow): the
// flour, two eggs and the small bowl's liquid go in, then the dough is kneaded
// with three strokes. It holds the scene's two stroke hint icons and shows one
// while a stroke is awaited. It takes no click; the scene runs its steps:
//
//   [0] "1start"→"1end" 0.8 s, "finish add flour"
//   [1] "2start"→"2end" 1 s, "finish add egg"        (first egg)
//   [2] "3start"→"3end" 1 s, "finish add egg"        (second egg)
//   [3] "4start"→"4end" 1 s, "finish add mixture"
//   [4] [5] [6]  wait for stroke 1, 2, 3: at "5start", "6start", "7start",
//                showing icon 2, 1, 2
//   [7] [8] [9]  stroke 1, 2, 3: "sound_dough", icons hidden, "5start"→"5end",
//                "6start"→"6end", "7start"→"7end", 0.5 s each, "finish dough"
#include <memory>
#include <string>

#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"
#include "game/logic/cooking/cookingItem/families/StrokeMixing.h"

namespace mirel::donutItems::scene2 {

class ItemBigBowl final : public AbstractCookingItem {
public:
    ItemBigBowl(std::shared_ptr<rt::Clip> item, std::shared_ptr<rt::Clip> icon1, std::shared_ptr<rt::Clip> icon2);
    void destroy() override;

protected:
    void initActionArr() override;

private:
    void addStep(const std::string& number, double seconds, const std::string& code);
    void waitStroke(const std::string& label, int icon);
    void playStroke(const std::string& number);

    StrokeIcons _icons;
};

}  // namespace mirel::donutItems::scene2
