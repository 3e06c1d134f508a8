#pragma once
// The glass of the cocktail's first scene ("cupMc", no hint arrow), with the
// small measuring cup standing in it (its child, also named "cupMc"). The
// glass's own body never takes a click; the scene runs its pours:
//
//   [0] "1start"→"1end"  gin into the measuring cup         "finish add to small cup"
//   [1] "2start"→"2end"  the measuring cup into the glass   "finish add gin"
//   [2] "3start"→"3end"  lemon juice into the measuring cup "finish add to small cup"
//   [3] "4start"→"4end"  the measuring cup into the glass   "finish add lemon juice"
//   [4] "5start"→"5end"  syrup straight into the glass      "finish add pomegranate syrup"
//
// Each pour plays "sound_Pour" and runs 1 s. When something has reached the
// measuring cup, the glass lets its children hear the mouse and arms the cup
// for one click, before the scene hears the report. The cup's first click
// pours it into the glass as gin ([1]), its second as lemon juice ([3]).
#include <memory>

#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"
#include "game/logic/cooking/cookingItem/ClickableChildren.h"

namespace mirel::cocktailItems::scene1 {

class ItemCup final : public AbstractCookingItem {
public:
    explicit ItemCup(std::shared_ptr<rt::Clip> item);
    void init() override;
    // The measuring cup's listeners, then the base.
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<rt::Clip>& measuringCup() const { return _cupMc; }
    [[nodiscard]] bool isClickCup() const { return _isClickCup; }
    [[nodiscard]] int clickCupNum() const { return _clickCupNum; }

protected:
    void initActionArr() override;

private:
    void pour(int number, const std::string& code);
    void onFinishAddItemHandler(const std::string& code);
    void onCupClick();
    void onCupOver();

    std::shared_ptr<rt::Clip> _cupMc;  // the measuring cup
    ClickableChildren _parts;
    bool _isClickCup = false;  // the measuring cup takes its next click
    int _clickCupNum = 0;      // clicks the measuring cup has taken
};

}  // namespace mirel::cocktailItems::scene1
