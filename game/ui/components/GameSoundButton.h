#pragma once
// The sound-effects toggle of the game screens (cooking, cooking complete, the
// naughty win): frame 1 effects on, 2 effects on with the pointer over it,
// 4 effects off with or without the pointer (frame 3 is never shown).
// "sound_menuTouch" when the pointer comes over it; a click plays
// "sound_menuPress", flips the effects switch, shows 2 or 4 and saves the new
// state in the profile at once. It reads the same switch as the main menu's
// SoundButton.
#include <memory>

#include "game/ui/components/SettingToggle.h"

namespace mirel {

class GameSoundButton : public SettingToggle {
public:
    explicit GameSoundButton(std::shared_ptr<rt::Clip> mc) : SettingToggle(std::move(mc)) {}

protected:
    [[nodiscard]] int frameForState() const override;
    [[nodiscard]] bool listensForOut() const override { return true; }
    void onOverHandler(rt::MouseEvent& event) override;
    void onClickHandler(rt::MouseEvent& event) override;
    void onOutHandler(rt::MouseEvent& event) override;

private:
    // The frame while the pointer is over it.
    [[nodiscard]] static int overFrame();
};

}  // namespace mirel
