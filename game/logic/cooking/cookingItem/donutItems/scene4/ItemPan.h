#pragma once
// The frying pan of the donut's fourth scene ("panMc", arrow "step1"): one
// armed click puts it on the burner at (274, 210); then the scene pours the
// oil in, heats it, adds the three rings and fries them.
//
//   [0] to the stove: "sound_addPan", "finish move pan" at once
//   [1] "1start"→"1end" 2 s, "finish add olive oil"
//   [2] "2start"→"2end" 2 s, "finish heating olive oil"
//   [3] at "3end", "finish add donut" at once; then its rings "donut_1".."donut_3" hidden
//   [4] [5] [6] ring 1, 2, 3 into the pan (count 1, 2, 3)
//   [7] "4start"→"4end" 6 s; then every ring fried (frame 3), "finish fry"
#include <memory>
#include <string>
#include <vector>

#include "game/logic/cooking/cookingItem/families/MoveToStove.h"
#include "runtime/display/Clip.h"

namespace mirel::donutItems::scene4 {

class ItemPan final : public MoveToStove<ItemPan> {
public:
    static constexpr double STOVE_X = 274;
    static constexpr double STOVE_Y = 210;
    // "finish move pan"
    [[nodiscard]] static const std::string& moveCode();

    using MoveToStove::MoveToStove;
    void destroy() override;

    // Rings in the pan.
    [[nodiscard]] int donutNum() const { return _donutNum; }

protected:
    void initActionArr() override;

private:
    void takeDonuts();
    void addDonut(int n);
    void fry();

    int _totalDonutNum = 3;
    int _donutNum = 0;
    std::vector<std::shared_ptr<rt::Clip>> _donutArr;  // from "3end" on
};

}  // namespace mirel::donutItems::scene4
