/*
 * The first frame follows the saved choice through chosenOn(), while a click flips the live switch
 * in SoundsManager and copies the result to the profile and the frame, so all three agree after a
 * click.
 */
#include "game/ui/components/MusicButton.h"

#include "game/data/Data.h"
#include "game/ui/components/PlaySounds.h"
#include "game/utils/SoundsManager.h"

namespace mirel {

bool MusicButton::chosenOn() {
    return Data::userProfile ? Data::userProfile->musicEnable : SoundsManager::instance()->MusicEnable();
}

int MusicButton::frameForState() const { return chosenOn() ? 1 : 2; }

void MusicButton::onOverHandler(rt::MouseEvent&) { PlaySounds::instance()->playSound(PlaySounds::SOUND_OTHER_TOUCH); }

void MusicButton::onClickHandler(rt::MouseEvent&) {
    PlaySounds::instance()->playSound(PlaySounds::SOUND_OTHER_TOUCH);
    const auto& sounds = SoundsManager::instance();
    // Read from the switch, not from chosenOn(): with a saved "on" still held silent, this click
    // starts the music and frame 1 stays.
    const bool on = !sounds->MusicEnable();
    sounds->MusicEnable(on);
    if (Data::userProfile) Data::userProfile->musicEnable = on;
    Data::saveUserProfile();
    showFrame(on ? 1 : 2);
}

}  // namespace mirel
