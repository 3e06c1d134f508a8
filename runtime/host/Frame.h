#pragma once
// Drawing a headless frame into a PNG file: the one place the host meets the
// renderer. Internal to the host.
#include <filesystem>
#include <memory>

namespace rt {

class DisplayObject;

class FrameWriter {
public:
    // Whether this build has a renderer.
    [[nodiscard]] static bool available();

    FrameWriter();
    ~FrameWriter();
    FrameWriter(const FrameWriter&) = delete;
    FrameWriter& operator=(const FrameWriter&) = delete;

    // Draws `root` (the stage) as it is now and writes the frame; throws
    // rt::Error naming the file when it cannot.
    void write(const DisplayObject& root, const std::filesystem::path& file);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rt
