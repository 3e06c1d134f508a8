/*
 * Keeps a pair of sound names; destroy() empties both, which blanks them for every button sharing
 * the pair.
 */
#include "game/ui/components/ButtonData.h"

namespace mirel {

ButtonData::ButtonData(std::string pressSoundName, std::string touchSoundName)
    : pressSoundName_(std::move(pressSoundName)), touchSoundName_(std::move(touchSoundName)) {}

void ButtonData::destroy() {
    pressSoundName_.clear();
    touchSoundName_.clear();
    rt::Object::destroy();
}

}  // namespace mirel
