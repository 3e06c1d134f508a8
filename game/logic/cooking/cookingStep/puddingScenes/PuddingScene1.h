#pragma once
// The pudding's first scene, "Art_pudding_1": warming the milk. The milk goes
// into the pot, the pot onto the stove, the gas is lit, the spoon is taken and
// the milk is stirred with three drawn strokes (left-right, right-left,
// left-right), each followed by the pot's 1 s stir. The icon strip advances
// four times: milk in, pot on the stove, gas on, spoon taken.
#include <memory>
#include <string>

#include "game/logic/cooking/cookingItem/families/StrokeMixing.h"
#include "game/logic/cooking/cookingItem/puddingItems/scene1/ItemBoiler.h"
#include "game/logic/cooking/cookingItem/puddingItems/scene1/ItemGascooker.h"
#include "game/logic/cooking/cookingItem/puddingItems/scene1/ItemMilk.h"
#include "game/logic/cooking/cookingItem/puddingItems/scene1/ItemSpoon.h"

namespace mirel {

class PuddingScene1 final : public StrokeScene<PuddingScene1> {
public:
    // The scene's art, also announced before the kitchen opens.
    static inline const std::string ART_NAME = "Art_pudding_1";
    // The strokes asked for before the scene ends.
    static constexpr int STROKES = 3;

    using StrokeScene::StrokeScene;
    // The base building and the stroke gesture, then the milk is armed.
    void init() override;

    [[nodiscard]] std::shared_ptr<puddingItems::scene1::ItemMilk> milk() const;
    [[nodiscard]] std::shared_ptr<puddingItems::scene1::ItemBoiler> boiler() const;
    [[nodiscard]] std::shared_ptr<puddingItems::scene1::ItemSpoon> spoon() const;
    [[nodiscard]] std::shared_ptr<puddingItems::scene1::ItemGascooker> gascooker() const;

protected:
    void initScene() override;
    void initItemArr() override;
    void onFinishActionHandler(EventCooking& event) override;

private:
    void milkPoured();
    void potOnStove();
    void gasOn();
    void spoonTaken();
    void strokeDone();
    void stirDone();
};

}  // namespace mirel
