/*
 * Each scene is a chain of reports: an item is armed, its click or one of its action entries ends
 * in a "finish action" with a code, and the scene's handler picks the next step by the sender's
 * type and that code. Steps start other items' entries by index and move the icon strip on, and
 * the last one calls changeScene(), which hands over to the driver. The strip is shared by all
 * four scenes, while the progress bar and the stirring hint go from the driver to the second scene
 * alone. A scene's art must exist before its clips are wrapped, and its items before init() arms
 * one.
 */
#pragma once
// The test recipe: four small scenes on the test library's art that between
// them use every mechanism of the cooking engine.
//
//   1  timed items: the sugar (a simple item) pours into the bowl over 0.5 s,
//      then two eggs from the two-egg bowl, each dropped in over 0.3 s;
//   2  stirring: the whisk, then the bar filled by held mouse moves, the bowl
//      stepping a frame on each "update";
//   3  strokes: the dough rolled left to right, then top to bottom;
//   4  a carried item: the cupcake picked up, carried and put on the dish.
//
// It plays as the donut (food 1), whose strip names the test library uses.
#include <memory>
#include <string>

#include "game/data/CookingActionCupCake.h"
#include "game/data/CookingActionDonut.h"
#include "game/events/EventCooking.h"
#include "game/events/EventProgressBar.h"
#include "game/logic/cooking/AbstractCooking.h"
#include "game/logic/cooking/ActionProgressBar.h"
#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"
#include "game/logic/cooking/cookingItem/cupCakeItems/scene1/ItemEggBowl.h"
#include "game/logic/cooking/cookingItem/cupCakeItems/scene1/ItemSugar.h"
#include "game/logic/cooking/cookingItem/cupCakeItems/scene2/ItemEggbeater.h"
#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"
#include "game/logic/cooking/cookingTools/DrawLine.h"
#include "game/logic/cooking/cookingTools/IconManager.h"
#include "runtime/display/Clip.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"

namespace cookitems_test {

using mirel::AbstractCookingItem;
using mirel::AbstractCookingScene;
using mirel::EventCooking;

// --- Items of the test recipe ------------------------------------------------

// The mixing bowl takes no click: entry 0 pours the sugar in ("1start" to
// "1end", 0.5 s), entry 1 drops an egg in ("2start" to "2end", 0.3 s).
class TestBowl : public AbstractCookingItem {
public:
    using AbstractCookingItem::AbstractCookingItem;
    // Counts the pours that ran to their end, sugar and eggs together; a pour that is cut off
    // isn't counted.
    int completions = 0;

protected:
    void initActionArr() override {
        AbstractCookingItem::initActionArr();
        // The order of these two calls is the interface: the scene runs the entries by number, so
        // swapping them would drop an egg where sugar is due.
        _actionArr.push_back([this] { pour("1start", "1end", 0.5, mirel::CookingActionCupCake::FINISH_ADD_SUGAR); });
        _actionArr.push_back([this] { pour("2start", "2end", 0.3, mirel::CookingActionCupCake::FINISH_ADD_EGG); });
    }

private:
    void pour(const std::string& from, const std::string& to, double seconds, const std::string& code) {
        // The completion runs long after pour() has returned, so it keeps its own copy of the code
        // instead of the reference.
        playTimedAction(from, to, seconds, [this, code] {
            // Counted before the report, because the scene's next step runs inside reportAction()
            // and may already look at the count.
            ++completions;
            reportAction(code);
        });
    }
};

// The dough: entry 0 plays one roll ("1start" to "1end", 0.3 s).
class TestDough : public AbstractCookingItem {
public:
    using AbstractCookingItem::AbstractCookingItem;

protected:
    void initActionArr() override {
        AbstractCookingItem::initActionArr();
        // Both strokes use this one entry. Each call starts again at "1start", so the dough can be
        // rolled twice.
        _actionArr.push_back([this] {
            playTimedAction("1start", "1end", 0.3, [this] { reportAction(mirel::CookingActionDonut::FINISH_ROLL); });
        });
    }
};

// The cupcake, carried: a click picks it up (it follows the pointer and lets
// clicks through to what lies under it); entry 0 puts it down for good.
class TestCake : public AbstractCookingItem {
public:
    using AbstractCookingItem::AbstractCookingItem;

protected:
    void initActionArr() override {
        AbstractCookingItem::initActionArr();
        // Undoes the pick-up step by step: first the clip lets go of the pointer, then it returns
        // to its old depth, then reset() sends it home, disarmed and deaf.
        _actionArr.push_back([this] {
            _item->stopDrag();
            returnLevel();
            reset();
            // Has to follow reset(), which makes the item visible again. The other way round the
            // cake would reappear at its starting place.
            _item->setVisible(false);
        });
    }
    // Disarms before anything else, so a second press can't pick the cake up or report again. The
    // report goes last because the scene arms the dish inside it, and by then the cake must
    // already be carried.
    void onPressHandler(rt::MouseEvent&) override {
        if (!_isClick) return;
        _isClick = false;
        hideStepArrow();
        setTopLevel();
        // The carried clip lies right under the pointer, so if it still took the mouse, the click
        // meant for the dish would land on the cake.
        _item->setMouseEnabled(false);
        _item->startDrag();
        reportAction(mirel::CookingActionCupCake::FINISH_PICK_CAKE);
    }
};

// The dish: an armed click takes the carried cupcake (frame 2).
class TestDish : public AbstractCookingItem {
public:
    using AbstractCookingItem::AbstractCookingItem;

protected:
    void onPressHandler(rt::MouseEvent&) override {
        if (!_isClick) return;
        _isClick = false;
        hideStepArrow();
        // Shown before the report, since that one call also puts the cake away and starts the
        // change of scene.
        _item->stopAt(2);
        reportAction(mirel::CookingActionCupCake::FINISH_PUT_ON_DISH);
    }
};

// --- Scenes -------------------------------------------------------------------

// Builds the art of scene n and wraps its named clips.
class TestScene : public AbstractCookingScene {
public:
    // The number only selects the art, so 2 loads "Art_TestScene_2". The place in the recipe comes
    // from the order in which the driver adds the scenes.
    TestScene(std::shared_ptr<rt::Container> root, std::shared_ptr<mirel::IconManager> iconManager, int number)
        : AbstractCookingScene(std::move(root), std::move(iconManager)), number_(number) {}

    // Searches the scene's art, so it can be used only after initScene() has built it.
    [[nodiscard]] std::shared_ptr<rt::Clip> clip(const std::string& name) const {
        return _scene->childByNameAs<rt::Clip>(name);
    }

protected:
    void initScene() override {
        _scene = mirel::Attach::getSprite("Art_TestScene_" + std::to_string(number_));
        _root->addChild(_scene);
    }
    template <class Item>
    std::shared_ptr<Item> addItem(const std::string& clipName, const std::string& arrowName = "") {
        // An empty arrow name gives the item a null arrow, as for the bowl, which is never clicked
        // and needs no hint.
        auto item = rt::make<Item>(clip(clipName), arrowName.empty() ? nullptr : clip(arrowName));
        // The item now has two holders: the scene's general list, and the typed member that the
        // caller fills with the returned pointer.
        _itemArr.push_back(item);
        return item;
    }

private:
    int number_;
};

class TimedScene : public TestScene {
public:
    TimedScene(std::shared_ptr<rt::Container> root, std::shared_ptr<mirel::IconManager> iconManager)
        : TestScene(std::move(root), std::move(iconManager), 1) {}
    void init() override {
        // Must come first: sugar is null until initItemArr() has run.
        TestScene::init();
        sugar->startAction();
    }

    std::shared_ptr<mirel::cupCakeItems::scene1::ItemSugar> sugar;
    std::shared_ptr<TestBowl> bowl;
    std::shared_ptr<mirel::cupCakeItems::scene1::ItemEggBowl> egg;

protected:
    void initItemArr() override {
        TestScene::initItemArr();
        sugar = addItem<mirel::cupCakeItems::scene1::ItemSugar>("sugarMc", "step1");
        bowl = addItem<TestBowl>("bowlMc");
        egg = addItem<mirel::cupCakeItems::scene1::ItemEggBowl>("eggMc", "step2");
    }
    void onFinishActionHandler(EventCooking& event) override {
        using mirel::CookingActionCupCake;
        // A report without a code becomes an empty text, which matches none of the branches below.
        const std::string code = event.pram().value_or("");
        // The sender has to be checked before the code, because the sugar and the egg bowl both
        // send ADD_ITEM: from the sugar it leads to step2(), from the eggs to step4().
        if (event.targetAs<mirel::cupCakeItems::scene1::ItemSugar>()) {
            if (code == CookingActionCupCake::ADD_ITEM) step2();
        } else if (event.targetAs<TestBowl>()) {
            if (code == CookingActionCupCake::FINISH_ADD_SUGAR) step3();
            else if (code == CookingActionCupCake::FINISH_ADD_EGG) step5();
        } else if (event.targetAs<mirel::cupCakeItems::scene1::ItemEggBowl>()) {
            if (code == CookingActionCupCake::ADD_ITEM) step4();
        }
    }

private:
    // Starts the 0.5 s pour and returns at once. The scene goes on only when the bowl reports
    // FINISH_ADD_SUGAR.
    void step2() {
        _iconManager->nextIcon();
        bowl->actionArr()[0]();
    }
    // The egg bowl is armed only here, after the pour, so an egg can't be clicked while the bowl
    // is still busy with the sugar.
    void step3() {
        sugar->actionArr()[1]();
        egg->startAction();
    }
    // Runs once for each egg, so together with step2() the strip moves three times in this scene.
    void step4() {
        _iconManager->nextIcon();
        bowl->actionArr()[1]();
    }
    void step5() {
        // Frame 2 of the egg bowl means that one egg is left. After the first egg it stands there
        // and is armed again; after the second it shows another frame and the scene ends.
        if (egg->item()->currentFrame() == 2) egg->startAction();
        else changeScene();
    }
};

class StirringScene : public TestScene {
public:
    StirringScene(std::shared_ptr<rt::Container> root, std::shared_ptr<mirel::IconManager> iconManager,
                  std::shared_ptr<mirel::ActionProgressBar> progressBar, std::shared_ptr<rt::Clip> circularMc)
        : TestScene(std::move(root), std::move(iconManager), 2),
          progressBar_(std::move(progressBar)),
          circularMc_(std::move(circularMc)) {}
    void init() override {
        TestScene::init();
        whisk->startAction();
    }
    void initSceneEvent() override {
        TestScene::initSceneEvent();
        // There is no stage while the root isn't on one, and then only the bar's listener is
        // added. Stirring is heard on the stage and not on a clip, so the pointer may wander off
        // the bowl.
        if (rt::Stage* stage = _root->stage()) {
            stage->addEventListener(rt::events::MOUSE_DOWN, this, &StirringScene::onStageDown);
            stage->addEventListener(rt::events::MOUSE_UP, this, &StirringScene::onStageUp);
            stage->addEventListener(rt::events::MOUSE_MOVE, this, &StirringScene::onStageMove);
        }
        progressBar_->addEventListener(mirel::EventProgressBar::UPDATE, this, &StirringScene::onUpdate);
    }
    // The mirror of initSceneEvent(): each listener added there needs its removal here, since the
    // stage and the bar don't belong to this scene. The pointer checks let it be called on a scene
    // that destroy() has already emptied.
    void removeSceneEvent() override {
        TestScene::removeSceneEvent();
        if (_root)
            if (rt::Stage* stage = _root->stage()) {
                stage->removeEventListener(rt::events::MOUSE_DOWN, this, &StirringScene::onStageDown);
                stage->removeEventListener(rt::events::MOUSE_UP, this, &StirringScene::onStageUp);
                stage->removeEventListener(rt::events::MOUSE_MOVE, this, &StirringScene::onStageMove);
            }
        if (progressBar_)
            progressBar_->removeEventListener(mirel::EventProgressBar::UPDATE, this, &StirringScene::onUpdate);
    }
    void destroy() override {
        // The bar is let go only after the base has finished, because its listener can be taken
        // off only while progressBar_ is set.
        TestScene::destroy();
        progressBar_.reset();
        circularMc_.reset();
    }

    std::shared_ptr<mirel::cupCakeItems::scene2::ItemEggbeater> whisk;
    // The progress carried by each "update", in order, for tests to read.
    std::vector<double> updates;
    // True from the whisk's report until the bar is full. Outside that span mouse moves don't
    // touch the bar.
    bool stirring = false;

protected:
    void initItemArr() override {
        TestScene::initItemArr();
        whisk = addItem<mirel::cupCakeItems::scene2::ItemEggbeater>("eggbeaterMc", "step1");
    }
    void onFinishActionHandler(EventCooking& event) override {
        if (event.targetAs<mirel::cupCakeItems::scene2::ItemEggbeater>() &&
            event.pram() == mirel::CookingActionCupCake::ADD_ITEM) {
            _iconManager->nextIcon();
            // Cleared before it is shown, so that the bar comes up empty whatever was left in it.
            progressBar_->reset();
            progressBar_->show();
            circularMc_->setVisible(true);
            stirring = true;
        }
    }

private:
    // The button's state is passed on even when no stirring is asked for, so the bar already knows
    // it when the first move counts.
    void onStageDown(rt::MouseEvent&) { progressBar_->isMouseDown(true); }
    void onStageUp(rt::MouseEvent&) { progressBar_->isMouseDown(false); }
    void onStageMove(rt::MouseEvent&) {
        if (!stirring) return;
        progressBar_->increaseProgress();
        if (!progressBar_->isFinishProgress()) return;
        // Cleared first, so that no later move can finish the scene a second time.
        stirring = false;
        // Emptied and hidden before the scene goes, because the bar belongs to the driver and
        // outlasts this step.
        progressBar_->reset();
        progressBar_->hide();
        circularMc_->setVisible(false);
        whisk->actionArr()[1]();
        _iconManager->nextIcon();
        changeScene();
    }
    void onUpdate(mirel::EventProgressBar& event) {
        updates.push_back(event.currProgress());
        auto mix = clip("mixMc");
        // Steps round in a circle: a clip of three frames shows 2, 3, 1, 2 and so on, and a clip
        // of one frame stays on 1.
        mix->stopAt(mix->currentFrame() == mix->totalFrames() ? 1 : mix->currentFrame() + 1);
    }

    std::shared_ptr<mirel::ActionProgressBar> progressBar_;
    std::shared_ptr<rt::Clip> circularMc_;
};

class StrokeScene : public TestScene {
public:
    StrokeScene(std::shared_ptr<rt::Container> root, std::shared_ptr<mirel::IconManager> iconManager)
        : TestScene(std::move(root), std::move(iconManager), 3) {}
    void init() override {
        TestScene::init();
        // Made after the base init(), since it needs the root and is then added to the scene's
        // art.
        drawLine = rt::make<mirel::DrawLine>(_root);
        _scene->addChild(drawLine);
        // The line isn't in _itemArr, so the scene connects it by hand here and disconnects it by
        // hand in destroy().
        drawLine->addEventListener(EventCooking::FINISH_ACTION, this, &StrokeScene::onFinishActionHandler);
        for (const char* name : {"rotationIcon_1", "rotationIcon_2"}) {
            clip(name)->setMouseChildren(false);
            clip(name)->setVisible(false);
        }
    }
    // The first stroke is asked for once the scene is the current one.
    void initSceneEvent() override {
        TestScene::initSceneEvent();
        // Arming can happen more than once. Without this flag a repeat would ask for the
        // left-to-right stroke again, even when the second one is already due.
        if (strokesAsked_) return;
        strokesAsked_ = true;
        askStroke(mirel::DrawLine::LEFT_RIGHT, "rotationIcon_1");
    }
    void destroy() override {
        // Comes before the base destroy(), because the line must be taken out of _scene while that
        // still exists. The check lets a second call pass over the block.
        if (drawLine) {
            drawLine->removeEventListener(EventCooking::FINISH_ACTION, this, &StrokeScene::onFinishActionHandler);
            _scene->removeChild(drawLine);
            drawLine->destroy();
            drawLine.reset();
        }
        TestScene::destroy();
    }

    std::shared_ptr<mirel::DrawLine> drawLine;
    std::shared_ptr<TestDough> dough;

protected:
    void initItemArr() override {
        TestScene::initItemArr();
        dough = addItem<TestDough>("doughMc");
    }
    void onFinishActionHandler(EventCooking& event) override {
        // The code isn't looked at: a report from the line means a finished stroke, whichever
        // direction was asked for.
        if (event.targetAs<mirel::DrawLine>()) {
            // Drawing is closed during the 0.3 s roll, so a stroke can't be made before the dough
            // is ready for it.
            drawLine->isStartDraw(false);
            clip("rotationIcon_1")->setVisible(false);
            clip("rotationIcon_2")->setVisible(false);
            _iconManager->nextIcon();
            dough->actionArr()[0]();
        } else if (event.targetAs<TestDough>() && event.pram() == mirel::CookingActionDonut::FINISH_ROLL) {
            // Decided after the roll and not after the stroke. With drawNum() at 1 the
            // top-to-bottom stroke is asked for; at 2 the scene is over.
            if (drawLine->drawNum() < 2) askStroke(mirel::DrawLine::UP_DOWN, "rotationIcon_2");
            else changeScene();
        }
    }

private:
    void askStroke(const std::string& direction, const std::string& icon) {
        // Each icon is set by comparing its name, so exactly the one asked for is visible,
        // whatever was shown before.
        clip("rotationIcon_1")->setVisible(icon == "rotationIcon_1");
        clip("rotationIcon_2")->setVisible(icon == "rotationIcon_2");
        // The direction is set before drawing opens, so that no movement can be measured against
        // the previous one.
        drawLine->drawStyle(direction);
        drawLine->isStartDraw(true);
    }

    bool strokesAsked_ = false;
};

class CarryScene : public TestScene {
public:
    CarryScene(std::shared_ptr<rt::Container> root, std::shared_ptr<mirel::IconManager> iconManager)
        : TestScene(std::move(root), std::move(iconManager), 4) {}
    void init() override {
        TestScene::init();
        // Only the cake is armed at the start. The dish waits for the pick-up report, so clicking
        // it with nothing in hand does nothing.
        cake->startAction();
    }

    std::shared_ptr<TestCake> cake;
    std::shared_ptr<TestDish> dish;

protected:
    void initItemArr() override {
        TestScene::initItemArr();
        dish = addItem<TestDish>("dishMc", "step2");
        cake = addItem<TestCake>("cakeMc", "step1");
    }
    void onFinishActionHandler(EventCooking& event) override {
        if (event.targetAs<TestCake>() && event.pram() == mirel::CookingActionCupCake::FINISH_PICK_CAKE) {
            dish->startAction();
        } else if (event.targetAs<TestDish>() && event.pram() == mirel::CookingActionCupCake::FINISH_PUT_ON_DISH) {
            // Runs inside the dish's press. The carried clip has to be put away before the change
            // starts, or it would still follow the pointer while the scene leaves.
            cake->actionArr()[0]();
            _iconManager->nextIcon();
            changeScene();
        }
    }
};

// --- The driver -----------------------------------------------------------------

class TestRecipe : public mirel::AbstractCooking {
public:
    // The bar and the hint are kept in members because the scenes that need them are made later,
    // in initAllScene(), once this constructor has finished.
    TestRecipe(std::shared_ptr<rt::Container> root, std::shared_ptr<mirel::IconManager> iconManager,
               std::shared_ptr<mirel::ActionProgressBar> progressBar, std::shared_ptr<rt::Clip> circularMc)
        : AbstractCooking(std::move(root), std::move(iconManager)),
          progressBar_(std::move(progressBar)),
          circularMc_(std::move(circularMc)) {}

    template <class Scene>
    [[nodiscard]] std::shared_ptr<Scene> scene(int number) const {
        // Numbers start at 1, so scene<StirringScene>(2) reads entry 1. A number outside the
        // recipe throws, 0 included, as it wraps to a huge index; a wrong scene type gives null.
        return std::dynamic_pointer_cast<Scene>(_sceneArr.at(static_cast<std::size_t>(number - 1)));
    }

protected:
    void initAllScene() override {
        AbstractCooking::initAllScene();
        // The order of these calls is the order of play and sets the number that scene() takes.
        _sceneArr.push_back(rt::make<TimedScene>(_root, _iconManager));
        _sceneArr.push_back(rt::make<StirringScene>(_root, _iconManager, progressBar_, circularMc_));
        _sceneArr.push_back(rt::make<StrokeScene>(_root, _iconManager));
        _sceneArr.push_back(rt::make<CarryScene>(_root, _iconManager));
    }

private:
    std::shared_ptr<mirel::ActionProgressBar> progressBar_;
    std::shared_ptr<rt::Clip> circularMc_;
};

}  // namespace cookitems_test
