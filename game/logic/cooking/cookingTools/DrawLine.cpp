/*
 * Turns a press, drag and release on the stage into a yes-or-no stroke. The press stores a start
 * point, each move draws a segment and shifts the front point, and the release compares the two
 * along the asked direction. Handlers do nothing unless _isStartDraw is set, and moves also need
 * the _isDown that an accepted press sets. A success raises the count and is dispatched from this
 * object.
 */
#include "game/logic/cooking/cookingTools/DrawLine.h"

#include "game/data/CookingActionPudding.h"
#include "game/events/EventCooking.h"
#include "runtime/display/Stage.h"

namespace mirel {

namespace {
constexpr double kTrailWidth = 5;

// The part of an instance name before its first "_", the whole name without one.
std::string namePrefix(const std::string& name) { return name.substr(0, name.find('_')); }
}  // namespace

DrawLine::DrawLine(std::shared_ptr<rt::Container> root, std::uint32_t lineColor)
    : _root(std::move(root)), _lineColor(lineColor) {}

void DrawLine::init() {
    rt::Sprite::init();
    setMouseEnabled(false);
    setMouseChildren(false);
    rt::Stage* stage = _root ? _root->stage() : nullptr;
    // Without a stage no listener is added, so the container must be on the stage before init
    // runs.
    if (!stage) return;
    _stage = stage->self<rt::DisplayObject>();
    stage->addEventListener(rt::events::MOUSE_DOWN, this, &DrawLine::onMouseDownHandler);
    stage->addEventListener(rt::events::MOUSE_MOVE, this, &DrawLine::onMouseMoveHandler);
    stage->addEventListener(rt::events::MOUSE_UP, this, &DrawLine::onMouseUpHandler);
}

void DrawLine::destroy() {
    if (isDestroyed()) return;
    // The stage is kept from init, not asked of _root again, because the container may have left
    // it by now.
    if (auto stage = _stage.lock()) {
        stage->removeEventListener(rt::events::MOUSE_DOWN, this, &DrawLine::onMouseDownHandler);
        stage->removeEventListener(rt::events::MOUSE_MOVE, this, &DrawLine::onMouseMoveHandler);
        stage->removeEventListener(rt::events::MOUSE_UP, this, &DrawLine::onMouseUpHandler);
    }
    _stage.reset();
    _root.reset();
    graphics().clear();
    rt::Sprite::destroy();
}

void DrawLine::onMouseDownHandler(rt::MouseEvent& event) {
    // Only a container or clip can be a hint icon; an unnamed one never is.
    auto* pressed = dynamic_cast<rt::DisplayObject*>(event.target());
    if (!pressed || !pressed->isContainer() || pressed->name().empty()) return;
    // The pressed object itself must carry the name; its parents are not searched.
    // "rotationIcon_2" passes, while "rotationIconBig" has no "_" and is compared whole, so it
    // fails.
    if (!_isStartDraw || namePrefix(pressed->name()) != ICON_PREFIX) return;
    _isDown = true;
    _startPos = mousePoint(event);
    _frontPos = _startPos;
    graphics().lineStyle(kTrailWidth, _lineColor);
}

void DrawLine::onMouseMoveHandler(rt::MouseEvent& event) {
    if (!_isDown || !_isStartDraw) return;
    const rt::Point to = mousePoint(event);
    graphics().moveTo(_frontPos.x, _frontPos.y);
    graphics().lineTo(to.x, to.y);
    _frontPos = to;
}

void DrawLine::onMouseUpHandler(rt::MouseEvent&) {
    if (!_isStartDraw) return;
    graphics().clear();
    // Judged before _isDown is cleared, because strokeSucceeded returns false without a press.
    _isDrawLineSuccess = strokeSucceeded();
    _isDown = false;
    if (!_isDrawLineSuccess) return;
    // Counted before the dispatch, so a listener reading drawNum() sees this stroke included.
    ++_drawNum;
    dispatchEvent(EventCooking(EventCooking::FINISH_ACTION, CookingActionPudding::FINISH_DRAW_LINE));
}

rt::Point DrawLine::mousePoint(const rt::MouseEvent& event) const {
    // Built from stage coordinates, so press and move points share one frame whatever object the
    // event's target is.
    return globalToLocal({event.stageX, event.stageY});
}

bool DrawLine::strokeSucceeded() const {
    // The last point a move reached counts, not where the button went up.
    if (!_isDown) return false;
    // Only the asked axis is measured, and its sign matters. Pressed at x 100 with the last move
    // at 151, dx is 51: left-right succeeds, right-left fails. At 150 both fail, since 50 is not
    // enough.
    const double dx = _frontPos.x - _startPos.x;
    const double dy = _frontPos.y - _startPos.y;
    if (_drawStyle == LEFT_RIGHT) return dx > _lineLength;
    if (_drawStyle == RIGHT_LEFT) return -dx > _lineLength;
    if (_drawStyle == UP_DOWN) return dy > _lineLength;
    if (_drawStyle == DOWN_UP) return -dy > _lineLength;
    return false;
}

}  // namespace mirel
