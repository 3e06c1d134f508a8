#pragma once
// The recipe driver of the cookie (food 4): CookieScene1, CookieScene2, CookieScene3, CookieScene4.
// CookieScene1 get the progress bar and the stirring hint clip.
//
// Until the recipe's scenes are in the game, the driver builds no scene and
// shows no icon strip; it logs that the recipe is missing.
#include <memory>

#include "game/logic/cooking/AbstractCooking.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

namespace mirel {

class ActionProgressBar;
class IconManager;

class Cookie : public AbstractCooking {
public:
    Cookie(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager,
        std::shared_ptr<ActionProgressBar> progressBar, std::shared_ptr<rt::Clip> circularMc);
    void init() override;

protected:
    void initAllScene() override;

private:
    std::shared_ptr<ActionProgressBar> _progressBar;
    std::shared_ptr<rt::Clip> _circularMc;
};

}  // namespace mirel
