#pragma once
// The cookie tin of the third scene ("boxMc"): the lifted cookies show up in
// it one by one. It is never armed and takes no click. Its cookies
// "cookie_1".."cookie_4" stand at frame 2 (the raw cut cookie), hidden, and
// its inner arrows "step1".."step4" are hidden at once and never shown.
//
//   [k - 1] (k = 1..4) cookie k shown
#include <memory>
#include <vector>

#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"

namespace mirel::cookieItems::scene3 {

class ItemBox final : public AbstractCookingItem {
public:
    static constexpr int TOTAL_DONUT_NUM = 4;

    using AbstractCookingItem::AbstractCookingItem;
    void init() override;
    void destroy() override;

protected:
    void initActionArr() override;

private:
    std::vector<std::shared_ptr<rt::Clip>> _cookieArr;  // cookie 1 first
};

}  // namespace mirel::cookieItems::scene3
