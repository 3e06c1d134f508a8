#include "runtime/window/AudioOutput.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "runtime/audio/LazyPcm.h"
#include "runtime/audio/Mixer.h"
#include "runtime/core/Log.h"

namespace rt {

AudioOutput::AudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log(std::string("no audio device, playing silently: ") + SDL_GetError());
        return;
    }
    subsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = Mixer::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = Mixer::kOutputChannels;
    want.samples = kBufferFrames;
    want.callback = &AudioOutput::fill;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to the device's own format when it differs.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        log(std::string("no audio device, playing silently: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
        return;
    }
    Mixer::instance().setSilent(false);
    SoundRenderer::instance().start();  // the sounds' PCM, off the main thread
    SDL_PauseAudioDevice(device_, 0);
}

AudioOutput::~AudioOutput() { close(); }

void AudioOutput::close() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);  // waits for a callback under way
        device_ = 0;
        Mixer::instance().setSilent(true);
    }
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
    }
}

void AudioOutput::fill(void*, Uint8* stream, int bytes) {
    constexpr std::size_t frameBytes = sizeof(float) * Mixer::kOutputChannels;
    const auto frames = static_cast<std::size_t>(bytes) / frameBytes;
    float buffer[kBufferFrames * Mixer::kOutputChannels];
    // Mixed a buffer at a time into aligned floats, then copied out.
    for (std::size_t done = 0; done < frames;) {
        const std::size_t n = std::min<std::size_t>(frames - done, kBufferFrames);
        Mixer::instance().mix(buffer, n);
        std::memcpy(stream + done * frameBytes, buffer, n * frameBytes);
        done += n;
    }
}

}  // namespace rt
