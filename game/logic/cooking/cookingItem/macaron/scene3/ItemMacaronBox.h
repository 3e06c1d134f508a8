#pragma once
// The baking tray of the macaron's third scene ("macaronBoxMc", arrow
// "step2"): four shells "mc_1".."mc_4" (frame 1 raw, frame 2 baked) under the
// tray's own arrows "step1".."step4", which never take the mouse.
//
//   [0] taken (the armed tray clicked): "sound_pickItem", arrow hidden,
//       disarmed, the tray hidden (the oven's loading shows it going in);
//       reports "add item";
//   [1] offer: the tray a mouse target; at the first offer every shell shows
//       baked (frame 2), later offers leave the shells as they are; while
//       fewer than four are on the dish, the tray shown, its children
//       reachable, and the next shell offered under its arrow;
//   [2] put (the dish took it): counted, the carried shell dropped and hidden.
// A click on the offered shell picks it up: "sound_pickItem", the tray no
// mouse target, the shell carried with its origin 15 px left of and 20 px
// above the pointer (deaf, so the click that puts it lands on the dish), every
// arrow hidden; reports "finish drag macaron".
#include <memory>
#include <vector>

#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"

namespace mirel::macaron::scene3 {

class ItemMacaronBox final : public AbstractCookingItem {
public:
    static constexpr int MACARON_NUM = 4;
    static constexpr double OFFSET_X = -15;
    static constexpr double OFFSET_Y = -20;

    using AbstractCookingItem::AbstractCookingItem;
    void init() override;
    // The shells' listeners and any carry end, the lists go, then the base.
    void destroy() override;

    // Shells put on the dish so far (0 to 4), and the one carried (null when none).
    [[nodiscard]] int clickMacaronNum() const { return _clickMacaronNum; }
    [[nodiscard]] const std::shared_ptr<rt::Clip>& currMacaron() const { return _currMacaron; }
    [[nodiscard]] const std::vector<std::shared_ptr<rt::Clip>>& macaronArr() const { return _macaronArr; }

protected:
    void initActionArr() override;
    void onPressHandler(rt::MouseEvent& event) override;

private:
    void takeTray();
    void offerMacaron();
    void putMacaron();
    void onMacaronClick(rt::MouseEvent& event);
    void onMacaronOver(rt::MouseEvent& event);
    void onMacaronOut(rt::MouseEvent& event);

    int _macaronNum = MACARON_NUM;
    int _clickMacaronNum = 0;
    bool _isOffered = false;                                        // the first offer has been made
    std::vector<std::shared_ptr<rt::Clip>> _macaronArr;             // shell 1 first
    std::vector<std::shared_ptr<rt::InteractiveObject>> _arrowArr;  // over shell 1 first
    std::shared_ptr<rt::Clip> _offered;                             // takes a click now
    std::shared_ptr<rt::Clip> _currMacaron;                         // being carried
};

}  // namespace mirel::macaron::scene3
