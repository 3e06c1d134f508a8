#pragma once
// Plays the library's sounds by class name: exactly one music channel, whose
// music repeats until another replaces it, and the list of effects playing now,
// so effects can be stopped by name or all together.
//
// A name the library lacks is logged under "||error||" with the name and plays
// nothing (a missing music counts as not sounding; its name stays current).
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/audio/Sound.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Event.h"
#include "runtime/core/Object.h"

namespace mirel {

class SoundsManager : public rt::Object {
public:
    // Plays of a music "until replaced".
    static constexpr int FOREVER = 2147483647;
    // Volume step of one fade tick.
    static constexpr double VALUE_FADE = 0.02;

    // Made on first use; lives to the end of the run.
    [[nodiscard]] static const std::shared_ptr<SoundsManager>& instance();
    // Tests: silences and drops the instance, so the next use makes a fresh one.
    static void resetInstance();

    // --- Effects ---
    // When effects are on: a new sound of class `s`, played from 0 at volume `v`
    // (loops 0 and 1 play once, n plays n times) and listed until it completes.
    void playSound(const std::string& s, double v, int loops = 0);
    // Stops and unlists the oldest listed effect named `s`; the others play on.
    void stopSound(const std::string& s);
    void stopAllSound();
    // playSound unless an effect named `s` is listed.
    void overNewSound(const std::string& s, double v, int loops = 0);
    // Stops the oldest effect named `s`, if any, then playSound.
    void overOldSound(const std::string& s, double v, int loops = 0);
    [[nodiscard]] bool Enabled() const { return enabled; }
    // Off also stops every listed effect; on plays nothing by itself.
    void Enabled(bool value);
    [[nodiscard]] double ValueSound() const { return valueSound; }
    // Also sets the volume of every listed effect.
    void ValueSound(double value);

    // --- Music ---
    // Makes `s` the current music with `t` plays; with music on it starts from 0
    // at once, replacing the music that sounds; with music off only the name and
    // count are stored.
    void playMusic(const std::string& s, double v, int t = FOREVER);
    // Stops the sounding music and forgets it (name and sound).
    void stopMusic();
    // The music `s` may start soon: its sound is made ready ahead.
    void prepareMusic(const std::string& s) const;
    // Remembers the position and name, stops the channel; the name stays current.
    void pauseMusic();
    // Resumes the music paused last where it stopped, or starts the current
    // music from 0.
    void restartMusic();
    [[nodiscard]] bool MusicEnable() const { return musicEnabled; }
    // Off pauses the current music, on resumes or restarts it.
    void MusicEnable(bool value);
    // playMusic when music is on and `s` is not the current name.
    void overNewMusic(const std::string& s, double v);
    // The current music's name while its channel exists.
    [[nodiscard]] std::optional<std::string> currentMusic_sc() const;
    [[nodiscard]] double ValueMusic() const { return valueMusic; }
    // Also sets the sounding channel's volume.
    void ValueMusic(double value);
    [[nodiscard]] int FadeTimes() const { return fadeTimes; }
    void FadeTimes(int ms) { fadeTimes = ms; }
    // Makes `s` current with `t` plays and fades it in (after fading out the
    // music that sounds, if any). Each fade step is one timer firing.
    void fadeInMusic(const std::string& s, int t = FOREVER);
    // Fades the sounding music out, then stops and forgets it.
    void fadeOutMusic();

    // --- Read-only views, for tests and the developer tools ---
    struct SoundEntry {
        std::string label;
        std::shared_ptr<rt::Sound> sound;
        std::shared_ptr<rt::SoundChannel> soundChannel;
    };
    // The effects playing now, oldest first.
    [[nodiscard]] const std::vector<SoundEntry>& playingSounds() const { return soundArr; }
    [[nodiscard]] const std::optional<std::string>& currentMusicName() const { return curMusic_st; }
    [[nodiscard]] const std::shared_ptr<rt::SoundChannel>& musicChannel() const { return curMusic_sc; }
    [[nodiscard]] int musicPlaysToCome() const { return curMusic_rp; }
    [[nodiscard]] bool fading() const { return fadeInTimer || fadeOutTimer; }

    void destroy() override;

private:
    void onSoundComplete(rt::Event& event);
    void onMusicComplete(rt::Event& event);
    void onFadeInTimer(rt::Event& event);
    void onFadeOutTimer(rt::Event& event);

    // A new sound of class `s`, or none (logged) when the library lacks it.
    [[nodiscard]] std::shared_ptr<rt::Sound> createSound(const std::string& s) const;
    void stopEntry(std::size_t index);
    // Plays the current sound from `startMs` once on a new music channel.
    void startMusicChannel(double startMs, double volume);
    void dropMusicChannel();
    // The fade timer's interval: fadeTimes / (valueMusic / VALUE_FADE) ms.
    [[nodiscard]] double fadeInterval() const;
    void startFadeIn();
    void stopFadeIn();
    void stopFadeOut();
    void endFadeOut();

    bool enabled = true;
    std::vector<SoundEntry> soundArr;  // every entry has its channel and a completion listener on it
    double valueSound = 1;

    bool musicEnabled = true;
    std::optional<std::string> curMusic_st;  // also while it does not sound
    std::shared_ptr<rt::Sound> curMusic_so;
    std::shared_ptr<rt::SoundChannel> curMusic_sc;  // the one music channel; none while silent
    int curMusic_rp = 0;                            // plays still to come, this one included
    double valueMusic = 1;
    double pausePos = std::numeric_limits<double>::quiet_NaN();
    std::optional<std::string> pauseMusic_st;

    int fadeTimes = 300;
    std::shared_ptr<rt::Timer> fadeInTimer;
    std::shared_ptr<rt::Timer> fadeOutTimer;
    std::optional<std::string> fadeInLabel;
};

}  // namespace mirel
