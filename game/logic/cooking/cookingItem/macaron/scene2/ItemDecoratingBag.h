#pragma once
// The piping-bag station of the macaron's second scene ("bagMc", arrow
// "step2"): one clip holding the empty bag "openBoxMc", the filled bag
// "boxMc", the baking sheet "dishMc", the piping marks "m1".."m4" and two
// stroke icons that stay hidden. The clip itself is never armed; its three
// pieces take the clicks, each only while armed:
//   - the empty bag (once): reports "finish click open bag", then [0] fills
//     the bag: "sound_addSlurry", the arrow hidden, "1start" to "1end" in 1 s;
//     at the end the filled bag is shown and armed, "finish add mixture";
//   - the filled bag (once): [1] takes it up: "sound_pickItem", the clip at
//     "2start", the bag deaf, children and all, and carried in the clip's
//     coordinates with its origin 30 px left of and 150 px above the
//     pointer (the nozzle at the pointer), the sheet armed; reports
//     "finish pick bag", then the sheet's arrow "arrowMc" is made deaf and
//     the first mark shown;
//   - the sheet (four times): the carried bag hidden, then [2]..[5] pipe
//     shell 1..4: "sound_addSauce", "3start" to "3end" (up to "6start" to
//     "6end") in 1 s; at the end the sheet is armed again and the bag shown
//     with the next mark (not after the fourth), the mark piped on hidden,
//     one more shell done, "finish pouring".
// After the fourth shell the bag stays hidden and no longer follows the
// pointer. A piece shows the hand cursor when the pointer comes onto it
// while it is armed and drops it when the pointer leaves while still armed.
#include <memory>
#include <vector>

#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

namespace mirel::macaron::scene2 {

class ItemDecoratingBag final : public AbstractCookingItem {
public:
    // The carried bag's origin from the pointer, in the clip's coordinates.
    static constexpr double BAG_OFFSET_X = -30;
    static constexpr double BAG_OFFSET_Y = -150;

    using AbstractCookingItem::AbstractCookingItem;
    void init() override;
    void destroy() override;

    // The arrow shown, the clip's pieces open to the mouse, the empty bag armed.
    void startAction() override;

    [[nodiscard]] int finishNum() const { return _finishNum; }
    [[nodiscard]] int totalNum() const { return _totalNum; }
    [[nodiscard]] bool isClickOpenBox() const { return _isClickOpenBox; }
    [[nodiscard]] bool isClickBox() const { return _isClickBox; }
    [[nodiscard]] bool isClickDish() const { return _isClickDish; }

protected:
    void initActionArr() override;

private:
    void fill();
    void takeUp();
    void pipe();
    void onPipeDone();
    void onPieceClick(rt::MouseEvent& event);
    void onPieceOver(rt::MouseEvent& event);
    void onPieceOut(rt::MouseEvent& event);
    // Whether the piece the event came from is armed.
    [[nodiscard]] bool isArmed(const rt::EventDispatcher* piece) const;
    // The mark of the shell being piped, or of the next one; null past the fourth.
    [[nodiscard]] std::shared_ptr<rt::DisplayObject> mark(int shell) const;

    int _finishNum = 0;  // shells piped so far
    int _totalNum = 4;   // shells to pipe
    bool _isClickOpenBox = false;
    bool _isClickBox = false;
    bool _isClickDish = false;
    std::shared_ptr<rt::Clip> _openBoxMc;                       // the empty bag
    std::shared_ptr<rt::Clip> _boxMc;                           // the filled bag
    std::shared_ptr<rt::Clip> _dishMc;                          // the baking sheet
    std::vector<std::shared_ptr<rt::DisplayObject>> _modelArr;  // the marks "m1".."m4"
};

}  // namespace mirel::macaron::scene2
