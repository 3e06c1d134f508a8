#pragma once
// The ingredient icon strip above the scenes: four plates and, behind them, a
// strip with one icon per sub-step of the current scene. The plate under the
// icon of the current sub-step is lit (frame 2; frame 1 plain).
//
// The strip of food f and scene n is the library symbol of the food's prefix
// and n ("Art_CakeIcons_2"); its direct children are its icons, 77 px apart,
// the first over plate 1 at x 0. While more than four icons remain ahead, a
// finished sub-step scrolls the strip one icon to the left; after that it
// walks the light along the plates and stops on the last.
//
// Build it with rt::make: the building runs init() once as its second phase,
// which makes no strip. Every later init() call (the recipe driver's, once,
// before it builds its scenes) makes and shows the strip of the current scene.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/IDestroyable.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/Sprite.h"

namespace mirel {

class IconManager : public rt::EventDispatcher, public IDestroyable {
public:
    // The scroll step, in pixels: the distance of two icons and of two plates.
    static constexpr double MOVE_DIS = 77;
    // The scroll's time, in seconds.
    static constexpr double SCROLL_SECONDS = 0.5;

    // container: holds the strip; platArr: the plates, plate 1 first. Scene 1,
    // no strip yet, plate 1 lit.
    IconManager(std::shared_ptr<rt::Container> container, std::vector<std::shared_ptr<rt::Clip>> platArr);

    // After the building: shows the strip of the current scene (see above).
    void init() override;
    // One sub-step of the current scene is done: scrolls, or lights the next plate.
    void nextIcon();
    // The next scene's strip from x 0, plate 1 lit, no moves.
    void nextScene();
    // Stops every running tween of the game (the scene slide and the items'
    // animations too), removes the strip and lets go of the container; the
    // plates stay as they are.
    void destroy() override;

    // The strip symbol of a food (1 to 6) and scene (from 1); none for another food.
    [[nodiscard]] static std::optional<std::string> stripName(int cookingType, int scene);

    [[nodiscard]] int currScene() const { return _currScene; }
    // The container the strips stand in.
    [[nodiscard]] const std::shared_ptr<rt::Container>& container() const { return _contaier; }
    [[nodiscard]] const std::shared_ptr<rt::Sprite>& currIcons() const { return _currIcons; }
    [[nodiscard]] int totalIconNum() const { return _totalIconNum; }
    [[nodiscard]] int moveNum() const { return _moveNum; }
    // The lit plate, from 0; it keeps counting past the last plate.
    [[nodiscard]] int currPlat() const { return _currPlat; }

private:
    void makeStrip();
    void removeStrip();
    void lightPlate(int index);
    void scroll();

    std::shared_ptr<rt::Container> _contaier;
    std::vector<std::shared_ptr<rt::Clip>> _platArr;
    int _currScene = 1;
    std::shared_ptr<rt::Sprite> _currIcons;  // null: no strip shown
    int _totalIconNum = 0;                   // the strip's direct children
    int _moveNum = 0;                        // nextIcon calls since the strip was made
    int _currPlat = -1;                      // -1 only inside the constructor
    double _moveDis = MOVE_DIS;
    bool _built = false;  // the building's own init() call has run
};

}  // namespace mirel
