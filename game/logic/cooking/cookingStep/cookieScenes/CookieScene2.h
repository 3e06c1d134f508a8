#pragma once
// The cookie's second scene ("Art_Cookie_2"): the flour and then the small
// bowl's mixture go into the big bowl, then the dough is mixed with three
// drawn strokes, left to right, right to left and left to right again, each
// started on the hint icon the bowl shows. Two advances of the strip: the
// flour in and the mixture in; the strokes do not move it.
//
// Items, in step order: 0 the flour, 1 the small bowl, 2 the big bowl (no
// arrow; holds both hint icons).
#include <memory>

#include "game/logic/cooking/cookingItem/families/StrokeMixing.h"

namespace mirel {

namespace cookieItems::scene2 {
class ItemFlour;
class ItemSmallBowl;
class ItemBigBowl;
}  // namespace cookieItems::scene2

class CookieScene2 final : public StrokeScene<CookieScene2> {
public:
    CookieScene2(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager);
    void init() override;
    void destroy() override;

protected:
    void initScene() override;
    void initItemArr() override;
    void onFinishActionHandler(EventCooking& event) override;

private:
    void step3();
    void step5();
    void step6();
    // After each stroke's animation: the next stroke by the gesture's count, or the end.
    void step7();

    std::shared_ptr<cookieItems::scene2::ItemFlour> _flour;
    std::shared_ptr<cookieItems::scene2::ItemSmallBowl> _smallBowl;
    std::shared_ptr<cookieItems::scene2::ItemBigBowl> _bigBowl;
};

}  // namespace mirel
