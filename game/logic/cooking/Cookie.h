#pragma once
// The recipe driver of the cookie (food 4): CookieScene1, CookieScene2,
// CookieScene3, CookieScene4, in that order. CookieScene1 gets the progress
// bar and the stirring hint clip; the strips are "Art_CookieIcons_1" to
// "Art_CookieIcons_4".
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
    void destroy() override;

protected:
    void initAllScene() override;

private:
    std::shared_ptr<ActionProgressBar> _progressBar;
    std::shared_ptr<rt::Clip> _circularMc;
};

}  // namespace mirel
