#pragma once
// The macaron's second scene ("Art_Macaron_2"): the bowl of batter is carried
// to the piping bag and emptied into it, the filled bag is taken up and four
// shells are piped onto the baking sheet, one click each; the fourth ends
// the scene. Three advances of the strip: the bowl taken, the bag filled, the
// bag taken up.
//
// Items, in step order: 0 the bowl, 1 the piping bag.
#include <memory>

#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"

namespace mirel {

namespace macaron::scene2 {
class ItemBowl;
class ItemDecoratingBag;
}  // namespace macaron::scene2

class MacaronScene_2 final : public AbstractCookingScene {
public:
    using AbstractCookingScene::AbstractCookingScene;
    void init() override;
    void destroy() override;

protected:
    void initScene() override;
    void initItemArr() override;
    void onFinishActionHandler(EventCooking& event) override;

private:
    std::shared_ptr<macaron::scene2::ItemBowl> _bowl;
    std::shared_ptr<macaron::scene2::ItemDecoratingBag> _bag;
};

}  // namespace mirel
