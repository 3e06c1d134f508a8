#pragma once
// The tray of three fried donuts of the donut's last scene ("boxMc", no
// arrow). It shows frame 2 from the start, with "donut_1".."donut_3" (frame 3
// plain, frame 4 sprinkled, each holding its icing layer "mc" with "1start" →
// "1end") and an inner arrow "step1".."step3" above each. A click on any donut
// while the click flag is set reports "finish click donut"; the decoration
// always goes to the next donut in order.
//
//   [0] [1] [2]  icing on donut 1, 2, 3: count up, flag cleared, its "mc"
//                "1start"→"1end" in 1 s, then "finish add cream sugar"
//   [3] [4] [5]  offer donut 1, 2, 3: flag set, its arrow shown
//   [6] [7] [8]  sprinkles on donut 1, 2, 3: "sound_addGrain", count up, flag
//                cleared, frame 4 with full icing, "finish add candy" at once
// After a decoration every arrow is hidden and, while that count is below 3,
// the next donut's arrow shown, before the report.
#include <memory>
#include <string>
#include <vector>

#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"
#include "runtime/display/Clip.h"

namespace mirel::donutItems::scene5 {

class ItemBox final : public AbstractCookingItem {
public:
    using AbstractCookingItem::AbstractCookingItem;
    void init() override;
    void destroy() override;
    // Readies the donuts for clicks; the base arming is not run.
    void startAction() override;

    [[nodiscard]] int addCreamNum() const { return _addCreamNum; }
    [[nodiscard]] int addSugarNum() const { return _addSugarNum; }
    void isClickDonut(bool value) { _isClickDonut = value; }
    [[nodiscard]] bool isClickDonut() const { return _isClickDonut; }

protected:
    void initActionArr() override;

private:
    void addCream(int n);
    void offer(int n);
    void addCandy(int n);
    void onDecorated(int count, const std::string& code);
    void hideArrows();
    void onDonutClickHandler(rt::MouseEvent& event);
    void onDonutOverHandler(rt::MouseEvent& event);
    void onDonutOutHandler(rt::MouseEvent& event);

    int _totalDonutNum = 3;
    int _addCreamNum = 0;
    int _addSugarNum = 0;
    bool _isClickDonut = false;
    std::vector<std::shared_ptr<rt::Clip>> _donutArr;
    std::vector<std::shared_ptr<rt::Clip>> _arrowArr;
};

}  // namespace mirel::donutItems::scene5
