#pragma once
// The base of every scene item: one named clip of a scene's art, with an
// optional hint arrow, a step table and the armed flag.
//
// Building (rt::make<Item>(clip, arrow, ...)): the item's constructor stores
// its own arguments first; init() then runs, in this order: records the clip's
// child index (_level), starts disarmed, makes the arrow and the clip's
// children deaf to the mouse (the clip itself keeps the art's setting), hides
// the arrow, stops the clip at frame 1, records its position (_initPos), runs
// initActionArr() and then initEvent(). An override of init() calls
// AbstractCookingItem::init() first and does its own further set-up after it.
//
// Protocol: the scene arms the item with startAction(); the item takes a click
// only while _isClick is set, runs a step, and reports the finished action with
// reportAction(code), an EventCooking "finish action" on itself. The scene's
// handler runs (and everything it starts) before reportAction returns.
//
// Timed steps: playTimedAction("1start", "1end", 0.8, [this] { onXxx(code); })
// jumps the clip to the start label and runs its frames linearly to the end
// label; the completion runs only while the item is alive and not destroyed.
//
// destroy() stops every running tween of the whole game, not only the item's
// own, and none of their completions runs.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/IDestroyable.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Clip.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/InputEvents.h"
#include "runtime/tween/Tweens.h"

namespace mirel {

class AbstractCookingItem : public rt::EventDispatcher, public IDestroyable {
public:
    using Step = std::function<void()>;

    // item: the art clip, already a child of the scene art; stepArrow: its hint
    // arrow clip, or null.
    AbstractCookingItem(std::shared_ptr<rt::Clip> item, std::shared_ptr<rt::Clip> stepArrow = nullptr);
    void init() override;
    // Stops every tween of the game, removes the five clip listeners, drops the
    // clip and the step table. Items that hold more call the base last.
    void destroy() override;

    // The step table: step n is entry n - 1. Scenes run entries by index.
    [[nodiscard]] const std::vector<Step>& actionArr() const { return _actionArr; }
    // The art clip: scenes read its frame, its label and the pointer over it.
    [[nodiscard]] const std::shared_ptr<rt::Clip>& item() const { return _item; }

    // Arms the item: arrow shown, _isClick true, the clip a mouse target.
    virtual void startAction();
    // Hides the hint arrow; nothing without one.
    void hideStepArrow();

    // Back home: initial position, frame 1, disarmed, shown, the clip deaf to the mouse.
    void reset();
    void move(rt::Point p);
    // Above all the clip's siblings; back to the child index it had when built
    // (clamped to the parent's children). Nothing without a parent.
    void setTopLevel();
    void returnLevel();

protected:
    // Clicks on the clip; the base does nothing. Overrides act only while _isClick.
    virtual void onPressHandler(rt::MouseEvent& event);
    virtual void onMouseUpHandler(rt::MouseEvent& event);
    // The base makes the step table empty; items call it, then append their steps.
    virtual void initActionArr();
    void showStepArrow();
    // The hand cursor goes.
    virtual void onOutHandler(rt::MouseEvent& event);
    virtual void onMouseDownHandler(rt::MouseEvent& event);
    // Click, over, out, down and up on the clip.
    virtual void initEvent();
    virtual void removeEvent();
    // The hand cursor shows while the item is armed.
    virtual void onOverHandler(rt::MouseEvent& event);

    // Dispatches EventCooking "finish action" with the code on the item.
    void reportAction(const std::string& code);
    // The timed animation: jumps the clip to startLabel and tweens its frame to
    // endLabel over `seconds`, linearly; onComplete runs when it ends, unless
    // the item has been destroyed. Returns the tween's id.
    rt::TweenId playTimedAction(const std::string& startLabel, const std::string& endLabel, double seconds,
                                std::function<void()> onComplete);

    std::vector<Step> _actionArr;
    std::shared_ptr<rt::Clip> _item;
    bool _isClick = false;  // armed: takes a click

private:
    int _level = 0;                        // the clip's child index when built
    std::shared_ptr<rt::Clip> _stepArrow;  // null: the item has none
    rt::Point _initPos;                    // the clip's position when built
};

}  // namespace mirel
