/*
 * Drives two rounds, icing and then sprinkling, over the same three donuts, with the box's two
 * counters telling how far each has got. A clicked donut reports the same code in both rounds, and
 * the icing count decides which one the click belongs to. The bag is offered again for each donut,
 * while the sprinkle cursor is added once and stays until the last donut is done.
 */
#include "game/logic/cooking/cookingStep/donutScenes/DonutScene5.h"

#include <cstddef>
#include <utility>

#include "game/data/CookingActionDonut.h"
#include "game/devutils/Attach.h"
#include "game/logic/cooking/cookingItem/donutItems/scene5/ItemBox.h"
#include "game/logic/cooking/cookingItem/donutItems/scene5/ItemCandy.h"
#include "game/logic/cooking/cookingItem/donutItems/scene5/ItemCream.h"
#include "game/logic/cooking/cookingItem/donutItems/scene5/ItemSugarBox.h"
#include "game/logic/cooking/cookingTools/IconManager.h"

namespace mirel {

using namespace donutItems::scene5;

namespace {
constexpr int DONUTS = 3;
// Both are bases of three box steps, one per donut: 3 to 5 offer a donut and 6 to 8 sprinkle it.
// Steps 0 to 2, used in step4, ice it.
constexpr std::size_t OFFER = 3, SPRINKLE = 6;
}  // namespace

DonutScene5::DonutScene5(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager)
    : AbstractCookingScene(std::move(root), std::move(iconManager)) {}

void DonutScene5::init() {
    AbstractCookingScene::init();
    _cream->startAction();
}

void DonutScene5::initScene() {
    _scene = Attach::getSprite("Art_Donut_5");
    _root->addChild(_scene);
}

void DonutScene5::initItemArr() {
    AbstractCookingScene::initItemArr();
    auto clip = [this](const char* name) { return _scene->childByNameAs<rt::Clip>(name); };
    _cream = rt::make<ItemCream>(clip("creamMc"), clip("step1"));
    _sugarBox = rt::make<ItemSugarBox>(clip("sugarBoxMc"), clip("step2"));
    _box = rt::make<ItemBox>(clip("boxMc"));
    _candy = rt::make<ItemCandy>(Attach::getMovieClip("Art_CandyMc"));
    _itemArr = {_cream, _sugarBox, _box, _candy};
}

void DonutScene5::onFinishActionHandler(EventCooking& event) {
    const std::string code = event.pram().value_or("");
    if (event.targetAs<ItemBox>()) {
        if (code == CookingActionDonut::FINISH_ADD_CREAM_SUGAR) step5();
        else if (code == CookingActionDonut::FINISH_ADD_CANDY) step8();
        else if (code == CookingActionDonut::FINISH_CLICK_DONUT) {
            if (_box->addCreamNum() < DONUTS) step4();
            else step7();
        }
    } else if (event.targetAs<ItemCream>()) {
        if (code == CookingActionDonut::ADD_ITEM) step2();
    } else if (event.targetAs<ItemSugarBox>()) {
        if (code == CookingActionDonut::ADD_ITEM) step6();
    }
}

void DonutScene5::step2() {
    // The bag is picked up once per donut, but the strip moves on just for the first pick, while
    // the icing count is still 0.
    if (_box->addCreamNum() == 0) _iconManager->nextIcon();
    _box->actionArr()[OFFER + static_cast<std::size_t>(_box->addCreamNum())]();
}

void DonutScene5::step4() {
    _cream->actionArr()[1]();
    _box->actionArr()[static_cast<std::size_t>(_box->addCreamNum())]();
}

void DonutScene5::step5() {
    // The box has to count a donut before it reports. At 1 or 2 the bag is offered again; at 3 it
    // gets its step 2 and the sprinkle box takes over.
    if (_box->addCreamNum() < DONUTS) {
        _cream->actionArr()[0]();
        return;
    }
    _iconManager->nextIcon();
    _cream->actionArr()[2]();
    _sugarBox->startAction();
}

void DonutScene5::step6() {
    _scene->addChild(_candy->item());
    _candy->actionArr()[0]();
    _box->actionArr()[OFFER + static_cast<std::size_t>(_box->addSugarNum())]();
    // Set with each sprinkling offer, here and in step8; the icing offers in step2 leave it alone.
    _box->isClickDonut(true);
    _iconManager->nextIcon();
}

void DonutScene5::step7() {
    if (_box->addSugarNum() >= DONUTS) return;
    _box->actionArr()[SPRINKLE + static_cast<std::size_t>(_box->addSugarNum())]();
}

void DonutScene5::step8() {
    if (_box->addSugarNum() < DONUTS) {
        _box->actionArr()[OFFER + static_cast<std::size_t>(_box->addSugarNum())]();
        _box->isClickDonut(true);
        return;
    }
    // The drag is stopped before the cursor clip leaves the scene, so that it isn't still
    // following the pointer once removed.
    _candy->item()->stopDrag();
    _scene->removeChild(_candy->item());
    changeScene();
}

}  // namespace mirel
