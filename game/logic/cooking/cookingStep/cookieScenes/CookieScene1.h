#pragma once
// The cookie's first scene ("Art_Cookie_1"): the sugar, the butter and two
// eggs go into the mixing bowl one after the other, the whisk is taken, and
// the dough is stirred with the mouse button held until the stirring bar is
// full. Four advances of the strip: the sugar in, the butter in, the second
// egg in and the whisk taken. It is the only cookie scene with the progress
// bar and the stirring hint clip.
//
// Items, in step order: 0 the sugar, 1 the butter cup, 2 the egg bowl, 3 the
// whisk, 4 the mixing bowl (never armed).
#include <memory>
#include <string>

#include "game/logic/cooking/cookingItem/families/StirringBowl.h"
#include "runtime/display/Clip.h"

namespace mirel {

namespace cookieItems::scene1 {
class ItemSugar;
class ItemButtercup;
class ItemEggBowl;
class ItemEggbeater;
class ItemBowl;
}  // namespace cookieItems::scene1

class CookieScene1 final : public StirringScene<CookieScene1> {
public:
    // The scene's art, also announced before the kitchen opens.
    static inline const std::string ART_NAME = "Art_Cookie_1";
    using StirringScene::StirringScene;
    void init() override;
    void destroy() override;

    // The eggs poured so far: it only ever rises to 1 and tells the first egg
    // from the second.
    [[nodiscard]] int addEggNum() const { return _addEggNum; }

protected:
    void initScene() override;
    void initItemArr() override;
    void onFinishActionHandler(EventCooking& event) override;

private:
    void step3();
    void step5();
    void step6();
    void step7();
    void step8();
    void onStirrerMove(rt::Point stagePoint) override;
    void onBarUpdate(EventProgressBar& event) override;
    // Step 9: the bar is full.
    void onFinishStirring() override;

    int _addEggNum = 0;
    std::shared_ptr<cookieItems::scene1::ItemSugar> _sugar;
    std::shared_ptr<cookieItems::scene1::ItemButtercup> _buttercup;
    std::shared_ptr<cookieItems::scene1::ItemEggBowl> _egg;
    std::shared_ptr<cookieItems::scene1::ItemEggbeater> _eggbeater;
    std::shared_ptr<cookieItems::scene1::ItemBowl> _bowl;
};

}  // namespace mirel
