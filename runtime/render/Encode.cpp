#include "runtime/render/Encode.h"

#include <cairo.h>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "runtime/core/Error.h"
#include "runtime/render/Pixels.h"

namespace rt {

namespace {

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

// libpng reports errors the same way (longjmp back to writePngRows()).
void onPngError(png_structp png, png_const_charp message) {
    auto* fault = static_cast<std::string*>(png_get_error_ptr(png));
    if (fault) *fault = message ? message : "unknown fault";
    png_longjmp(png, 1);
}
void onPngWarning(png_structp, png_const_charp) {}

void appendPng(png_structp png, png_bytep bytes, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    try {
        out->insert(out->end(), bytes, bytes + length);
    } catch (const std::bad_alloc&) {
        png_error(png, "out of memory");  // no exception may cross libpng
    }
}
void flushPng(png_structp) {}

// Pixels as 0xAARRGGBB words, `stride` words a row, straight or premultiplied.
struct ArgbRows {
    const std::uint32_t* pixels;
    int width, height;
    std::size_t stride;
    bool premultiplied;
    bool alpha;  // false: every pixel is taken as opaque
};

bool allOpaque(const ArgbRows& in) {
    for (int y = 0; y < in.height; ++y) {
        const std::uint32_t* row = in.pixels + static_cast<std::size_t>(y) * in.stride;
        for (int x = 0; x < in.width; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

// One row as 8-bit RGB, or straight RGBA.
void convertRow(const ArgbRows& in, bool alpha, int y, png_bytep to) {
    const std::uint32_t* from = in.pixels + static_cast<std::size_t>(y) * in.stride;
    if (!alpha) {
        for (int x = 0; x < in.width; ++x, to += 3) {
            const std::uint32_t p = from[x];
            to[0] = static_cast<png_byte>(p >> 16);
            to[1] = static_cast<png_byte>(p >> 8);
            to[2] = static_cast<png_byte>(p);
        }
        return;
    }
    for (int x = 0; x < in.width; ++x, to += 4) {
        const std::uint32_t p = in.premultiplied ? detail::unpremultiply(from[x]) : from[x];
        to[0] = static_cast<png_byte>(p >> 16);
        to[1] = static_cast<png_byte>(p >> 8);
        to[2] = static_cast<png_byte>(p);
        to[3] = static_cast<png_byte>(p >> 24);
    }
}

// Compresses the rows one at a time through `row` (room for one converted row).
bool writePngRows(std::vector<std::uint8_t>& out, const ArgbRows& in, bool alpha, png_bytep row, std::string& fault) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &fault, onPngError, onPngWarning);
    if (!png) {
        fault = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, &out, appendPng, flushPng);
    png_set_IHDR(png, info, static_cast<png_uint_32>(in.width), static_cast<png_uint_32>(in.height), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Fast over small: the art's flat colours pack well unfiltered at zlib's
    // fastest level (a frame of the menu comes out smaller than at the
    // default level with every filter tried, in a quarter of the time).
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    for (int y = 0; y < in.height; ++y) {
        convertRow(in, alpha, y, row);
        png_write_row(png, row);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

std::vector<std::uint8_t> pngOf(const ArgbRows& in) {
    const bool alpha = in.alpha && !allOpaque(in);
    std::vector<png_byte> row(static_cast<std::size_t>(in.width) * (alpha ? 4 : 3));
    std::vector<std::uint8_t> out;
    out.reserve(static_cast<std::size_t>(in.width) * static_cast<std::size_t>(in.height) / 2 + 1024);
    std::string fault;
    if (!writePngRows(out, in, alpha, row.data(), fault)) throw Error("cannot encode PNG: " + fault);
    return out;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const BitmapData& data) {
    if (data.isEmpty()) throw Error("cannot encode an empty bitmap as PNG");
    return pngOf(
        {data.row(0), data.width(), data.height(), static_cast<std::size_t>(data.width()), false, data.transparent()});
}

std::vector<std::uint8_t> encodePng(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24))
        throw Error("cannot encode PNG: not a 32-bit image surface");
    if (width <= 0 || height <= 0) throw Error("cannot encode an empty image as PNG");
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) / 4;
    if (format == CAIRO_FORMAT_RGB24) {
        // The byte above the colour is unused: opaque whatever it holds.
        return pngOf({pixels, width, height, stride, false, false});
    }
    return pngOf({pixels, width, height, stride, true, true});
}

void writePngFile(cairo_surface_t* surface, const std::string& path) {
    const std::vector<std::uint8_t> bytes = encodePng(surface);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    bool ok = file != nullptr;
    if (ok) ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (file && std::fclose(file) != 0) ok = false;
    if (!ok) throw Error("cannot write the frame to \"" + path + "\": " + std::strerror(errno));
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
