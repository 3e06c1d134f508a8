/*
 * Draws a display tree into a PNG file when the renderer's header is found at build time;
 * otherwise the same class is built with a write() that throws Error.
 */
#include "runtime/host/Frame.h"

#include "runtime/core/Error.h"
#include "runtime/display/Stage.h"

#if __has_include("runtime/render/Renderer.h")
#include "runtime/render/Renderer.h"
#define MARVESTA_HOST_HAS_RENDERER 1
#else
#define MARVESTA_HOST_HAS_RENDERER 0
#endif

namespace rt {

#if MARVESTA_HOST_HAS_RENDERER
struct FrameWriter::Impl {
    // Sized to the stage once and reused by later write() calls.
    Renderer renderer{static_cast<int>(Stage::kWidth), static_cast<int>(Stage::kHeight)};
};
bool FrameWriter::available() { return true; }
FrameWriter::FrameWriter() : impl_(std::make_unique<Impl>()) {}
void FrameWriter::write(const DisplayObject& root, const std::filesystem::path& file) {
    impl_->renderer.render(root);
    impl_->renderer.writePng(file.string());
}
#else
struct FrameWriter::Impl {};
bool FrameWriter::available() { return false; }
FrameWriter::FrameWriter() = default;
void FrameWriter::write(const DisplayObject&, const std::filesystem::path& file) {
    throw Error("cannot draw " + file.string() + ": this build has no renderer");
}
#endif

// Defined here, where Impl is complete in both branches, because unique_ptr needs the full type to
// delete it.
FrameWriter::~FrameWriter() = default;

}  // namespace rt
