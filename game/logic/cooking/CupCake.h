#pragma once
// The recipe driver of the cupcake (food 2): CupCakeScene1, CupCakeScene2, CupCakeScene3, CupCakeScene4.
// CupCakeScene1 and CupCakeScene2 get the progress bar and the stirring hint clip.
#include <memory>

#include "game/logic/cooking/AbstractCooking.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

namespace mirel {

class ActionProgressBar;
class IconManager;

class CupCake : public AbstractCooking {
public:
    CupCake(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager,
            std::shared_ptr<ActionProgressBar> progressBar, std::shared_ptr<rt::Clip> circularMc);
    void init() override;

protected:
    void initAllScene() override;

private:
    std::shared_ptr<ActionProgressBar> _progressBar;
    std::shared_ptr<rt::Clip> _circularMc;
};

}  // namespace mirel
