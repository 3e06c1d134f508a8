#pragma once
// The stroke-mixing family: scenes whose dough, batter or drink is worked with
// drawn strokes (kneading, rolling, stirring with a spoon, shaking).
//
// StrokeScene<Derived> is the scene's side. After the base building (art,
// background, items) it makes the two hint icons "rotationIcon_1" and
// "rotationIcon_2" one press target each (their children deaf), creates the
// stroke gesture with the scene container, puts it on top of the scene art so
// its trail is drawn over everything, and hears its reports from then until
// destroy(), armed or not: the gesture only reports while the scene has
// switched drawing on, which it does only while it is the current scene. The
// gesture's reports reach the scene's onFinishActionHandler like any item's;
// tell them apart with event.targetAs<DrawLine>().
//
// Derived is the member itself (class DonutScene2 : public
// StrokeScene<DonutScene2>), so every member keeps a base of its own.
//
// StrokeIcons is the stroke bowl's side: it keeps the two icons, hides both at
// once, and shows exactly one of them while a stroke is awaited.
#include <memory>
#include <utility>

#include "game/events/EventCooking.h"
#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"
#include "game/logic/cooking/cookingTools/DrawLine.h"
#include "runtime/core/Object.h"
#include "runtime/display/Clip.h"

namespace mirel {

class StrokeIcons {
public:
    StrokeIcons() = default;
    StrokeIcons(std::shared_ptr<rt::Clip> icon1, std::shared_ptr<rt::Clip> icon2)
        : _icon1(std::move(icon1)), _icon2(std::move(icon2)) {
        hide();
    }

    // Icon 1 or 2 shown, the other hidden; any other number hides both.
    void show(int icon) {
        if (_icon1) _icon1->setVisible(icon == 1);
        if (_icon2) _icon2->setVisible(icon == 2);
    }
    void hide() { show(0); }
    void release() {
        _icon1.reset();
        _icon2.reset();
    }

    [[nodiscard]] const std::shared_ptr<rt::Clip>& icon1() const { return _icon1; }
    [[nodiscard]] const std::shared_ptr<rt::Clip>& icon2() const { return _icon2; }

private:
    std::shared_ptr<rt::Clip> _icon1;
    std::shared_ptr<rt::Clip> _icon2;
};

template <class Derived>
class StrokeScene : public AbstractCookingScene {
public:
    static inline const char* const ICON_1 = "rotationIcon_1";
    static inline const char* const ICON_2 = "rotationIcon_2";

    using AbstractCookingScene::AbstractCookingScene;

    // The base building, then the gesture. A member's init() calls this first
    // and then runs its first step.
    void init() override {
        AbstractCookingScene::init();
        for (const char* name : {ICON_1, ICON_2})
            if (auto icon = _scene->childByNameAs<rt::Container>(name)) icon->setMouseChildren(false);
        _drawLine = rt::make<DrawLine>(_root);
        _scene->addChild(_drawLine);
        _drawLine->addEventListener(EventCooking::FINISH_ACTION, this, &StrokeScene::onDrawLineHandler);
    }

    // The gesture first (its listener, its place in the art, itself), then the base.
    void destroy() override {
        if (_drawLine) {
            _drawLine->removeEventListener(EventCooking::FINISH_ACTION, this, &StrokeScene::onDrawLineHandler);
            if (_scene) _scene->removeChild(_drawLine);
            _drawLine->destroy();
            _drawLine.reset();
        }
        AbstractCookingScene::destroy();
    }

    [[nodiscard]] const std::shared_ptr<DrawLine>& drawLine() const { return _drawLine; }
    // The icon clip of the scene art, for the stroke bowl.
    [[nodiscard]] std::shared_ptr<rt::Clip> strokeIcon(int n) const {
        return _scene->childByNameAs<rt::Clip>(n == 1 ? ICON_1 : ICON_2);
    }

protected:
    // The next stroke must go this way; drawing on.
    void armStroke(const std::string& direction) {
        _drawLine->drawStyle(direction);
        _drawLine->isStartDraw(true);
    }
    void stopDrawing() { _drawLine->isStartDraw(false); }
    [[nodiscard]] int drawNum() const { return _drawLine ? _drawLine->drawNum() : 0; }

    std::shared_ptr<DrawLine> _drawLine;

private:
    void onDrawLineHandler(EventCooking& event) { onFinishActionHandler(event); }
};

}  // namespace mirel
