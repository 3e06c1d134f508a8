#pragma once
// The sandwich plate of the macaron's fourth scene ("dishMc", no hint arrow)
// with its four shells: the bottom shells "macaronMc_1", "macaronMc_2" (frame
// 1 plain; "1start" to "1end" the cream, 1 s; "2start" the closed macaron)
// and the top shells "macaronUpMc_1", "macaronUpMc_2" (shown at frame 2),
// top shell k belonging to bottom shell k; and its own arrows "step1".."step4",
// one over each shell in that order, which never take the mouse.
//
// Only the answering shell takes a click (and shows the hand cursor). The
// answering shell is a list position: -1 before the plate is started, 0 to 3
// while it works, 4 once both macarons are closed; it is never used to reach
// a shell or an arrow outside 0 to 3. The seven clicks of the scene answer in
// the order: bottom 1, bottom 2 (the creams), top 1, bottom 1, top 2, bottom 2.
//
//   [0] started (by the scene): its children take the mouse, the answering
//       shell is bottom 1, its arrow shown.
// A bottom shell, before both have their cream: every arrow hidden, reports
// "start cream action", then its cream runs from "1start" to "1end" (a click
// during the run starts it again, and only the newer run ends it); at the end
// the next shell answers under its arrow and "finish add cream" is reported,
// after the second with isFinishAddCream() already true.
// A top shell: "sound_pickItem", carried with its origin 25 px left of and
// 9 px above the pointer, deaf, on top of the plate's children; its bottom
// shell answers under its arrow; reports "finish pick cover".
// A bottom shell, once both have their cream: "sound_putItem", the closed
// macaron ("2start"), its top shell dropped and hidden; after bottom 1 top 2
// answers, after bottom 2 nothing does and isfinishMacaron() is true; reports
// "finish add cover".
// Destroying it removes the shells' listeners and ends any carry.
#include <memory>
#include <vector>

#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"

namespace mirel::macaron::scene4 {

class ItemDish final : public AbstractCookingItem {
public:
    static constexpr int SHELL_NUM = 4;
    static constexpr double OFFSET_X = -25;
    static constexpr double OFFSET_Y = -9;

    using AbstractCookingItem::AbstractCookingItem;
    void init() override;
    void destroy() override;

    [[nodiscard]] bool isFinishAddCream() const { return _isFinishAddCream; }
    [[nodiscard]] bool isfinishMacaron() const { return _isfinishMacaron; }
    // The answering shell's list position (-1 before the start, 4 at the end).
    [[nodiscard]] int currMacaron() const { return _currMacaron; }
    [[nodiscard]] const std::vector<std::shared_ptr<rt::Clip>>& macaronArr() const { return _macaronArr; }

    // Shows the arrow of a list position (0 to 3) and hides the others; any
    // other position hides them all.
    void showArrow(int index);
    void hideArrow();

protected:
    void initActionArr() override;

private:
    void start();
    void addCream(int index);
    void pickCover(int index);
    void addCover(int index);
    void answer(int index);
    [[nodiscard]] int indexOf(const rt::MouseEvent& event) const;
    void onMacaronClick(rt::MouseEvent& event);
    void onMacaronOver(rt::MouseEvent& event);
    void onMacaronOut(rt::MouseEvent& event);

    std::vector<std::shared_ptr<rt::Clip>> _macaronArr;             // bottom 1, bottom 2, top 1, top 2
    std::vector<std::shared_ptr<rt::InteractiveObject>> _arrowArr;  // one per list position
    int _currMacaron = -1;
    bool _isFinishAddCream = false;
    bool _isfinishMacaron = false;
    unsigned _creamRun = 0;  // counts the creams started; only the latest may end
};

}  // namespace mirel::macaron::scene4
