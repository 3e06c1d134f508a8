#pragma once
// The recipe driver of the macaron (food 5): MacaronScene_1, MacaronScene_2,
// MacaronScene_3, MacaronScene_4, in that order. MacaronScene_1 gets the
// progress bar and the stirring hint clip; the strips are
// "Art_MacaronIcons_1" to "Art_MacaronIcons_4".
#include <memory>

#include "game/logic/cooking/AbstractCooking.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

namespace mirel {

class ActionProgressBar;
class IconManager;

class Macaron : public AbstractCooking {
public:
    Macaron(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager,
            std::shared_ptr<ActionProgressBar> progressBar, std::shared_ptr<rt::Clip> circularMc);
    void destroy() override;

protected:
    void initAllScene() override;

private:
    std::shared_ptr<ActionProgressBar> _progressBar;
    std::shared_ptr<rt::Clip> _circularMc;
};

}  // namespace mirel
