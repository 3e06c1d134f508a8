/*
 * Shows one food's stars, locks the naughty button when the profile says so, and turns clicks into
 * EventChooseModeWin answers. The star frame comes from the constructor's level, but the lock
 * depends on the global MyGamesettings::CookingType, so both must describe the same food.
 */
#include "game/ui/components/PlayLevelWin.h"

#include "game/MyGamesettings.h"
#include "game/data/Data.h"
#include "game/events/EventChooseModeWin.h"

namespace mirel {

namespace {
// Tied to the push order in initBtn(): a name inserted before "naughtyBtn" would make init() lock
// another button.
constexpr std::size_t kNaughtyBtn = 1;  // the second name of the list
}  // namespace

PlayLevelWin::PlayLevelWin(std::shared_ptr<rt::Container> root, int level)
    : AbstractPopWin(std::move(root), ART_NAME), _level(level) {}

void PlayLevelWin::init() {
    AbstractPopWin::init();
    _starMc = _mc->childByNameAs<rt::Clip>("starMc");
    // Level 2 shows frame 1 and level 5 shows frame 4.
    if (_starMc) _starMc->stopAt(_level - 1);

    const auto& unlocked = Data::userProfile->unlockNaughtyArr;
    // Foods count from 1 and entries from 0, so food 3 reads entry 2. An entry outside the array
    // makes at() throw.
    if (unlocked.at(static_cast<std::size_t>(MyGamesettings::CookingType - 1)) == 0) {
        if (const auto& naughty = _normalBtnArr.at(kNaughtyBtn)) naughty->lockBtn();
    }
}

void PlayLevelWin::destroy() {
    if (isDestroyed()) return;
    _starMc.reset();
    AbstractPopWin::destroy();
}

void PlayLevelWin::initBtn() {
    AbstractPopWin::initBtn();
    _normalBtnNameArr.push_back("cookBtn");
    _normalBtnNameArr.push_back("naughtyBtn");
    _normalBtnNameArr.push_back("backBtn");
    getAllNormalBtn(_mc);
}

void PlayLevelWin::onPressBtnHandler(rt::MouseEvent& event) {
    const std::string name = clickedName(event);
    std::string type;
    if (name == "cookBtn") type = EventChooseModeWin::COOKING_MODE;
    else if (name == "naughtyBtn") type = EventChooseModeWin::NAUGHTY_MODE;
    else if (name == "backBtn") type = EventChooseModeWin::BACK;
    else return;
    EventChooseModeWin answer(type);
    dispatchEvent(answer);
}

}  // namespace mirel
