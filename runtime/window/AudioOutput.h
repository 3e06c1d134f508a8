#pragma once
// The sound device of the window host: the default SDL audio device at 44100
// Hz, stereo float, filled from the mixer on SDL's audio thread.
//
// Without a device (none there, or SDL cannot open one) the host goes on with
// the silent mixer, which keeps the same timing: this is written to the
// developer log once, when opening fails.
#include <SDL.h>

namespace rt {

class AudioOutput {
public:
    static constexpr int kBufferFrames = 1024;  // about 23 ms a callback

    // Opens the device and starts it; the mixer leaves silent mode.
    AudioOutput();
    // Closes the device when still open.
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    [[nodiscard]] bool isOpen() const { return device_ != 0; }
    // Stops and closes the device; the mixer goes back to silent mode. Harmless
    // when closed.
    void close();

private:
    static void fill(void* userData, Uint8* stream, int bytes);

    SDL_AudioDeviceID device_ = 0;
    bool subsystem_ = false;  // SDL's audio subsystem was started here
};

}  // namespace rt
