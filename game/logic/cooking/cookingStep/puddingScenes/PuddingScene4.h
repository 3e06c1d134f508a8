#pragma once
// The pudding's last scene, "Art_pudding_4": unmoulding and sauce. Each set
// mould is carried onto the dish and turned out with a second click where it
// overlaps the dish; the moulds are lifted off the puddings; then the sauce
// jug is carried over each pudding in turn (hovering previews the pour) and
// the sauce poured. Its "change scene" ends the recipe.
//
// The icon strip advances three times: the first mould picked up, both moulds
// lifted off, and the jug first picked up for pudding 1. Picking the jug up
// again when the pointer leaves pudding 1 does not advance it again.
#include <memory>

#include "game/logic/cooking/cookingItem/puddingItems/scene4/ItemDish.h"
#include "game/logic/cooking/cookingItem/puddingItems/scene4/ItemMold.h"
#include "game/logic/cooking/cookingItem/puddingItems/scene4/ItemPudding.h"
#include "game/logic/cooking/cookingItem/puddingItems/scene4/ItemSauce.h"
#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"

namespace mirel {

class PuddingScene4 final : public AbstractCookingScene {
public:
    using AbstractCookingScene::AbstractCookingScene;
    // The base building, then mould 1 is armed.
    void init() override;

    // The positions in the item list.
    enum Item { MOLD_1, MOLD_2, DISH, PUDDING_1, PUDDING_2, SAUCE };

    // Mould or pudding 1 or 2.
    [[nodiscard]] std::shared_ptr<puddingItems::scene4::ItemMold> mold(int n) const;
    [[nodiscard]] std::shared_ptr<puddingItems::scene4::ItemPudding> pudding(int n) const;
    [[nodiscard]] std::shared_ptr<puddingItems::scene4::ItemDish> dish() const;
    [[nodiscard]] std::shared_ptr<puddingItems::scene4::ItemSauce> sauce() const;

    [[nodiscard]] int pickMoldNum() const { return _pickMoldNum; }
    [[nodiscard]] int openMoldNum() const { return _openMoldNum; }
    [[nodiscard]] int addSauceNum() const { return _addSauceNum; }

protected:
    void initScene() override;
    void initItemArr() override;
    void onFinishActionHandler(EventCooking& event) override;

private:
    void step(Item item, int n) { _itemArr[item]->actionArr()[static_cast<std::size_t>(n - 1)](); }
    void moldPicked();
    void moldPut();
    void moldLifted();
    void saucePicked();
    void sauceDone();
    // The re-sent pointer over and out of the pudding waiting for its sauce.
    void onPuddingOverHandler(rt::MouseEvent& event);
    void onPuddingOutHandler(rt::MouseEvent& event);
    [[nodiscard]] Item puddingOf(const rt::Event& event) const;

    int _pickMoldNum = 0;         // moulds turned out on the dish
    int _openMoldNum = 0;         // moulds lifted off
    int _addSauceNum = 0;         // puddings with their sauce
    bool _sauceIconDone = false;  // the strip has advanced for the jug
};

}  // namespace mirel
