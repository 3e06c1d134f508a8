#pragma once
// The fridge of the pudding's third scene ("fridgeMc", arrow "step2"): frame 1
// closed and empty, "open" with the door open, "close" with the door shut.
// From "open" on it holds the two moulds inside ("moldMc_1", "moldMc_2":
// frame 1 just filled, frame 2 set) and an arrow above each ("arrowMc_1",
// "arrowMc_2").
//
// Its door takes three armed clicks, in this order: the first opening (for the
// filled moulds, "finish open fridge"), the closing ("finish close fridge")
// and the second opening on the set moulds ("finish frozen"), which offers
// inner mould 1. An offered inner mould takes one click ("get mold"); then
// inner mould 2 is offered, and after it the door shuts for good.
//
// Steps (entry n - 1): 1 first opening, 2 mould 1 seen inside (run by the
// scene), 3 closing, 4 second opening, 5 mould 2 seen inside and the door
// armed again (run by the scene).
#include <memory>

#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"

namespace mirel::puddingItems::scene3 {

class ItemFridge final : public AbstractCookingItem {
public:
    using AbstractCookingItem::AbstractCookingItem;
    // The inner moulds' listeners, then the base.
    void destroy() override;

    // The next door click: 1, 2, 3; 4 once the door is done.
    [[nodiscard]] int openNum() const { return _openNum; }
    // Set moulds taken out, 0 to 2.
    [[nodiscard]] int pickPuddingNum() const { return _pickPuddingNum; }
    // The inner mould or arrow k (1 or 2); null on frame 1, before the first opening.
    [[nodiscard]] std::shared_ptr<rt::Clip> innerMold(int k) const;
    [[nodiscard]] std::shared_ptr<rt::Clip> innerArrow(int k) const;

protected:
    void initActionArr() override;
    void onPressHandler(rt::MouseEvent& event) override;

private:
    void firstOpening();
    void moldOneIn();
    void closing();
    void secondOpening();
    void moldTwoIn();
    // Inner mould k takes one click, with a hand cursor; the other takes none.
    void offer(int k);
    void withdraw();
    // The inner pieces are made by the "open" frame: take hold of them there.
    void holdInnerPieces();
    void onInnerMoldClick(rt::MouseEvent& event);
    void onInnerMoldOver(rt::MouseEvent& event);
    void onInnerMoldOut(rt::MouseEvent& event);

    int _openNum = 1;
    int _pickPuddingNum = 0;
    int _offered = 0;  // the inner mould that takes a click; 0: none
    std::shared_ptr<rt::Clip> _innerMolds[2];
    std::shared_ptr<rt::Clip> _innerArrows[2];
};

}  // namespace mirel::puddingItems::scene3
