#pragma once
// Owns one cooking of a recipe: the stirring progress bar on the screen's
// "progressMc" and the recipe driver for MyGamesettings::CookingType (1 donut,
// 2 cupcake, 3 pudding, 4 cookie, 5 macaron, 6 cocktail). It passes the tick
// and the pause calls to the bar, and passes the driver's "finish cooking" on,
// dispatched again on itself, where the cooking screen listens.
//
// A food number outside 1 to 6 builds no driver: the manager then only keeps
// its bar.
#include <functional>
#include <memory>

#include "game/IDestroyable.h"
#include "game/IUpdate.h"
#include "game/events/EventCooking.h"
#include "game/logic/cooking/AbstractCooking.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

namespace mirel {

class ActionProgressBar;
class IconManager;

class CookingManager : public rt::EventDispatcher, public IDestroyable, public IUpdate {
public:
    // Builds the driver of one food with (scene container, icon strip, progress
    // bar, stirring hint clip).
    using DriverBuilder = std::function<std::shared_ptr<AbstractCooking>(
        const std::shared_ptr<rt::Container>& root, const std::shared_ptr<IconManager>& iconManager,
        const std::shared_ptr<ActionProgressBar>& progressBar, const std::shared_ptr<rt::Clip>& circularMc)>;

    // root: "sceneContainer"; progressMc and circularMc: the screen's bar and
    // stirring hint clips (the hint is hidden here).
    CookingManager(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager,
                   std::shared_ptr<rt::Clip> progressMc, std::shared_ptr<rt::Clip> circularMc);
    void init() override;

    void continueGame() override;
    void pauseGame() override;
    // Stops listening, destroys the bar, then the driver.
    void destroy() override;
    void updateGame() override;

    // The driver (null for a food number outside 1 to 6) and the bar.
    [[nodiscard]] const std::shared_ptr<AbstractCooking>& cooking() const { return _cooking; }
    [[nodiscard]] const std::shared_ptr<ActionProgressBar>& progressBar() const { return _progressBar; }

    // The driver built for a food number, for tests (a test recipe in place of
    // a real one); resetDriverBuilders() puts back the game's own six.
    static void setDriverBuilder(int cookingType, DriverBuilder builder);
    static void resetDriverBuilders();

private:
    void initProgressBar();
    void onFinishCookingHandler(EventCooking& event);
    void initCooking();
    void removeCooking();
    void removeProgressBar();
    void initEvent();
    void removeEvent();

    std::shared_ptr<rt::Container> _root;
    std::shared_ptr<rt::Clip> _progressMc;
    std::shared_ptr<AbstractCooking> _cooking;
    std::shared_ptr<ActionProgressBar> _progressBar;
    std::shared_ptr<rt::Clip> _circularMc;
    std::shared_ptr<IconManager> _iconManager;
};

}  // namespace mirel
