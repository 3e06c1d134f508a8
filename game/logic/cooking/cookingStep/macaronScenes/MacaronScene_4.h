#pragma once
// The macaron's fourth and last scene ("Art_Macaron_4"): the cream bag is
// taken up and squeezed on the two bottom shells of the sandwich plate, one
// click each; then each top shell is carried onto its bottom shell. The
// second closed macaron ends the scene, and with it the recipe. Six icons of
// the strip: the bag taken, each cream, each top shell taken and the first
// macaron closed.
//
// Items, in step order: 0 the cream bag, 1 the sandwich plate.
#include <memory>

#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"

namespace mirel {

namespace macaron::scene4 {
class ItemDecoratingBags;
class ItemDish;
}  // namespace macaron::scene4

class MacaronScene_4 final : public AbstractCookingScene {
public:
    MacaronScene_4(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager);
    void init() override;
    void destroy() override;

protected:
    void initScene() override;
    void initItemArr() override;
    void onFinishActionHandler(EventCooking& event) override;

private:
    void bagTaken();
    void creamDone();
    void coverAdded();

    std::shared_ptr<macaron::scene4::ItemDecoratingBags> _bag;
    std::shared_ptr<macaron::scene4::ItemDish> _dish;
};

}  // namespace mirel
