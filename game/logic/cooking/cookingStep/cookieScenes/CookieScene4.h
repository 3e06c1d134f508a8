#pragma once
// The cookie's fourth and last scene ("Art_Cookie_4"): the oven is opened,
// the tray of four cut cookies clicked in, the door closed, the switch
// pressed, the cookies baked for 4 s and taken out, and the four baked cookies
// carried one by one from the tray to the plate. The fourth on the plate ends
// the scene, and with it the recipe. Twelve icons of the strip: the open
// door, the loaded tray, the closed door, the end of the bake, then each of
// the four offers and pick-ups.
//
// Items, in step order: 0 the oven, 1 the tray, 2 the plate.
#include <memory>

#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"

namespace mirel {

namespace cookieItems::scene4 {
class ItemOven;
class ItemCookieBox;
class ItemDish;
}  // namespace cookieItems::scene4

class CookieScene4 final : public AbstractCookingScene {
public:
    CookieScene4(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager);
    void init() override;
    void destroy() override;

protected:
    void initScene() override;
    void initItemArr() override;
    void onFinishActionHandler(EventCooking& event) override;

private:
    void doorOpen();
    void trayTaken();
    void trayIn();
    void stripStep();
    void trayOut();
    void cookiePicked();
    void cookiePut();

    std::shared_ptr<cookieItems::scene4::ItemOven> _oven;
    std::shared_ptr<cookieItems::scene4::ItemCookieBox> _box;
    std::shared_ptr<cookieItems::scene4::ItemDish> _dish;
};

}  // namespace mirel
