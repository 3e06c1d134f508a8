/*
 * Keeps three things in step on a click: the clip's frame, the stage's quality and the profile's
 * saved quality. The first frame is worked out from the stage, not from the profile. Frame numbers
 * and quality names are linked by position in kQualities, used in both directions.
 */
#include "game/ui/components/QualityButton.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "game/Main.h"
#include "game/data/Data.h"
#include "game/ui/components/PlaySounds.h"

namespace mirel {

namespace {

// By frame: 1 high, 2 medium, 3 low.
constexpr std::array<const char*, 3> kQualities{"high", "medium", "low"};

std::string lowerCase(std::string s) {
    // The character goes in as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

int QualityButton::frameOfQuality(const std::string& quality) {
    const std::string lower = lowerCase(quality);
    for (std::size_t i = 0; i < kQualities.size(); ++i)
        if (lower == kQualities[i]) return static_cast<int>(i) + 1;
    return 1;
}

std::shared_ptr<rt::Stage> QualityButton::gameStage() const {
    if (const auto main = Main::instance())
        if (auto stage = main->stage()) return stage;
    return _mc && _mc->stage() ? _mc->stage()->self<rt::Stage>() : nullptr;
}

int QualityButton::frameForState() const {
    const auto stage = gameStage();
    return stage ? frameOfQuality(stage->quality()) : 1;
}

void QualityButton::onOverHandler(rt::MouseEvent&) { PlaySounds::instance()->playSound(PlaySounds::SOUND_OTHER_TOUCH); }

void QualityButton::onClickHandler(rt::MouseEvent&) {
    PlaySounds::instance()->playSound(PlaySounds::SOUND_OTHER_PRESS);
    // Wraps at the clip's own frame count: with three frames, 2 goes to 3 and 3 goes to 1.
    const int frame = _mc->currentFrame() >= _mc->totalFrames() ? 1 : _mc->currentFrame() + 1;
    showFrame(frame);
    const auto stage = gameStage();
    // With no stage the picture has already moved on, but nothing is set or saved.
    if (!stage) return;
    // The clamp keeps the index within 0 to 2 even if the clip has more frames; a frame 4 would
    // set "low".
    stage->setQuality(kQualities[static_cast<std::size_t>(std::clamp(frame, 1, 3) - 1)]);
    if (Data::userProfile) Data::userProfile->quality = stage->quality();
    Data::saveUserProfile();
}

}  // namespace mirel
