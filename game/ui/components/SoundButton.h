#pragma once
// The main menu's sound-effects toggle: frame 1 effects on, 2 effects off.
// "sound_otherTouch" when the pointer comes over it; a click plays
// "sound_otherPress", flips the effects switch, shows the new state and saves
// it in the profile at once.
//
// The click sound is asked for before the switch flips: switching effects on
// makes no sound, and switching them off cuts its own click with every other
// effect.
#include <memory>

#include "game/ui/components/SettingToggle.h"

namespace mirel {

class SoundButton : public SettingToggle {
public:
    explicit SoundButton(std::shared_ptr<rt::Clip> mc) : SettingToggle(std::move(mc)) {}

protected:
    [[nodiscard]] int frameForState() const override;
    void onOverHandler(rt::MouseEvent& event) override;
    void onClickHandler(rt::MouseEvent& event) override;
};

}  // namespace mirel
