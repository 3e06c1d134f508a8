#pragma once
// The base of the six recipe drivers. A driver builds every scene of its
// recipe at once, side by side one stage width apart, lets only the current
// scene hear its items, and on each "change scene" moves on:
//
//   - a further scene follows and no change is under way: the next scene is
//     armed at once; 500 ms later "sound_changeScene" plays, every scene slides
//     660 px to the left over 1 s and the icon strip shows the new scene's
//     icons; the end of the slide ends the change;
//   - the current scene is the last (also while the slide into it runs): the
//     recipe ends at once: "sound_changeScene", "finish cooking" on the driver,
//     the food's naughty mode opened in the profile and the profile saved;
//   - otherwise (a change into a middle scene under way): ignored.
//
// Building (rt::make<Driver>(root, iconManager, progressBar, circularMc)): the
// driver stores its own fields first; init() then shows the first strip
// (iconManager->init()), runs initAllScene(), arms the current scene and
// listens for "change scene" on every scene and for keys on the stage.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/IDestroyable.h"
#include "game/events/EventCooking.h"
#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Container.h"
#include "runtime/display/InputEvents.h"

namespace mirel {

class IconManager;

class AbstractCooking : public rt::EventDispatcher, public IDestroyable {
public:
    AbstractCooking(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager);
    void init() override;
    // Stops listening, cancels a pending scene change and destroys every scene.
    void destroy() override;

    // The current scene's number, from 1, and whether no change is under way.
    [[nodiscard]] int currStep() const { return _currStep; }
    [[nodiscard]] bool isChangeComplete() const { return _isChangeComplete; }
    [[nodiscard]] const std::vector<std::shared_ptr<AbstractCookingScene>>& sceneArr() const { return _sceneArr; }

protected:
    // Destroys every scene in order and drops the list.
    virtual void removeAllScene();
    // The base makes the current step 1 and the list empty; a driver calls it,
    // then builds its scenes in playing order and appends them to _sceneArr
    // (the base then places scene i at x = i * 660).
    virtual void initAllScene();
    // "change scene" on every scene, keys on the stage.
    virtual void initEvent();
    virtual void removeEvent();
    // Arms the current scene and disarms every other one.
    virtual void setSeeneEvent();
    std::shared_ptr<rt::Container> _root;                          // the scene container
    std::vector<std::shared_ptr<AbstractCookingScene>> _sceneArr;  // in playing order
    std::shared_ptr<IconManager> _iconManager;
    int _currStep = 1;  // the current scene, from 1

private:
    void onCompleteHandler();
    // Places scene i (from 0) at x = i * 660.
    void setFoodPos();
    void onChangeSceneHandler(EventCooking& event);
    void onKeyDownHandler(rt::KeyboardEvent& event);
    void timeOutChangeScene();
    // One "change scene": start a change, end the recipe, or ignore it.
    void changeScene();

    std::uint64_t _timeId = 0;                  // the pending scene-change delay; 0: none
    bool _isChangeComplete = true;              // false from the start of a change to the end of its slide
    std::weak_ptr<rt::EventDispatcher> _stage;  // where the key listener went
};

}  // namespace mirel
