/*
 * Picks the recipe driver for the chosen food, gives it the shared icon strip, bar and clips, and
 * passes its finish event on to the manager's own listeners. Drivers come from a table of builders
 * keyed by food number, so a recipe can be swapped without touching the manager. init() makes the
 * bar before the driver, which takes it as an argument, and listens last. Pause, continue and
 * ticks go to the bar alone.
 */
#include "game/logic/cooking/CookingManager.h"

#include <map>
#include <utility>

#include "game/MyGamesettings.h"
#include "game/logic/cooking/ActionProgressBar.h"
#include "game/logic/cooking/Cocktail.h"
#include "game/logic/cooking/Cookie.h"
#include "game/logic/cooking/CupCake.h"
#include "game/logic/cooking/Donut.h"
#include "game/logic/cooking/Macaron.h"
#include "game/logic/cooking/Pudding.h"
#include "game/logic/cooking/cookingTools/IconManager.h"

namespace mirel {

namespace {

// One template serves the whole table, provided that each driver's constructor takes these four
// arguments in this order.
template <class Driver>
CookingManager::DriverBuilder builderOf() {
    return [](const std::shared_ptr<rt::Container>& root, const std::shared_ptr<IconManager>& iconManager,
              const std::shared_ptr<ActionProgressBar>& progressBar, const std::shared_ptr<rt::Clip>& circularMc) {
        return rt::make<Driver>(root, iconManager, progressBar, circularMc);
    };
}

std::map<int, CookingManager::DriverBuilder> gameDrivers() {
    return {{1, builderOf<Donut>()},  {2, builderOf<CupCake>()}, {3, builderOf<Pudding>()},
            {4, builderOf<Cookie>()}, {5, builderOf<Macaron>()}, {6, builderOf<Cocktail>()}};
}

// Filled on the first call and shared by all managers, so a replaced builder stays in force beyond
// the manager it was set for.
std::map<int, CookingManager::DriverBuilder>& drivers() {
    static std::map<int, CookingManager::DriverBuilder> table = gameDrivers();
    return table;
}

}  // namespace

// Replaces the entry or adds a new food number. It takes effect at the next initCooking(); a
// recipe already built stays as it is.
void CookingManager::setDriverBuilder(int cookingType, DriverBuilder builder) {
    drivers()[cookingType] = std::move(builder);
}

void CookingManager::resetDriverBuilders() { drivers() = gameDrivers(); }

CookingManager::CookingManager(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager,
                               std::shared_ptr<rt::Clip> progressMc, std::shared_ptr<rt::Clip> circularMc)
    : _root(std::move(root)),
      _progressMc(std::move(progressMc)),
      _circularMc(std::move(circularMc)),
      _iconManager(std::move(iconManager)) {}

void CookingManager::init() {
    rt::EventDispatcher::init();
    if (_circularMc) _circularMc->setVisible(false);
    initProgressBar();
    initCooking();
    initEvent();
}

void CookingManager::initProgressBar() {
    _progressBar = rt::make<ActionProgressBar>(_progressMc);
    _progressBar->hide();
}

void CookingManager::initCooking() {
    // find() adds no entry for an unknown number, as operator[] would. An empty builder counts as
    // a missing one; _cooking then stays null, which the event and teardown methods check for.
    auto found = drivers().find(MyGamesettings::CookingType);
    // A food number the game does not know builds no recipe.
    if (found == drivers().end() || !found->second) return;
    _cooking = found->second(_root, _iconManager, _progressBar, _circularMc);
}

void CookingManager::initEvent() {
    if (_cooking)
        _cooking->addEventListener(EventCooking::FINISH_COOKING, this, &CookingManager::onFinishCookingHandler);
}

void CookingManager::removeEvent() {
    if (_cooking)
        _cooking->removeEventListener(EventCooking::FINISH_COOKING, this, &CookingManager::onFinishCookingHandler);
}

void CookingManager::onFinishCookingHandler(EventCooking& event) {
    // The same event again, for the cooking screen.
    dispatchEvent(event);
}

void CookingManager::continueGame() {
    if (_progressBar) _progressBar->continueGame();
}

void CookingManager::pauseGame() {
    if (_progressBar) _progressBar->pauseGame();
}

void CookingManager::updateGame() {
    if (_progressBar) _progressBar->updateGame();
}

// The finish listener is removed while _cooking still points to the driver. The bar is destroyed
// before the recipe, so scenes being torn down can meet a bar without its clip; its show(), hide()
// and reset() allow for that.
void CookingManager::destroy() {
    removeEvent();
    removeProgressBar();
    removeCooking();
    _root.reset();
    _progressMc.reset();
    _circularMc.reset();
    _iconManager.reset();
    rt::EventDispatcher::destroy();
}

void CookingManager::removeProgressBar() {
    if (_progressBar) _progressBar->destroy();
    _progressBar.reset();
}

void CookingManager::removeCooking() {
    if (_cooking) _cooking->destroy();
    _cooking.reset();
}

}  // namespace mirel
