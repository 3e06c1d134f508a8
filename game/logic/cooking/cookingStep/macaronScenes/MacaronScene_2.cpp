/*
 * Passes control back and forth between the bowl and the piping bag. The taken bowl arms the bag,
 * the clicked bag makes the bowl pour, and the finished filling sends the bowl home. From then on
 * the scene just listens to the bag, until its count of finished shells reaches its total.
 */
#include "game/logic/cooking/cookingStep/macaronScenes/MacaronScene_2.h"

#include "game/data/CookingActionMacaron.h"
#include "game/devutils/Attach.h"
#include "game/logic/cooking/cookingItem/macaron/scene2/ItemBowl.h"
#include "game/logic/cooking/cookingItem/macaron/scene2/ItemDecoratingBag.h"
#include "game/logic/cooking/cookingTools/IconManager.h"

namespace mirel {

using namespace macaron::scene2;

namespace {
// The bowl's steps.
constexpr std::size_t POUR = 1;
constexpr std::size_t HOME = 2;
}  // namespace

void MacaronScene_2::init() {
    AbstractCookingScene::init();
    _bowl->startAction();
}

void MacaronScene_2::destroy() {
    AbstractCookingScene::destroy();
    _bowl.reset();
    _bag.reset();
}

void MacaronScene_2::initScene() {
    _scene = Attach::getSprite("Art_Macaron_2");
    _root->addChild(_scene);
}

void MacaronScene_2::initItemArr() {
    AbstractCookingScene::initItemArr();
    auto clip = [this](const char* name) { return _scene->childByNameAs<rt::Clip>(name); };
    _bowl = rt::make<ItemBowl>(clip("bowlMc"), clip("step1"));
    _bag = rt::make<ItemDecoratingBag>(clip("bagMc"), clip("step2"));
    _itemArr = {_bowl, _bag};
}

void MacaronScene_2::onFinishActionHandler(EventCooking& event) {
    const std::string code = event.pram().value_or("");
    if (event.targetAs<ItemBowl>()) {
        if (code == CookingActionMacaron::ADD_ITEM) {
            _iconManager->nextIcon();
            _bag->startAction();
        }
    } else if (event.targetAs<ItemDecoratingBag>()) {
        if (code == CookingActionMacaron::FINISH_CLICK_OPEN_BAG) {
            _bowl->actionArr()[POUR]();
        } else if (code == CookingActionMacaron::FINISH_ADD_MIXTURE) {
            // The pour was started on the bowl but its end is reported by the bag, so the bowl has
            // to be sent home from here.
            _bowl->actionArr()[HOME]();
            _iconManager->nextIcon();
        } else if (code == CookingActionMacaron::FINISH_PICK_BAG) {
            _iconManager->nextIcon();
        } else if (code == CookingActionMacaron::FINISH_POURING) {
            // With four shells, the reports at counts 1 to 3 do nothing here and the one at 4 ends
            // the scene. The bag must therefore count a shell before it reports it.
            if (_bag->finishNum() == _bag->totalNum()) changeScene();
        }
    }
}

}  // namespace mirel
