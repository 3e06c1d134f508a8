/*
 * Maps the effects switch in SoundsManager to button frames and flips it on a click. The frame is
 * worked out from the switch at each pointer event, not remembered, so a change made elsewhere
 * shows at the next one.
 */
#include "game/ui/components/GameSoundButton.h"

#include "game/data/Data.h"
#include "game/ui/components/PlaySounds.h"
#include "game/utils/SoundsManager.h"

namespace mirel {

int GameSoundButton::frameForState() const { return SoundsManager::instance()->Enabled() ? 1 : 4; }

int GameSoundButton::overFrame() { return SoundsManager::instance()->Enabled() ? 2 : 4; }

void GameSoundButton::onOverHandler(rt::MouseEvent&) {
    PlaySounds::instance()->playSound(PlaySounds::SOUND_MENU_TOUCH);
    showFrame(overFrame());
}

void GameSoundButton::onOutHandler(rt::MouseEvent&) { showFrame(frameForState()); }

void GameSoundButton::onClickHandler(rt::MouseEvent&) {
    PlaySounds::instance()->playSound(PlaySounds::SOUND_MENU_PRESS);
    const auto& sounds = SoundsManager::instance();
    sounds->Enabled(!sounds->Enabled());
    showFrame(overFrame());
    // Without a profile the switch still flips, but is not recorded.
    if (Data::userProfile) Data::userProfile->soundEnable = sounds->Enabled();
    Data::saveUserProfile();
}

}  // namespace mirel
