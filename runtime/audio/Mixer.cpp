/*
 * Mixes the playing sounds into an interleaved float buffer, or in silent mode produces silence
 * and logs sound events instead. claim pairs a channel with a voice in the same slot, mix advances
 * the voices, and release frees the channel while its voice may play on to the end of the current
 * pass. Voices are shared under mutex_; the channel table and the log are touched without it.
 * Claim order decides which sounds wait when an earlier one is not rendered yet.
 */
#include "runtime/audio/Mixer.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <utility>

#include "runtime/audio/LazyPcm.h"
#include "runtime/audio/Sound.h"
#include "runtime/core/Clock.h"

namespace rt {

namespace {
// 2 decimals at most, trailing zeros dropped: 0, 0.5, 33.33.
std::string number(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string s(text);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    // A small negative such as -0.001 prints as "-0.00" and is trimmed to "-0", so the sign is
    // dropped here.
    return s == "-0" ? "0" : s;
}
}  // namespace

std::string SoundLogRecord::toString() const {
    std::string head = "tick " + std::to_string(tick) + " ";
    const std::string who = sound + " #" + std::to_string(play);
    switch (kind) {
        case Kind::Play:
            return head + "play " + who + " from " + number(ms) + " loops " + std::to_string(loops) + " volume " +
                   number(volume);
        case Kind::Stop: return head + "stop " + who + " at " + number(ms);
        case Kind::Volume: return head + "volume " + who + " " + number(volume);
    }
    return head;
}

Mixer& Mixer::instance() {
    static Mixer mixer;
    return mixer;
}

// Leaving silent mode hurries the sounds of voices that still lack PCM, since claim does not hurry
// them while silent. They are sorted by claim order because slots are reused and slot order says
// nothing about which play came first.
void Mixer::setSilent(bool silent) {
    silent_.store(silent);
    if (silent) return;
    std::vector<std::shared_ptr<LazyPcm>> waiting;
    {
        std::lock_guard lock(mutex_);
        std::vector<const Voice*> byOrder;
        for (const Voice& voice : voices_)
            if (voice.data && voice.data->lazy && !voice.pcm) byOrder.push_back(&voice);
        std::sort(byOrder.begin(), byOrder.end(), [](const Voice* a, const Voice* b) { return a->order < b->order; });
        for (const Voice* voice : byOrder) waiting.push_back(voice->data->lazy);
    }
    // Runs after mutex_ is released, so the renderer's own lock is never taken while the mixer's
    // is held.
    auto& renderer = SoundRenderer::instance();
    for (const auto& pcm : waiting) renderer.hurry(pcm);
}

void Mixer::mix(float* out, std::size_t frames) {
    std::fill(out, out + frames * kOutputChannels, 0.0F);
    if (frames == 0 || silent_.load()) return;
    std::lock_guard lock(mutex_);
    // A play still waiting for its PCM holds back every play asked for after it.
    std::uint64_t heldFrom = std::numeric_limits<std::uint64_t>::max();
    // This pass finishes before any mixing because heldFrom must be the lowest order among all
    // waiting voices; it stays at the maximum when none waits.
    for (Voice& voice : voices_) {
        if (!voice.data || voice.playsLeft == 0 || voice.pcm) continue;
        voice.pcm = voice.data->pcm();
        if (!voice.pcm) heldFrom = std::min(heldFrom, voice.order);
    }
    for (Voice& voice : voices_) {
        // With plays 5, 6 and 7 where only 6 lacks PCM, heldFrom is 6: 5 sounds, 6 waits, and 7
        // waits too unless it had already started.
        const bool held = !voice.pcm || (!voice.started && voice.order > heldFrom);
        if (!voice.data || voice.playsLeft == 0 || held) {
            // A voice that is not sounding takes its new volume at once, so it later starts at
            // that level without a ramp.
            voice.heard = voice.volume;
            continue;
        }
        voice.started = true;
        const std::vector<float>& pcm = *voice.pcm;
        // Volume changes are ramped over the buffer so that fades do not click.
        const float step = (voice.volume - voice.heard) / static_cast<float>(frames);
        // Going from 0 to 1 over 4 frames gives gains of 0.25, 0.5, 0.75 and 1, as the step is
        // added before each sample.
        float gain = voice.heard;
        for (std::size_t i = 0; i < frames; ++i) {
            if (voice.cursor >= pcm.size()) {
                // The pass that just ended is counted off first: with 2 plays left the cursor
                // rewinds once, and at the next end the voice stops.
                if (--voice.playsLeft == 0) break;
                voice.cursor = voice.first;  // first < size whenever plays are left
            }
            gain += step;
            const float sample = pcm[voice.cursor++] * gain;
            // The source is mono, so the same sample goes to both output channels.
            out[2 * i] += sample;
            out[2 * i + 1] += sample;
        }
        voice.heard = voice.volume;
    }
    // Voices are summed without scaling, so two at 0.7 reach 1.4 and are cut to 1.
    for (std::size_t i = 0; i < frames * kOutputChannels; ++i) out[i] = std::clamp(out[i], -1.0F, 1.0F);
}

int Mixer::busyChannels() const {
    return static_cast<int>(
        std::count_if(channels_.begin(), channels_.end(), [](const auto& c) { return c != nullptr; }));
}

std::vector<SoundLogRecord> Mixer::takeNewSoundLog() {
    // Copies only the records added since the last take; they stay in the log until
    // forgetTakenSoundLog erases them.
    std::vector<SoundLogRecord> fresh(log_.begin() + static_cast<std::ptrdiff_t>(logTaken_), log_.end());
    logTaken_ = log_.size();
    return fresh;
}

void Mixer::forgetTakenSoundLog() {
    log_.erase(log_.begin(), log_.begin() + static_cast<std::ptrdiff_t>(logTaken_));
    // The taken records are gone from the front, so the next untaken one is now at index 0.
    logTaken_ = 0;
}

void Mixer::reset() {
    // The table is emptied before any detach, so the loop walks its own copy and the slots already
    // read as free.
    auto playing = std::exchange(channels_, {});
    for (auto& channel : playing)
        if (channel) channel->detach(channel->elapsed());
    std::array<std::shared_ptr<const SoundData>, kChannels> freed;  // let go of outside the lock
    {
        std::lock_guard lock(mutex_);
        for (int i = 0; i < kChannels; ++i) {
            freed[static_cast<std::size_t>(i)] = std::move(voices_[static_cast<std::size_t>(i)].data);
            voices_[static_cast<std::size_t>(i)] = Voice{};
        }
    }
    // Cleared after the detaches, so a record added during them goes too.
    log_.clear();
    logTaken_ = 0;
    plays_ = 0;
    silent_.store(true);
}

// Returns the slot taken, or -1 when every slot holds a channel. A voice without a channel does
// not block its slot.
int Mixer::claim(const std::shared_ptr<SoundChannel>& channel, std::size_t firstSample, std::uint32_t plays,
                 float volume) {
    auto free = channels_.end();
    {
        // A free slot whose voice has played out, else one still playing a tail.
        std::lock_guard lock(mutex_);
        for (auto it = channels_.begin(); it != channels_.end(); ++it) {
            if (*it) continue;
            if (free == channels_.end()) free = it;
            const Voice& voice = voices_[static_cast<std::size_t>(it - channels_.begin())];
            // If slot 0 is free but playing a tail and slot 3 is free and idle, 3 wins; without an
            // idle slot the first free one is taken and its tail is cut off.
            if (!voice.data || voice.playsLeft == 0) {
                free = it;
                break;
            }
        }
    }
    if (free == channels_.end()) return -1;
    const auto slot = static_cast<std::size_t>(free - channels_.begin());
    *free = channel;
    Voice voice;
    voice.data = channel->data_;
    voice.first = firstSample;
    voice.cursor = firstSample;
    voice.pcm = voice.data->pcm();
    // A start at or past the end gets no plays, which keeps the rewind in mix inside the samples.
    voice.playsLeft = firstSample < voice.data->sampleCount() ? plays : 0;
    voice.volume = voice.heard = volume;
    std::shared_ptr<const SoundData> previous;
    {
        std::lock_guard lock(mutex_);
        voice.order = ++claims_;
        // Keeps the replaced sound alive until after the unlock, so a last reference is not freed
        // while mix waits for the lock.
        previous = std::exchange(voices_[slot].data, nullptr);
        voices_[slot] = std::move(voice);
    }
    const auto& data = channel->data_;
    // In silent mode this is left to setSilent, which hurries whatever still waits when sound is
    // switched on.
    if (data->lazy && !data->pcm() && !silent()) SoundRenderer::instance().hurry(data->lazy);
    return static_cast<int>(slot);
}

void Mixer::release(int slot, bool letTailPlay) {
    if (slot < 0 || slot >= kChannels) return;
    const auto index = static_cast<std::size_t>(slot);
    std::shared_ptr<const SoundData> freed;  // let go of outside the lock
    {
        std::lock_guard lock(mutex_);
        Voice& voice = voices_[index];
        // A tail is kept only when not silent, since a silent mix never advances voices and the
        // tail would never end.
        if (letTailPlay && !silent() && voice.data && voice.playsLeft > 0) {
            voice.playsLeft = 1;  // the rest of the current play, no further loop
        } else {
            freed = std::move(voice.data);
            voice = Voice{};
        }
    }
    // The caller holds the channel while it lets go of its mixer channel.
    channels_[index].reset();
}

void Mixer::setVoiceVolume(int slot, float volume) {
    if (slot < 0 || slot >= kChannels) return;
    std::lock_guard lock(mutex_);
    // Only sets the target; the next mix ramps a sounding voice towards it.
    voices_[static_cast<std::size_t>(slot)].volume = volume;
}

void Mixer::record(SoundLogRecord::Kind kind, const SoundChannel& channel, double ms) {
    // Events are logged in silent mode only, so the log does not grow while sound is on.
    if (!silent()) return;
    SoundLogRecord record;
    record.tick = Clock::instance().ticks();
    record.kind = kind;
    record.sound = channel.soundName();
    record.play = channel.serial_;
    record.ms = ms;
    record.loops = channel.loops_;
    record.volume = channel.volume_;
    log_.push_back(std::move(record));
}

}  // namespace rt
