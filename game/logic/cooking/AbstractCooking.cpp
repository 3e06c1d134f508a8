/*
 * Drives a recipe as a row of scenes moved past the view. init() has to build the scenes before it
 * places, arms and listens to them, because each of those steps walks _sceneArr. A change runs
 * from changeScene() through a delay to timeOutChangeScene() and its tween, and _isChangeComplete
 * stays false along that path so that no further scene can be started meanwhile.
 */
#include "game/logic/cooking/AbstractCooking.h"

#include "game/manager/ScreensAhead.h"

#include <cstddef>
#include <utility>

#include "game/MyGamesettings.h"
#include "game/Root.h"
#include "game/data/Data.h"
#include "game/logic/cooking/cookingTools/IconManager.h"
#include "game/ui/components/PlaySounds.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tweens.h"

namespace mirel {

namespace {
constexpr double CHANGE_DELAY_MS = 500;
constexpr double SLIDE_SECONDS = 1.0;
constexpr int SPACE_KEY = 32;
}  // namespace

AbstractCooking::AbstractCooking(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager)
    : _root(std::move(root)), _iconManager(std::move(iconManager)) {}

void AbstractCooking::init() {
    rt::EventDispatcher::init();
    _isChangeComplete = true;
    if (_iconManager) _iconManager->init();
    initAllScene();
    setFoodPos();
    setSeeneEvent();
    initEvent();
}

// Listeners come off first, because removeEvent() finds the scenes through the list that
// removeAllScene() empties. Cancelling the delay keeps a waiting change from starting a slide on a
// driver already taken down.
void AbstractCooking::destroy() {
    removeEvent();
    removeAllScene();
    if (_timeId != 0) rt::cancelDelay(_timeId);
    _timeId = 0;
    _root.reset();
    _iconManager.reset();
    rt::EventDispatcher::destroy();
}

void AbstractCooking::initAllScene() {
    _currStep = 1;
    _sceneArr.clear();
}

void AbstractCooking::setFoodPos() {
    for (std::size_t i = 0; i < _sceneArr.size(); ++i)
        if (_sceneArr[i]) _sceneArr[i]->setX(static_cast<double>(i) * Root::STAGE_WIGHT);
}

void AbstractCooking::removeAllScene() {
    for (const auto& scene : _sceneArr)
        if (scene) scene->destroy();
    _sceneArr.clear();
}

void AbstractCooking::setSeeneEvent() {
    for (std::size_t i = 0; i < _sceneArr.size(); ++i) {
        if (!_sceneArr[i]) continue;
        // The index counts from 0 and the step from 1: at step 2 the scene at index 1 is armed and
        // the others are disarmed.
        if (static_cast<int>(i) + 1 == _currStep) _sceneArr[i]->initSceneEvent();
        else _sceneArr[i]->removeSceneEvent();
    }
}

void AbstractCooking::initEvent() {
    for (const auto& scene : _sceneArr)
        if (scene) scene->addEventListener(EventCooking::CHANGE_SCENE, this, &AbstractCooking::onChangeSceneHandler);
    if (_root && _root->stage()) {
        // The stage is remembered weakly, so removeEvent() can take the key listener off the same
        // stage without asking _root for it again.
        auto stage = _root->stage()->weakSelf<rt::EventDispatcher>().lock();
        if (stage) {
            stage->addEventListener(rt::events::KEY_DOWN, this, &AbstractCooking::onKeyDownHandler);
            _stage = stage;
        }
    }
}

void AbstractCooking::removeEvent() {
    for (const auto& scene : _sceneArr)
        if (scene) scene->removeEventListener(EventCooking::CHANGE_SCENE, this, &AbstractCooking::onChangeSceneHandler);
    if (auto stage = _stage.lock())
        stage->removeEventListener(rt::events::KEY_DOWN, this, &AbstractCooking::onKeyDownHandler);
    _stage.reset();
}

void AbstractCooking::onChangeSceneHandler(EventCooking&) { changeScene(); }

void AbstractCooking::onKeyDownHandler(rt::KeyboardEvent& event) {
    // A developer shortcut, off in a release build.
    if (Root::isCheat() && event.keyCode == SPACE_KEY) changeScene();
}

// With four scenes, an event at step 3 starts the change to step 4 and clears the flag. Another
// event during that slide fails the first test, since 4 is not below 4, and ends the recipe. With
// no scenes at all, step 1 matches neither branch and nothing happens.
void AbstractCooking::changeScene() {
    const int sceneCount = static_cast<int>(_sceneArr.size());
    if (_currStep < sceneCount && _isChangeComplete) {
        _isChangeComplete = false;
        ++_currStep;
        // The next scene hears its items from now on, though it slides in later.
        setSeeneEvent();
        // Its pictures are made during the wait, so its slide starts smoothly.
        const auto& next = _sceneArr[static_cast<std::size_t>(_currStep - 1)];
        if (next && next->scene() && _root)
            if (rt::Stage* stage = _root->stage()) stage->comesIntoViewSoon(next->scene());
        if (_iconManager) ScreensAhead::stripMayCome(_iconManager->container(), MyGamesettings::CookingType, _currStep);
        _timeId = rt::delay(this, CHANGE_DELAY_MS, [this] { timeOutChangeScene(); });
    } else if (_currStep == sceneCount) {
        // The last scene ended (also while the slide into it still runs).
        PlaySounds::instance()->playSound(PlaySounds::SOUND_CHANGE_SCENE);
        EventCooking event(EventCooking::FINISH_COOKING);
        // Sent before the profile is changed and saved. The steps after it use static data only
        // and none of the driver's members.
        dispatchEvent(event);
        const int food = MyGamesettings::CookingType;
        // Food numbers start at 1 and the list at 0: food 6 uses entry 5 and needs a list of at
        // least six entries.
        if (Data::userProfile && food >= 1 && food <= static_cast<int>(Data::userProfile->unlockNaughtyArr.size())) {
            int& entry = Data::userProfile->unlockNaughtyArr[static_cast<std::size_t>(food - 1)];
            // Only a 0 is raised, so an entry that already holds another value keeps it.
            if (entry == 0) entry = 1;
        }
        Data::saveUserProfile();
    }
    // Otherwise a change into a middle scene is under way: ignored.
}

void AbstractCooking::timeOutChangeScene() {
    // The delay has fired, so destroy() must find no id left to cancel.
    _timeId = 0;
    PlaySounds::instance()->playSound(PlaySounds::SOUND_CHANGE_SCENE);
    // The slide may outlast the driver. A weak reference does not prolong its life, and the
    // callback also checks isDestroyed(), since a destroyed driver can still be held by someone.
    // The move is relative, so the spacing stays: scenes at 0, 660 and 1320 end at -660, 0 and
    // 660.
    auto weak = weakSelf<AbstractCooking>();
    // No ease named: the tween engine's own default.
    rt::Tweens::instance().to(_sceneArr, SLIDE_SECONDS, {{"x", -static_cast<double>(Root::STAGE_WIGHT)}},
                              {.relative = true, .onComplete = [weak] {
                                   if (auto driver = weak.lock(); driver && !driver->isDestroyed())
                                       driver->onCompleteHandler();
                               }});
    if (_iconManager) _iconManager->nextScene();
}

// From here on the next event may start another change.
void AbstractCooking::onCompleteHandler() { _isChangeComplete = true; }

}  // namespace mirel
