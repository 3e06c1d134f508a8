#pragma once
// The recipe driver of the donut (food 1): DonutScene1, DonutScene2,
// DonutScene3, DonutScene4, DonutScene5, in that order. DonutScene1 gets the
// progress bar and the stirring hint clip; the strips are "Art_DonutIcons_1"
// to "Art_DonutIcons_5".
#include <memory>

#include "game/logic/cooking/AbstractCooking.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

namespace mirel {

class ActionProgressBar;
class IconManager;

class Donut : public AbstractCooking {
public:
    Donut(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager,
          std::shared_ptr<ActionProgressBar> progressBar, std::shared_ptr<rt::Clip> circularMc);
    void destroy() override;

protected:
    void initAllScene() override;

private:
    std::shared_ptr<ActionProgressBar> _progressBar;
    std::shared_ptr<rt::Clip> _circularMc;
};

}  // namespace mirel
