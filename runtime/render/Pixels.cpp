/*
 * Copies pixels row by row between bitmaps and cairo image surfaces, converting alpha on the way,
 * except that opaque bitmaps need no conversion.
 */
#include "runtime/render/Pixels.h"

#include <cstring>

namespace rt::detail {

void uploadPixels(const BitmapData& data, cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    unsigned char* base = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const bool opaque = !data.transparent();
    for (int y = 0; y < data.height(); ++y) {
        // The stride counts bytes and may exceed the row's pixels, so the offset is added before
        // the cast.
        auto* out = reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * stride);
        const std::uint32_t* in = data.row(y);
        if (opaque) {
            std::memcpy(out, in, static_cast<std::size_t>(data.width()) * sizeof(std::uint32_t));
            continue;
        }
        // Half-transparent red 0x80FF0000 becomes 0x80800000: (255 * 128 + 127) / 255 = 128.
        for (int x = 0; x < data.width(); ++x) out[x] = premultiply(in[x]);
    }
    // cairo does not notice direct writes to its memory, so it has to be told.
    cairo_surface_mark_dirty(surface);
}

cairo_surface_t* surfaceFromBitmap(const BitmapData& data) {
    cairo_surface_t* surface = cairo_image_surface_create(formatFor(data), data.width(), data.height());
    // On failure the surface is returned unfilled in its error state, so callers check its status.
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) uploadPixels(data, surface);
    return surface;
}

void downloadPixels(cairo_surface_t* surface, BitmapData& data) {
    cairo_surface_flush(surface);
    const unsigned char* base = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const bool opaque = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
    for (int y = 0; y < data.height(); ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * stride);
        std::uint32_t* out = data.mutableRow(y);
        // RGB24 leaves the top byte undefined, hence the forced alpha. Faint colours do not
        // survive the round trip: red 100 at alpha 1 is stored as 0 and reads back as 0.
        for (int x = 0; x < data.width(); ++x) out[x] = opaque ? (in[x] | 0xFF000000u) : unpremultiply(in[x]);
    }
}

}  // namespace rt::detail
