#pragma once
// The pudding's third scene, "Art_pudding_3": moulds, fridge and clock. The pot
// of cream is carried over the two moulds and poured into each (hovering over
// a mould previews the pour and hides the pot); the fridge opens, both moulds
// go in, it shuts and the kitchen timer counts down; when it rings the fridge
// opens on the set puddings, which are taken out one after the other. The icon
// strip advances six times: the pot picked, both moulds filled, the fridge
// open, both moulds in, the alarm, the fridge open again.
#include <memory>

#include "game/logic/cooking/cookingItem/puddingItems/scene3/ItemBoiler.h"
#include "game/logic/cooking/cookingItem/puddingItems/scene3/ItemClock.h"
#include "game/logic/cooking/cookingItem/puddingItems/scene3/ItemFridge.h"
#include "game/logic/cooking/cookingItem/puddingItems/scene3/ItemMold.h"
#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"

namespace mirel {

class PuddingScene3 final : public AbstractCookingScene {
public:
    using AbstractCookingScene::AbstractCookingScene;
    // The base building, then the pot is armed.
    void init() override;

    // The positions in the item list.
    enum Item { BOILER, FRIDGE, MOLD_1, MOLD_2, CLOCK };

    [[nodiscard]] std::shared_ptr<puddingItems::scene3::ItemBoiler> boiler() const;
    [[nodiscard]] std::shared_ptr<puddingItems::scene3::ItemFridge> fridge() const;
    // Mould 1 or 2.
    [[nodiscard]] std::shared_ptr<puddingItems::scene3::ItemMold> mold(int n) const;
    [[nodiscard]] std::shared_ptr<puddingItems::scene3::ItemClock> clock() const;

    [[nodiscard]] int addMixtureNum() const { return _addMixtureNum; }
    [[nodiscard]] int addMoldNum() const { return _addMoldNum; }
    [[nodiscard]] int pickMoldNum() const { return _pickMoldNum; }

protected:
    void initScene() override;
    void initItemArr() override;
    void onFinishActionHandler(EventCooking& event) override;

private:
    void step(Item item, int n) { _itemArr[item]->actionArr()[static_cast<std::size_t>(n - 1)](); }
    void listenMold(Item mold);
    void unlistenMold(Item mold);
    // The re-sent pointer over and out of the mould being poured into.
    void onMoldOverHandler(rt::MouseEvent& event);
    void onMoldOutHandler(rt::MouseEvent& event);
    [[nodiscard]] Item moldOf(const rt::Event& event) const;

    void potPicked();
    void moldFilled();
    void fridgeOpened();
    void moldIn();
    void alarm();
    void frozen();
    void moldTaken();

    int _addMixtureNum = 0;  // moulds filled
    int _addMoldNum = 0;     // moulds put in the fridge
    int _pickMoldNum = 0;    // set moulds taken out, 0 to 2
};

}  // namespace mirel
