/*
 * Takes its frame from the live switch in SoundsManager, both at set-up and after a click, and
 * copies that switch into the profile before saving. The profile is written here but never read.
 */
#include "game/ui/components/SoundButton.h"

#include "game/data/Data.h"
#include "game/ui/components/PlaySounds.h"
#include "game/utils/SoundsManager.h"

namespace mirel {

int SoundButton::frameForState() const { return SoundsManager::instance()->Enabled() ? 1 : 2; }

void SoundButton::onOverHandler(rt::MouseEvent&) { PlaySounds::instance()->playSound(PlaySounds::SOUND_OTHER_TOUCH); }

void SoundButton::onClickHandler(rt::MouseEvent&) {
    PlaySounds::instance()->playSound(PlaySounds::SOUND_OTHER_PRESS);
    const auto& sounds = SoundsManager::instance();
    sounds->Enabled(!sounds->Enabled());
    // Must follow the flip, because frameForState() reads the switch again.
    showFrame(frameForState());
    if (Data::userProfile) Data::userProfile->soundEnable = sounds->Enabled();
    Data::saveUserProfile();
}

}  // namespace mirel
