/*
 * Steps a strip of icons past a row of plates as sub-steps are finished. The number of moves and
 * the strip's child count decide whether nextIcon slides the strip or moves the light, and a new
 * scene resets both and replaces the strip. Removing a strip sets the child count to 0, so while
 * none is shown nextIcon only walks the light.
 */
#include "game/logic/cooking/cookingTools/IconManager.h"

#include <array>

#include "game/MyGamesettings.h"
#include "game/devutils/Attach.h"
#include "runtime/tween/Tweens.h"

namespace mirel {

IconManager::IconManager(std::shared_ptr<rt::Container> container, std::vector<std::shared_ptr<rt::Clip>> platArr)
    : _contaier(std::move(container)), _platArr(std::move(platArr)) {
    _currScene = 1;
    _moveNum = 0;
    lightPlate(0);
}

void IconManager::init() {
    if (!_built) {
        _built = true;
        rt::EventDispatcher::init();
        return;
    }
    makeStrip();
}

std::optional<std::string> IconManager::stripName(int cookingType, int scene) {
    static const std::array<const char*, 6> prefixes{"Art_DonutIcons_",  "Art_CakeIcons_",    "Art_PuddingIcons_",
                                                     "Art_CookieIcons_", "Art_MacaronIcons_", "Art_CocktailIcons_"};
    if (cookingType < 1 || cookingType > 6) return std::nullopt;
    return prefixes[static_cast<std::size_t>(cookingType - 1)] + std::to_string(scene);
}

void IconManager::nextIcon() {
    ++_moveNum;
    // With seven icons the first two calls leave 6 and 5 and scroll; the third leaves 4 and lights
    // plate index 1.
    if (_totalIconNum - _moveNum > 4) {
        scroll();
        return;
    }
    ++_currPlat;
    if (_currPlat < static_cast<int>(_platArr.size())) lightPlate(_currPlat);
}

void IconManager::nextScene() {
    ++_currScene;
    _currPlat = 0;
    _moveNum = 0;
    makeStrip();
    lightPlate(0);
}

void IconManager::destroy() {
    if (isDestroyed()) return;
    rt::cancelAllTweens();
    removeStrip();
    _contaier.reset();
    rt::EventDispatcher::destroy();
}

void IconManager::makeStrip() {
    removeStrip();
    const auto name = stripName(MyGamesettings::CookingType, _currScene);
    if (!name || !_contaier) return;
    _currIcons = Attach::getSprite(*name);
    _currIcons->setX(0);
    _contaier->addChild(_currIcons);
    _totalIconNum = _currIcons->numChildren();
}

void IconManager::removeStrip() {
    _totalIconNum = 0;
    if (!_currIcons) return;
    // Its scroll, if one still runs, goes with it.
    rt::cancelTweens(_currIcons);
    _currIcons->destroy();
    _currIcons.reset();
}

void IconManager::lightPlate(int index) {
    _currPlat = index;
    for (const auto& plate : _platArr)
        if (plate) plate->stopAt(1);
    if (index >= 0 && index < static_cast<int>(_platArr.size()) && _platArr[static_cast<std::size_t>(index)])
        _platArr[static_cast<std::size_t>(index)]->stopAt(2);
}

void IconManager::scroll() {
    if (!_currIcons) return;
    // A scroll still running ends at once where it would have ended.
    rt::cancelTweens(_currIcons);
    // The relative tween needs an exact start, or a scroll cut short would leave the icons between
    // plates: on move 3 the strip is put at -154 and ends at -231.
    _currIcons->setX(-_moveDis * (_moveNum - 1));
    rt::Tweens::instance().to(_currIcons, SCROLL_SECONDS, {{"x", -_moveDis}},
                              {.ease = rt::Ease::QuadInOut, .relative = true});
}

}  // namespace mirel
