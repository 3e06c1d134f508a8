/*
 * Keeps two separate states: soundArr for the effects and the curMusic_ fields for the one music.
 * An effect enters the list in playSound and leaves it through onSoundComplete or stopEntry. Music
 * sounds through startMusicChannel, and onMusicComplete counts its repeats. Fades move the music
 * channel's volume in timer steps; a music asked for while another sounds waits in fadeInLabel
 * until endFadeOut starts it. The current name is stored even with music off, so that switching it
 * on has something to play.
 */
#include "game/utils/SoundsManager.h"

#include <algorithm>

#include "game/Trace.h"
#include "game/devutils/Attach.h"
#include "runtime/core/Error.h"

namespace mirel {

namespace {
// instance() returns a reference to this very pointer, so a reference kept across resetInstance
// reads null until the next instance() call fills it again.
std::shared_ptr<SoundsManager>& holder() {
    static std::shared_ptr<SoundsManager> instance;
    return instance;
}
}  // namespace

const std::shared_ptr<SoundsManager>& SoundsManager::instance() {
    auto& h = holder();
    if (!h) h = rt::make<SoundsManager>();
    return h;
}

void SoundsManager::resetInstance() {
    auto& h = holder();
    if (h) h->destroy();
    h.reset();
}

void SoundsManager::destroy() {
    stopAllSound();
    dropMusicChannel();
    stopFadeIn();
    stopFadeOut();
    rt::Object::destroy();
}

std::shared_ptr<rt::Sound> SoundsManager::createSound(const std::string& s) const {
    try {
        return Attach::getSound(s);
    } catch (const rt::Error&) {
        // A missing name must not throw out of a click handler: it stays silent.
        Trace("||error||", "no sound in the library named", s);
        return nullptr;
    }
}

// --- Effects ---

void SoundsManager::playSound(const std::string& s, double v, int loops) {
    if (!enabled) return;
    auto sound = createSound(s);
    if (!sound) return;
    auto channel = sound->play(0, loops, v);
    if (!channel) return;  // every mixer channel busy: nothing sounds, nothing is listed
    channel->addEventListener(rt::events::SOUND_COMPLETE, this, &SoundsManager::onSoundComplete);
    soundArr.push_back({s, std::move(sound), std::move(channel)});
}

void SoundsManager::onSoundComplete(rt::Event& event) {
    // Found by channel, not by label, since the same effect may be listed several times.
    auto it = std::find_if(soundArr.begin(), soundArr.end(),
                           [&](const SoundEntry& e) { return e.soundChannel.get() == event.target(); });
    if (it == soundArr.end()) return;
    it->soundChannel->removeEventListener(rt::events::SOUND_COMPLETE, this, &SoundsManager::onSoundComplete);
    soundArr.erase(it);
}

void SoundsManager::stopEntry(std::size_t index) {
    // The copy keeps the channel alive past the erase. With the entry already unlisted, a
    // completion event raised by stop() would find nothing to erase in onSoundComplete.
    SoundEntry entry = soundArr[index];
    soundArr.erase(soundArr.begin() + static_cast<std::ptrdiff_t>(index));
    entry.soundChannel->stop();
    entry.soundChannel->removeEventListener(rt::events::SOUND_COMPLETE, this, &SoundsManager::onSoundComplete);
}

void SoundsManager::stopSound(const std::string& s) {
    for (std::size_t i = 0; i < soundArr.size(); ++i) {
        if (soundArr[i].label == s) {
            stopEntry(i);
            return;
        }
    }
}

void SoundsManager::stopAllSound() {
    while (!soundArr.empty()) stopEntry(0);
}

void SoundsManager::overNewSound(const std::string& s, double v, int loops) {
    if (!enabled) return;
    const bool listed =
        std::any_of(soundArr.begin(), soundArr.end(), [&](const SoundEntry& e) { return e.label == s; });
    if (!listed) playSound(s, v, loops);
}

void SoundsManager::overOldSound(const std::string& s, double v, int loops) {
    if (!enabled) return;
    stopSound(s);
    playSound(s, v, loops);
}

void SoundsManager::Enabled(bool value) {
    enabled = value;
    if (!value) stopAllSound();
}

// Effects started later take the volume passed to playSound, not this value.
void SoundsManager::ValueSound(double value) {
    valueSound = value;
    for (auto& entry : soundArr) entry.soundChannel->setVolume(value);
}

// --- Music ---

void SoundsManager::startMusicChannel(double startMs, double volume) {
    dropMusicChannel();
    if (!curMusic_so) return;
    // Each play is a single pass; onMusicComplete opens a new channel for the next one.
    curMusic_sc = curMusic_so->play(startMs, 0, volume);
    // No channel: the music counts as not sounding, and its name stays current.
    if (curMusic_sc) curMusic_sc->addEventListener(rt::events::SOUND_COMPLETE, this, &SoundsManager::onMusicComplete);
}

void SoundsManager::dropMusicChannel() {
    if (!curMusic_sc) return;
    // The member is emptied and the listener taken off before stop(), so stopping cannot be taken
    // for a completed play and start a repeat.
    auto channel = std::move(curMusic_sc);
    curMusic_sc.reset();
    channel->removeEventListener(rt::events::SOUND_COMPLETE, this, &SoundsManager::onMusicComplete);
    channel->stop();
}

void SoundsManager::playMusic(const std::string& s, double v, int t) {
    curMusic_st = s;
    curMusic_rp = t;
    if (!musicEnabled) return;
    dropMusicChannel();
    curMusic_so = createSound(s);
    startMusicChannel(0, v);
}

void SoundsManager::prepareMusic(const std::string& s) const {
    try {
        Attach::getSound(s)->prepare();
    } catch (const rt::Error&) {
        // Nothing to prepare: the play, if it comes, says the name is missing.
    }
}

void SoundsManager::onMusicComplete(rt::Event& event) {
    if (!curMusic_sc || curMusic_sc.get() != event.target()) return;
    dropMusicChannel();
    // With t = 2 the first completion leaves 1 and plays again; the second leaves 0 and the music
    // falls silent, its name still current.
    --curMusic_rp;
    if (curMusic_rp > 0) startMusicChannel(0, valueMusic);
}

void SoundsManager::stopMusic() {
    if (!curMusic_sc) return;
    dropMusicChannel();
    curMusic_st.reset();
    curMusic_so.reset();
}

void SoundsManager::pauseMusic() {
    // A second pause finds no channel and so keeps the position stored by the first.
    if (!curMusic_sc) return;
    pausePos = curMusic_sc->position();
    pauseMusic_st = curMusic_st;
    dropMusicChannel();
}

void SoundsManager::restartMusic() {
    // The stored position serves only the music that was paused, and only once: it is set back to
    // NaN, so another restart begins from 0.
    if (pauseMusic_st && pauseMusic_st == curMusic_st && !std::isnan(pausePos) && curMusic_so) {
        const double from = pausePos;
        pausePos = std::numeric_limits<double>::quiet_NaN();
        startMusicChannel(from, valueMusic);  // the repeats then go on from 0
        return;
    }
    if (curMusic_st) playMusic(*curMusic_st, valueMusic, FOREVER);
}

void SoundsManager::MusicEnable(bool value) {
    musicEnabled = value;
    if (!curMusic_st) return;
    if (value) restartMusic();
    else pauseMusic();
}

void SoundsManager::overNewMusic(const std::string& s, double v) {
    // An empty curMusic_st differs from every name, so the music also starts when none is current.
    if (musicEnabled && curMusic_st != s) playMusic(s, v);
}

std::optional<std::string> SoundsManager::currentMusic_sc() const {
    if (!curMusic_sc) return std::nullopt;
    return curMusic_st;
}

void SoundsManager::ValueMusic(double value) {
    valueMusic = value;
    if (curMusic_sc) curMusic_sc->setVolume(value);
}

// --- Fades ---

double SoundsManager::fadeInterval() const { return fadeTimes / (valueMusic / VALUE_FADE); }

void SoundsManager::fadeOutMusic() {
    if (!curMusic_sc || fadeOutTimer) return;
    stopFadeIn();
    // At volume 0 there is nothing to fade (and the step interval would be endless).
    if (valueMusic <= 0 || curMusic_sc->volume() <= 0) {
        endFadeOut();
        return;
    }
    // The fade time is spread over the volume steps: at valueMusic 0.5 and fadeTimes 300 there are
    // 0.5 / 0.02 = 25 steps, each 300 / 25 = 12 ms.
    fadeOutTimer = rt::make<rt::Timer>(fadeInterval());
    fadeOutTimer->addEventListener(rt::events::TIMER, this, &SoundsManager::onFadeOutTimer);
    fadeOutTimer->start();
}

void SoundsManager::onFadeOutTimer(rt::Event&) {
    // Stays 0 when the channel is already gone, so the fade still ends and a waiting music still
    // gets its start.
    double volume = 0;
    if (curMusic_sc) {
        volume = curMusic_sc->volume() - VALUE_FADE;
        curMusic_sc->setVolume(std::max(volume, 0.0));
    }
    if (volume <= 0) endFadeOut();
}

void SoundsManager::endFadeOut() {
    stopFadeOut();
    const int playsToCome = curMusic_rp;
    stopMusic();
    if (!fadeInLabel) return;
    // stopMusic has just cleared the name of a sounding music, so it is taken again from
    // fadeInLabel.
    curMusic_st = *fadeInLabel;
    curMusic_rp = playsToCome;
    fadeInLabel.reset();
    if (!musicEnabled) return;  // switched off meanwhile: only the name stays current
    curMusic_so = createSound(*curMusic_st);
    startMusicChannel(0, 0);
    startFadeIn();
}

void SoundsManager::fadeInMusic(const std::string& s, int t) {
    curMusic_st = s;
    curMusic_rp = t;
    if (!musicEnabled) return;
    if (curMusic_sc) {
        // If a fade-out is already running, fadeOutMusic returns at once and only the label
        // changes: the name asked for last is the one that starts.
        fadeInLabel = s;
        fadeOutMusic();
        return;
    }
    curMusic_so = createSound(s);
    // Starting at 0.3 shortens the fade: up to valueMusic 1 it takes about 35 steps instead of 50.
    // A valueMusic below 0.3 is reached at the first tick.
    startMusicChannel(0, 0.3);
    startFadeIn();
}

void SoundsManager::startFadeIn() {
    if (fadeInTimer) return;
    // Each fade stops the other before it starts, so two timers never pull the volume in opposite
    // directions.
    stopFadeOut();
    if (!curMusic_sc) return;
    if (valueMusic <= 0) {  // already at its volume: the fade ends at once
        curMusic_sc->setVolume(valueMusic);
        return;
    }
    fadeInTimer = rt::make<rt::Timer>(fadeInterval());
    fadeInTimer->addEventListener(rt::events::TIMER, this, &SoundsManager::onFadeInTimer);
    fadeInTimer->start();
}

void SoundsManager::onFadeInTimer(rt::Event&) {
    // A pause or stop leaves this timer running; its next tick ends it here.
    if (!curMusic_sc) {
        stopFadeIn();
        return;
    }
    const double volume = curMusic_sc->volume() + VALUE_FADE;
    // The target is read at every tick and the last step is cut to it, so the volume does not
    // overshoot.
    if (volume >= valueMusic) {
        curMusic_sc->setVolume(valueMusic);
        stopFadeIn();
    } else {
        curMusic_sc->setVolume(volume);
    }
}

void SoundsManager::stopFadeIn() {
    if (!fadeInTimer) return;
    auto timer = std::move(fadeInTimer);
    fadeInTimer.reset();
    timer->destroy();
}

// This can run inside the timer's own tick, through endFadeOut, so a local holds the timer until
// destroy returns.
void SoundsManager::stopFadeOut() {
    if (!fadeOutTimer) return;
    auto timer = std::move(fadeOutTimer);
    fadeOutTimer.reset();
    timer->destroy();
}

}  // namespace mirel
