#pragma once
// The recipe driver of the pudding (food 3): PuddingScene1 (warming the milk),
// PuddingScene2 (cooking the cream, with the stirring bar and its hint clip),
// PuddingScene3 (moulds, fridge and clock) and PuddingScene4 (unmoulding and
// sauce), side by side in that order.
#include <memory>

#include "game/logic/cooking/AbstractCooking.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

namespace mirel {

class ActionProgressBar;
class IconManager;

class Pudding : public AbstractCooking {
public:
    Pudding(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager,
            std::shared_ptr<ActionProgressBar> progressBar, std::shared_ptr<rt::Clip> circularMc);
    void destroy() override;

protected:
    void initAllScene() override;

private:
    std::shared_ptr<ActionProgressBar> _progressBar;
    std::shared_ptr<rt::Clip> _circularMc;
};

}  // namespace mirel
