#include "runtime/render/Encode.h"

#include <cairo.h>
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/core/Error.h"
#include "runtime/render/Pixels.h"

namespace rt {

namespace {

cairo_status_t appendBytes(void* closure, const unsigned char* bytes, unsigned int length) {
    try {
        auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
        out->insert(out->end(), bytes, bytes + length);
        return CAIRO_STATUS_SUCCESS;
    } catch (...) {
        return CAIRO_STATUS_WRITE_ERROR;
    }
}

// libjpeg reports errors by calling error_exit, which must not return: it jumps
// back to compress(), which holds no C++ objects that need unwinding.
struct JpegFailure {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void onJpegError(j_common_ptr info) {
    auto* failure = reinterpret_cast<JpegFailure*>(info->err);
    (*info->err->format_message)(info, failure->message);
    std::longjmp(failure->jump, 1);
}

bool compress(const BitmapData& data, int quality, JSAMPLE* row, unsigned char** buffer, unsigned long* size,
              JpegFailure& failure) {
    jpeg_compress_struct info;
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = onJpegError;
    failure.message[0] = '\0';
    if (setjmp(failure.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = static_cast<JDIMENSION>(data.width());
    info.image_height = static_cast<JDIMENSION>(data.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        const std::uint32_t* in = data.row(static_cast<int>(info.next_scanline));
        for (int x = 0; x < data.width(); ++x) {
            row[3 * x] = static_cast<JSAMPLE>((in[x] >> 16) & 0xFF);
            row[3 * x + 1] = static_cast<JSAMPLE>((in[x] >> 8) & 0xFF);
            row[3 * x + 2] = static_cast<JSAMPLE>(in[x] & 0xFF);
        }
        JSAMPROW rows[1] = {row};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const BitmapData& data) {
    if (data.isEmpty()) throw Error("cannot encode an empty bitmap as PNG");
    cairo_surface_t* surface = detail::surfaceFromBitmap(data);
    std::vector<std::uint8_t> out;
    cairo_status_t status = cairo_surface_status(surface);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png_stream(surface, appendBytes, &out);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw Error(std::string("cannot encode PNG: ") + cairo_status_to_string(status));
    return out;
}

std::vector<std::uint8_t> encodeJpeg(const BitmapData& data, int quality) {
    if (data.isEmpty()) throw Error("cannot encode an empty bitmap as JPEG");
    std::vector<JSAMPLE> row(static_cast<std::size_t>(data.width()) * 3);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    JpegFailure failure;
    const bool ok = compress(data, std::clamp(quality, 1, 100), row.data(), &buffer, &size, failure);
    std::vector<std::uint8_t> out;
    if (ok) out.assign(buffer, buffer + size);
    std::free(buffer);
    if (!ok) throw Error(std::string("cannot encode JPEG: ") + failure.message);
    return out;
}

}  // namespace rt
