/*
 * Thin front to SoundsManager, which does the actual playing; this object keeps no sound state.
 * The single instance is built lazily in a holder shared by instance() and resetInstance().
 */
#include "game/ui/components/PlaySounds.h"

#include "game/utils/SoundsManager.h"

namespace mirel {

namespace {
std::shared_ptr<PlaySounds>& holder() {
    static std::shared_ptr<PlaySounds> instance;
    return instance;
}
}  // namespace

const std::shared_ptr<PlaySounds>& PlaySounds::instance() {
    auto& h = holder();
    if (!h) h = rt::make<PlaySounds>();
    return h;
}

// The reference that instance() returns is to the holder itself, so one kept across this call
// reads null until the next instance().
void PlaySounds::resetInstance() { holder().reset(); }

void PlaySounds::playSound(const std::string& soundName, int loops) {
    SoundsManager::instance()->playSound(soundName, 1, loops);
}

void PlaySounds::playMusic(const std::string& musicName) {
    auto& manager = SoundsManager::instance();
    // Without this check, a screen asking for the track already playing would restart it.
    if (manager->currentMusic_sc() == musicName) return;
    manager->playMusic(musicName, 1);
}

void PlaySounds::pauseSound(const std::string& soundName) { SoundsManager::instance()->stopSound(soundName); }

void PlaySounds::pauseMusic() { SoundsManager::instance()->stopMusic(); }

void PlaySounds::stopAllSound() { SoundsManager::instance()->stopAllSound(); }

}  // namespace mirel
