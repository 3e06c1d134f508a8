/*
 * Runs plays on the virtual clock beside the mixer. The SoundChannel constructor turns start,
 * length and loop count into clock units; start() claims a mixer slot, books a single delay for
 * the end of all plays and logs the play. A play then ends through complete(), when the delay
 * fires, or through stop(), and both use detach() to freeze the elapsed time and give the slot
 * back. slot_ decides whether the channel counts as playing.
 */
#include "runtime/audio/Sound.h"

#include <algorithm>
#include <cmath>

#include "runtime/audio/LazyPcm.h"
#include "runtime/audio/Mixer.h"
#include "runtime/core/Error.h"

namespace rt {

namespace {
// Where an endless loop count ends: some 47 000 years of virtual time, far
// enough to never come and small enough to convert to ms and back exactly.
constexpr Units kFarFuture = Units{1} << 52;

double finiteOrZero(double value) { return std::isfinite(value) && value > 0 ? value : 0; }
}  // namespace

std::size_t SoundData::samplesFor(double ms) {
    if (!std::isfinite(ms) || ms <= 0) return 0;
    // 10 ms gives 441 samples.
    return static_cast<std::size_t>(std::llround(ms * kSampleRate / 1000.0));
}

// ---- Sound ----

Sound::Sound(std::shared_ptr<const SoundData> data) : data_(std::move(data)) {
    if (!data_) throw ArgumentError("a sound needs its data");
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, double volume) {
    auto channel = make<SoundChannel>(data_, startMs, loops, volume);
    if (!channel->start()) return nullptr;
    return channel;
}

void Sound::prepare() const {
    if (data_->lazy) SoundRenderer::instance().add(data_->lazy);
}

// ---- SoundChannel ----

SoundChannel::SoundChannel(std::shared_ptr<const SoundData> data, double startMs, int loops, double volume)
    : data_(std::move(data)),
      loops_(loops),
      plays_(loops > 1 ? static_cast<std::uint32_t>(loops) : 1U),
      volume_(finiteOrZero(volume)) {
    if (!data_) throw ArgumentError("a sound channel needs its data");
    const Units length = msToUnits(finiteOrZero(data_->lengthMs));
    // The start is capped at the length, so playUnits_ cannot go negative. A 1000 ms sound from
    // 300 with 3 loops has 700 ms plays and lasts 2100 ms.
    startUnits_ = std::min(length, msToUnits(finiteOrZero(startMs)));
    playUnits_ = length - startUnits_;
    // The plays are counted, not laid end to end: the end is booked once, and a
    // count too large for the clock saturates instead of overflowing.
    totalUnits_ = playUnits_ == 0 ? 0 : plays_ > kFarFuture / playUnits_ ? kFarFuture : Units{plays_} * playUnits_;
}

bool SoundChannel::start() {
    // serial_ stays set after the play ends, so a channel starts at most once.
    if (playing() || isDestroyed() || serial_ != 0) return false;
    auto& mixer = Mixer::instance();
    const std::size_t first = std::min(data_->sampleCount(), SoundData::samplesFor(unitsToMs(startUnits_)));
    const int slot =
        mixer.claim(self<SoundChannel>(), first, playUnits_ == 0 ? 0U : plays_, static_cast<float>(volume_));
    if (slot < 0) return false;
    slot_ = slot;
    startedAt_ = Clock::instance().now();
    serial_ = mixer.nextPlay();
    completion_ = rt::delay(this, unitsToMs(totalUnits_), [this] { complete(); });
    mixer.record(SoundLogRecord::Kind::Play, *this, unitsToMs(startUnits_));
    return true;
}

void SoundChannel::complete() {
    // Releasing the slot may drop the last other reference, and the event still has to be
    // dispatched from this object.
    auto hold = self<SoundChannel>();
    // Cleared before detach(), which reads zero as a play that ended by itself and lets the device
    // finish the tail.
    completion_ = 0;
    detach(totalUnits_);
    dispatchEvent(Event(events::SOUND_COMPLETE));
}

void SoundChannel::detach(Units elapsedNow) {
    if (slot_ < 0) return;
    const bool ended = completion_ == 0;  // complete() clears it first; a stop does not
    frozenElapsed_ = std::clamp<Units>(elapsedNow, 0, totalUnits_);
    if (completion_ != 0) cancelDelay(completion_);
    completion_ = 0;
    const int slot = slot_;
    slot_ = -1;
    Mixer::instance().release(slot, ended);
}

void SoundChannel::stop() {
    if (!playing()) return;
    // The mixer's hold may be the last one.
    auto hold = std::dynamic_pointer_cast<SoundChannel>(weak_from_this().lock());
    // elapsed() is read while slot_ is still set; afterwards position() works from the frozen
    // value.
    detach(elapsed());
    Mixer::instance().record(SoundLogRecord::Kind::Stop, *this, position());
}

Units SoundChannel::elapsed() const {
    if (!playing()) return frozenElapsed_;
    return std::clamp<Units>(Clock::instance().now() - startedAt_, 0, totalUnits_);
}

double SoundChannel::position() const {
    if (playUnits_ == 0) return unitsToMs(startUnits_);
    const Units e = elapsed();
    // With 700 ms plays from 300, 900 ms elapsed reads 500. At the very end the remainder would be
    // 0 and read as the start, so the full play is used instead.
    const Units inPlay = e >= totalUnits_ ? playUnits_ : e % playUnits_;
    return unitsToMs(startUnits_ + inPlay);
}

void SoundChannel::setVolume(double volume) {
    volume = finiteOrZero(volume);
    const bool changed = volume != volume_;
    volume_ = volume;
    if (!playing() || !changed) return;
    auto& mixer = Mixer::instance();
    mixer.setVoiceVolume(slot_, static_cast<float>(volume_));
    mixer.record(SoundLogRecord::Kind::Volume, *this, position());
}

void SoundChannel::destroy() {
    if (isDestroyed()) return;
    stop();
    EventDispatcher::destroy();
}

}  // namespace rt
