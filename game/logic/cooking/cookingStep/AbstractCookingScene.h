#pragma once
// The base of every recipe scene: its art in the scene container, its items in
// step order and the shared icon strip.
//
// Building (rt::make<Scene>(root, iconManager, ...)): the scene's constructor
// stores its own arguments first (a stirring scene's progress bar and hint
// clip, counters); init() then runs initScene() (the scene creates its art into
// _scene and adds it to _root), hides the art's child "background", and runs
// initItemArr() (the base empties _itemArr; the scene calls it first, then
// appends its items). An override of init() calls AbstractCookingScene::init()
// first, then creates its stroke gesture, if any, and runs its first step.
//
// Routing: while the driver arms the scene (initSceneEvent), every item's
// "finish action" reaches onFinishActionHandler, which tells the sender by its
// class (event.targetAs<ItemBowl>()) and then the code (event.pram()). A scene
// ends with changeScene(), as the very last act of its last step.
//
// The scene is a tween target: "x" and "y" are its art's position, so the
// driver slides the whole row with one tween of the scenes.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/IDestroyable.h"
#include "game/events/EventCooking.h"
#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Properties.h"
#include "runtime/display/Container.h"

namespace mirel {

class IconManager;

class AbstractCookingScene : public rt::EventDispatcher, public rt::NumericProperties, public IDestroyable {
public:
    // root: the scene container, on the stage; iconManager: the recipe's icon strip.
    AbstractCookingScene(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager);
    void init() override;

    // Arms the scene: onFinishActionHandler hears "finish action" of every item
    // (added once however often this is called).
    virtual void initSceneEvent();
    // Disarms it; safe to repeat.
    virtual void removeSceneEvent();
    // Disarms, destroys every item in order, takes the art out of the container.
    void destroy() override;

    // The position of the art.
    [[nodiscard]] double x() const;
    [[nodiscard]] double y() const;
    void setX(double value);
    void setY(double value);

    // "x" and "y", for the tween engine.
    [[nodiscard]] std::optional<double> numberProperty(const std::string& name) const override;
    bool setNumberProperty(const std::string& name, double value) override;

    // The art and the items, for the driver and tests.
    [[nodiscard]] const std::shared_ptr<rt::Container>& scene() const { return _scene; }
    [[nodiscard]] const std::vector<std::shared_ptr<AbstractCookingItem>>& itemArr() const { return _itemArr; }

protected:
    // Every scene's router; the base does nothing.
    virtual void onFinishActionHandler(EventCooking& event);
    // The base does nothing: the scene creates its art into _scene and adds it to _root.
    virtual void initScene();
    // The base empties _itemArr.
    virtual void initItemArr();
    void removeScene();
    void removeItemArr();
    // Dispatches "change scene" on the scene.
    void changeScene();

    std::shared_ptr<rt::Container> _root;                        // the scene container
    std::shared_ptr<rt::Container> _scene;                       // the scene's art
    std::vector<std::shared_ptr<AbstractCookingItem>> _itemArr;  // in the order the steps name them
    std::shared_ptr<rt::DisplayObject> _background;              // the art's "background", hidden
    std::shared_ptr<IconManager> _iconManager;                   // shared by every scene of the recipe
};

}  // namespace mirel
