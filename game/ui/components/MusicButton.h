#pragma once
// The main menu's music toggle: frame 1 music on, 2 music off. Its first frame
// comes from the profile's saved choice, so it shows that choice even while the
// start still holds the music off until the player's first mouse move.
// "sound_otherTouch" on pointer over and on a click; a click flips the music
// switch, saves the new state in the profile, then shows it.
#include <memory>

#include "game/ui/components/SettingToggle.h"

namespace mirel {

class MusicButton : public SettingToggle {
public:
    explicit MusicButton(std::shared_ptr<rt::Clip> mc) : SettingToggle(std::move(mc)) {}

    // The player's choice of music: the profile's (the switch itself when
    // there is no profile), which holds while the start keeps the music off.
    [[nodiscard]] static bool chosenOn();

protected:
    // The profile's choice at set-up (the switch itself when there is no profile).
    [[nodiscard]] int frameForState() const override;
    void onOverHandler(rt::MouseEvent& event) override;
    void onClickHandler(rt::MouseEvent& event) override;
};

}  // namespace mirel
