#pragma once
// The macaron's third scene ("Art_Macaron_3"): the oven is opened, the tray
// of four piped shells clicked in, the door closed, the switch pressed, the
// shells baked for 4 s and taken out, and the four baked shells carried one by
// one from the tray to the plate. The fourth on the plate ends the scene and
// the recipe slides on to the sandwiching. Twelve icons of the strip: the
// open door, the loaded tray, the closed door, the end of the bake, then each
// of the four offers and pick-ups.
//
// Items, in step order: 0 the oven, 1 the tray, 2 the plate.
#include <memory>

#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"

namespace mirel {

namespace macaron::scene3 {
class ItemOven;
class ItemMacaronBox;
class ItemDish;
}  // namespace macaron::scene3

class MacaronScene_3 final : public AbstractCookingScene {
public:
    MacaronScene_3(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager);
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
    void macaronPicked();
    void macaronPut();

    std::shared_ptr<macaron::scene3::ItemOven> _oven;
    std::shared_ptr<macaron::scene3::ItemMacaronBox> _box;
    std::shared_ptr<macaron::scene3::ItemDish> _dish;
};

}  // namespace mirel
