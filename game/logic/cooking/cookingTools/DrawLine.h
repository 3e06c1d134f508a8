#pragma once
// The stroke gesture of kneading, rolling and stirring with a spoon: the player
// presses on a hint icon ("rotationIcon_…"), drags in the direction it shows
// and lets go. While the button is held the trail is drawn; a release more than
// 50 px from the press point along the asked axis is a stroke, reported as
// EventCooking "finish action" with "dinish draw line" on the tool itself.
//
// The tool listens on the stage of the scene container from its building to
// its destroy(), but counts strokes only while its scene lets it
// (isStartDraw). Points are in the tool's own coordinates: the scene adds it
// to its art, so they move with the art. It never takes the pointer itself, so
// its trail cannot swallow a press meant for a hint icon.
#include <cstdint>
#include <memory>
#include <string>

#include "game/IDestroyable.h"
#include "runtime/display/Container.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Sprite.h"

namespace mirel {

class DrawLine : public rt::Sprite, public IDestroyable {
public:
    // The directions a stroke can be asked for; only their axis counts.
    static inline const std::string LEFT_RIGHT = "left right";
    static inline const std::string RIGHT_LEFT = "right left";
    static inline const std::string UP_DOWN = "up down";
    static inline const std::string DOWN_UP = "down up";
    // The instance-name prefix (before the first "_") of the icons a stroke starts on.
    static inline const std::string ICON_PREFIX = "rotationIcon";

    // root: the scene container, already on the stage.
    explicit DrawLine(std::shared_ptr<rt::Container> root, std::uint32_t lineColor = 0xFF0000);
    void init() override;
    // Removes the three stage listeners and lets go of the scene container.
    void destroy() override;

    // The direction the next stroke must take; any other text never succeeds.
    void drawStyle(std::string value) { _drawStyle = std::move(value); }
    // Strokes count only while true.
    void isStartDraw(bool value) { _isStartDraw = value; }
    // Successful strokes since the tool was built.
    [[nodiscard]] int drawNum() const { return _drawNum; }

    [[nodiscard]] const std::string& drawStyle() const { return _drawStyle; }
    [[nodiscard]] bool isStartDraw() const { return _isStartDraw; }
    // A valid press has been made and not yet released.
    [[nodiscard]] bool isDrawing() const { return _isDown; }
    [[nodiscard]] bool isDrawLineSuccess() const { return _isDrawLineSuccess; }

private:
    void onMouseDownHandler(rt::MouseEvent& event);
    void onMouseMoveHandler(rt::MouseEvent& event);
    void onMouseUpHandler(rt::MouseEvent& event);
    [[nodiscard]] rt::Point mousePoint(const rt::MouseEvent& event) const;
    [[nodiscard]] bool strokeSucceeded() const;

    std::shared_ptr<rt::Container> _root;
    std::weak_ptr<rt::DisplayObject> _stage;  // where the listeners are, for destroy()
    std::uint32_t _lineColor;
    double _lineLength = 50;  // a stroke must exceed it, strictly
    std::string _drawStyle;   // none at first
    bool _isStartDraw = false;
    bool _isDown = false;
    rt::Point _startPos;
    rt::Point _frontPos;  // the last point a move reached; the press point until then
    int _drawNum = 0;
    bool _isDrawLineSuccess = false;
};

}  // namespace mirel
