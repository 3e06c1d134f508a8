#pragma once
// The main menu's picture-quality toggle: frame 1 high, 2 medium, 3 low.
// It shows the stage's present quality (in any case; a quality it does not know
// shows frame 1). "sound_otherTouch" when the pointer comes over it; a click
// plays "sound_otherPress", moves one frame on (3 back to 1), sets the stage
// quality of that frame and saves the quality in the profile at once, in the
// form the stage then reports it ("MEDIUM").
//
// The stage is the main class's; before the main class exists, the stage the
// clip stands on.
#include <memory>
#include <string>

#include "game/ui/components/SettingToggle.h"
#include "runtime/display/Stage.h"

namespace mirel {

class QualityButton : public SettingToggle {
public:
    explicit QualityButton(std::shared_ptr<rt::Clip> mc) : SettingToggle(std::move(mc)) {}

    // The frame of a quality name, compared without regard to case: "high" 1,
    // "medium" 2, "low" 3, anything else 1.
    [[nodiscard]] static int frameOfQuality(const std::string& quality);

protected:
    [[nodiscard]] int frameForState() const override;
    void onOverHandler(rt::MouseEvent& event) override;
    void onClickHandler(rt::MouseEvent& event) override;

private:
    [[nodiscard]] std::shared_ptr<rt::Stage> gameStage() const;
};

}  // namespace mirel
