#pragma once
// A small recipe for the engine's tests: every scene holds a pan and a spoon.
//
//   step 1 (at build)  the pan is armed
//   pan clicked        it fills over 0.3 s ("1start" to "1end"), then reports
//                      "add item"; the scene moves the strip on and arms the spoon
//   spoon clicked      it reports "finish add sugar" at once; the scene moves
//                      the strip on and ends with "change scene"
//
// The driver builds `count` such scenes from the arts "Art_CookTest_1"….
#include <memory>
#include <string>

#include "game/data/CookingActionDonut.h"
#include "game/devutils/Attach.h"
#include "game/events/EventCooking.h"
#include "game/logic/cooking/AbstractCooking.h"
#include "game/logic/cooking/ActionProgressBar.h"
#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"
#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"
#include "game/logic/cooking/cookingTools/IconManager.h"
#include "runtime/display/Clip.h"
#include "runtime/display/InputEvents.h"

namespace cooking_test {

using mirel::AbstractCookingItem;
using mirel::AbstractCookingScene;
using mirel::CookingActionDonut;
using mirel::EventCooking;

// A timed item: its one step fills the pan, then reports.
class TestPan : public AbstractCookingItem {
public:
    using AbstractCookingItem::AbstractCookingItem;
    static constexpr double FILL_SECONDS = 0.3;

    [[nodiscard]] bool isClick() const { return _isClick; }
    int completions = 0;

protected:
    void initActionArr() override {
        AbstractCookingItem::initActionArr();
        _actionArr.push_back([this] {
            playTimedAction("1start", "1end", FILL_SECONDS, [this] {
                ++completions;
                reportAction(CookingActionDonut::ADD_ITEM);
            });
        });
    }
    void onPressHandler(rt::MouseEvent&) override {
        if (!_isClick) return;
        _isClick = false;
        hideStepArrow();
        _actionArr[0]();
    }
};

// An instant item: a click reports at once.
class TestSpoon : public AbstractCookingItem {
public:
    using AbstractCookingItem::AbstractCookingItem;

    [[nodiscard]] bool isClick() const { return _isClick; }

protected:
    void onPressHandler(rt::MouseEvent&) override {
        if (!_isClick) return;
        _isClick = false;
        hideStepArrow();
        reportAction(CookingActionDonut::FINISH_ADD_SUGAR);
    }
};

class TestScene : public AbstractCookingScene {
public:
    TestScene(std::shared_ptr<rt::Container> root, std::shared_ptr<mirel::IconManager> iconManager, int number)
        : AbstractCookingScene(std::move(root), std::move(iconManager)), number_(number) {}

    void init() override {
        AbstractCookingScene::init();
        _itemArr[0]->startAction();
    }

    [[nodiscard]] std::shared_ptr<TestPan> pan() const { return std::dynamic_pointer_cast<TestPan>(_itemArr[0]); }
    [[nodiscard]] std::shared_ptr<TestSpoon> spoon() const { return std::dynamic_pointer_cast<TestSpoon>(_itemArr[1]); }
    // The scene's end, as its last step sends it.
    void end() { changeScene(); }

    int handled = 0;   // reports that reached the router
    int stepsRun = 0;  // reports that moved the scene on

protected:
    void initScene() override {
        _scene = mirel::Attach::getSprite("Art_CookTest_" + std::to_string(number_));
        _root->addChild(_scene);
    }
    void initItemArr() override {
        AbstractCookingScene::initItemArr();
        _itemArr.push_back(
            rt::make<TestPan>(_scene->childByNameAs<rt::Clip>("panMc"), _scene->childByNameAs<rt::Clip>("step1")));
        _itemArr.push_back(
            rt::make<TestSpoon>(_scene->childByNameAs<rt::Clip>("spoonMc"), _scene->childByNameAs<rt::Clip>("step2")));
    }
    void onFinishActionHandler(EventCooking& event) override {
        ++handled;
        if (event.targetAs<TestPan>()) {
            if (event.pram() == CookingActionDonut::ADD_ITEM) step2();
        } else if (event.targetAs<TestSpoon>()) {
            if (event.pram() == CookingActionDonut::FINISH_ADD_SUGAR) step3();
        }
    }

private:
    void step2() {
        ++stepsRun;
        _iconManager->nextIcon();
        _itemArr[1]->startAction();
    }
    void step3() {
        ++stepsRun;
        _iconManager->nextIcon();
        changeScene();
    }

    int number_;
};

class TestCooking : public mirel::AbstractCooking {
public:
    TestCooking(std::shared_ptr<rt::Container> root, std::shared_ptr<mirel::IconManager> iconManager,
                std::shared_ptr<mirel::ActionProgressBar> progressBar, std::shared_ptr<rt::Clip> circularMc, int count)
        : AbstractCooking(std::move(root), std::move(iconManager)),
          progressBar_(std::move(progressBar)),
          circularMc_(std::move(circularMc)),
          count_(count) {}

    [[nodiscard]] std::shared_ptr<TestScene> scene(int number) const {
        return std::dynamic_pointer_cast<TestScene>(_sceneArr.at(static_cast<std::size_t>(number - 1)));
    }

protected:
    void initAllScene() override {
        AbstractCooking::initAllScene();
        for (int n = 1; n <= count_; ++n) _sceneArr.push_back(rt::make<TestScene>(_root, _iconManager, n));
    }

private:
    std::shared_ptr<mirel::ActionProgressBar> progressBar_;
    std::shared_ptr<rt::Clip> circularMc_;
    int count_;
};

}  // namespace cooking_test
