#pragma once
// The cookie's third scene ("Art_Cookie_3"): the rolling pin rolls the dough
// flat with four drawn strokes (down, right, down, right), the cutter is
// pressed on it four times, and the four cookies are lifted one by one into
// the tin. Three icons of the strip: the pin taken, the fourth roll done, the
// cutter taken.
//
// Items, in step order: 0 the rolling pin, 1 the cutter, 2 the tin (never
// armed), 3 the dough (no arrow; holds both hint icons).
#include <memory>

#include "game/logic/cooking/cookingItem/families/StrokeMixing.h"

namespace mirel {

namespace cookieItems::scene3 {
class ItemRollingPin;
class ItemDonutModel;
class ItemBox;
class ItemDough;
}  // namespace cookieItems::scene3

class CookieScene3 final : public StrokeScene<CookieScene3> {
public:
    CookieScene3(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager);
    void init() override;
    void destroy() override;

protected:
    void initScene() override;
    void initItemArr() override;
    void onFinishActionHandler(EventCooking& event) override;

private:
    // After the pin and after each roll: the next stroke asked, by the
    // gesture's count, or the cutter once the fourth roll is done.
    void armRoll();
    void rollDough();
    void cutterTaken();
    void cookieCut();
    void cookieLifted();

    std::shared_ptr<cookieItems::scene3::ItemRollingPin> _rollingPin;
    std::shared_ptr<cookieItems::scene3::ItemDonutModel> _model;
    std::shared_ptr<cookieItems::scene3::ItemBox> _box;
    std::shared_ptr<cookieItems::scene3::ItemDough> _dough;
};

}  // namespace mirel
