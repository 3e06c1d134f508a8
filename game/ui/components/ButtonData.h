#pragma once
// The sound pair of a named button: both are names of the sound table. One pair
// may be shared by several buttons; a change of a name reaches all of them.
#include <string>

#include "game/IDestroyable.h"
#include "runtime/core/Object.h"

namespace mirel {

class ButtonData : public rt::Object, public IDestroyable {
public:
    ButtonData(std::string pressSoundName, std::string touchSoundName);

    // Played when the button is clicked.
    [[nodiscard]] const std::string& pressSoundName() const { return pressSoundName_; }
    void setPressSoundName(std::string name) { pressSoundName_ = std::move(name); }
    // Played when the pointer comes over the button.
    [[nodiscard]] const std::string& touchSoundName() const { return touchSoundName_; }
    void setTouchSoundName(std::string name) { touchSoundName_ = std::move(name); }

    // Clears both names.
    void destroy() override;

private:
    std::string pressSoundName_;
    std::string touchSoundName_;
};

}  // namespace mirel
