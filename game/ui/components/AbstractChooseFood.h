#pragma once
// A row of the six foods of one side: the food buttons "btn_1" … "btn_6" and
// their pictures "food_1" … "food_6" in one container of the art. It is built
// through its two sides, AngleChooseFood and DemonChooseFood, never itself.
//
// The levels are read once, when the row is built: a food below level 2 has its
// button locked (frame 4, no pointer, no sound) and its picture at frame 1;
// every other button is open and its picture shows the level. A click on an
// open button dispatches EventChooseIcon "press food icon" on the chooser with
// the food number and the row's side. The container itself takes no click,
// only its children do.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/IDestroyable.h"
#include "game/data/UserProfile.h"
#include "game/ui/components/ButtonManager.h"
#include "game/ui/components/FoodIcon.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Container.h"
#include "runtime/display/InputEvents.h"

namespace mirel {

class AbstractChooseFood : public rt::EventDispatcher, public IDestroyable {
public:
    void init() override;
    // Stops listening, takes the six buttons down, destroys the six pictures and
    // drops the container. Safe to repeat.
    void destroy() override;

    [[nodiscard]] const std::string& iconType() const { return _iconType; }
    [[nodiscard]] const UserProfile::FoodList& iconDataArr() const { return _iconDataArr; }
    [[nodiscard]] const ButtonList& buttons() const { return _btnArr; }
    [[nodiscard]] const std::vector<std::shared_ptr<FoodIcon>>& icons() const { return _iconArr; }

    // The food number an instance name stands for: cut at "_", the first part
    // "btn" and the second a whole number 1 to 6 ("btn_3"). Any other name
    // ("btn_0", "btn_7", "btn_x", "btn_", "food_3") stands for none.
    [[nodiscard]] static std::optional<int> foodNumberOf(const std::string& instanceName);

protected:
    // container: the art's row; iconType: the side's mode string; iconDataArr:
    // the side's six levels, index food number − 1.
    AbstractChooseFood(std::shared_ptr<rt::Container> container, std::string iconType,
                       const UserProfile::FoodList& iconDataArr);

private:
    void initBtn();
    void initIcon();
    void onClickHandler(rt::MouseEvent& event);

    std::shared_ptr<rt::Container> _container;
    std::string _iconType;
    UserProfile::FoodList _iconDataArr;
    int _iconNum = 6;
    std::vector<std::string> _btnNameArr;  // "btn_1" … "btn_6"
    ButtonList _btnArr;                    // in the order of the names
    std::vector<std::shared_ptr<FoodIcon>> _iconArr;
};

}  // namespace mirel
