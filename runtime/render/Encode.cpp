#include "runtime/render/Encode.h"

#include <cairo.h>
#include <fcntl.h>
#include <jpeglib.h>
#include <libdeflate.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#endif

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>

#include "runtime/core/Error.h"
#include "runtime/render/Pixels.h"

namespace rt {

namespace {

// Pixels as 0xAARRGGBB words, `stride` words a row, straight or premultiplied.
struct ArgbRows {
    const std::uint32_t* pixels;
    int width, height;
    std::size_t stride;
    bool premultiplied;
    bool alpha;  // false: every pixel is taken as opaque
};

// `count` pixels as 8-bit RGB, one by one; returns the AND of the pixels (its
// top byte is 0xFF when every one is opaque).
std::uint32_t rgbPixels(const std::uint32_t* from, int count, std::uint8_t* to) {
    std::uint32_t all = 0xFFFFFFFF;
    for (int x = 0; x < count; ++x, to += 3) {
        const std::uint32_t p = from[x];
        all &= p;
        to[0] = static_cast<std::uint8_t>(p >> 16);
        to[1] = static_cast<std::uint8_t>(p >> 8);
        to[2] = static_cast<std::uint8_t>(p);
    }
    return all;
}

#if defined(__x86_64__) || defined(__i386__)
// A row as rgbPixels makes it, sixteen pixels at a time with SSSE3's byte
// shuffle (several times faster); the last few pixels one by one.
__attribute__((target("ssse3"))) std::uint32_t rgbRowShuffled(const std::uint32_t* from, int width, std::uint8_t* to) {
    const __m128i order = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    __m128i all = _mm_set1_epi32(-1);
    int x = 0;
    for (; x + 16 <= width; x += 16, to += 48) {
        __m128i p[4];
        for (int i = 0; i < 4; ++i) {
            p[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x + 4 * i));
            all = _mm_and_si128(all, p[i]);
        }
        // Each store writes 16 bytes of which 12 are pixels; the last one's
        // 4 spare bytes would run past the 48, so it goes through a copy.
        for (int i = 0; i < 3; ++i)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 12 * i), _mm_shuffle_epi8(p[i], order));
        alignas(16) std::uint8_t last[16];
        _mm_store_si128(reinterpret_cast<__m128i*>(last), _mm_shuffle_epi8(p[3], order));
        std::memcpy(to + 36, last, 12);
    }
    alignas(16) std::uint32_t words[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(words), all);
    return words[0] & words[1] & words[2] & words[3] & rgbPixels(from + x, width - x, to);
}
#endif

// One row as 8-bit RGB; returns whether every pixel is opaque.
bool rgbRow(const std::uint32_t* from, int width, std::uint8_t* to) {
#if defined(__x86_64__) || defined(__i386__)
    static const bool shuffles = __builtin_cpu_supports("ssse3");
    if (shuffles) return (rgbRowShuffled(from, width, to) >> 24) == 0xFF;
#endif
    return (rgbPixels(from, width, to) >> 24) == 0xFF;
}

// One row as straight 8-bit RGBA.
void rgbaRow(const std::uint32_t* from, int width, bool premultiplied, std::uint8_t* to) {
    for (int x = 0; x < width; ++x, to += 4) {
        const std::uint32_t p = premultiplied ? detail::unpremultiply(from[x]) : from[x];
        to[0] = static_cast<std::uint8_t>(p >> 16);
        to[1] = static_cast<std::uint8_t>(p >> 8);
        to[2] = static_cast<std::uint8_t>(p);
        to[3] = static_cast<std::uint8_t>(p >> 24);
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
        rgbRow(data.row(static_cast<int>(info.next_scanline)), data.width(), row);
        JSAMPROW rows[1] = {row};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

// A buffer left uninitialised: every byte is written before it is read.
struct Bytes {
    std::unique_ptr<std::uint8_t[]> data;
    std::size_t size = 0;
    explicit Bytes(std::size_t n) : data(std::make_unique_for_overwrite<std::uint8_t[]>(n)), size(n) {}
};

// The image data of the file: each row its filter byte (0, none: the art's flat
// colours pack better unfiltered than with any filter) and its pixels, as RGB
// when every pixel is opaque, else as RGBA. Sets `alpha` to whether it holds alpha.
Bytes filteredRows(const ArgbRows& in, bool& alpha) {
    const auto width = static_cast<std::size_t>(in.width), height = static_cast<std::size_t>(in.height);
    // RGB first; the first see-through pixel starts it again as RGBA.
    {
        Bytes rgb(height * (1 + 3 * width));
        std::uint8_t* to = rgb.data.get();
        bool opaque = true;
        for (std::size_t y = 0; y < height && opaque; ++y, to += 1 + 3 * width) {
            to[0] = 0;
            opaque = rgbRow(in.pixels + y * in.stride, in.width, to + 1) || !in.alpha;
        }
        alpha = !opaque;
        if (opaque) return rgb;
    }
    Bytes rgba(height * (1 + 4 * width));
    std::uint8_t* to = rgba.data.get();
    for (std::size_t y = 0; y < height; ++y, to += 1 + 4 * width) {
        to[0] = 0;
        rgbaRow(in.pixels + y * in.stride, in.width, in.premultiplied, to + 1);
    }
    return rgba;
}

void putBigEndian(std::uint8_t* to, std::uint32_t value) {
    to[0] = static_cast<std::uint8_t>(value >> 24);
    to[1] = static_cast<std::uint8_t>(value >> 16);
    to[2] = static_cast<std::uint8_t>(value >> 8);
    to[3] = static_cast<std::uint8_t>(value);
}

// Appends a chunk: its length, type, data and the CRC of type and data.
void appendChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::uint8_t* data, std::size_t size) {
    const std::size_t at = out.size();
    out.resize(at + 12 + size);
    std::uint8_t* chunk = out.data() + at;
    putBigEndian(chunk, static_cast<std::uint32_t>(size));
    std::memcpy(chunk + 4, type, 4);
    if (size) std::memcpy(chunk + 8, data, size);
    putBigEndian(chunk + 8 + size, libdeflate_crc32(0, chunk + 4, 4 + size));
}

struct CompressorFree {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

// zlib data of `raw` at libdeflate's fastest level: about twice as fast as
// zlib's fastest, and a little smaller.
Bytes deflated(const Bytes& raw) {
    constexpr int kLevel = 1;
    const std::unique_ptr<libdeflate_compressor, CompressorFree> compressor(libdeflate_alloc_compressor(kLevel));
    if (!compressor) throw Error("cannot encode PNG: out of memory");
    Bytes data(libdeflate_zlib_compress_bound(compressor.get(), raw.size));
    data.size = libdeflate_zlib_compress(compressor.get(), raw.data.get(), raw.size, data.data.get(), data.size);
    if (data.size == 0) throw Error("cannot encode PNG: the compressed data does not fit");
    return data;
}

std::vector<std::uint8_t> pngOf(const ArgbRows& in) {
    bool alpha = false;
    const Bytes data = deflated(filteredRows(in, alpha));

    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // A chunk holds less than 2^31 bytes: the data is split over as many IDAT chunks as it needs.
    constexpr std::size_t kMostInChunk = std::size_t{1} << 30;
    std::vector<std::uint8_t> out;
    out.reserve(sizeof kSignature + 25 + data.size + 12 * (data.size / kMostInChunk + 1) + 12);
    out.assign(std::begin(kSignature), std::end(kSignature));
    std::uint8_t header[13];
    putBigEndian(header, static_cast<std::uint32_t>(in.width));
    putBigEndian(header + 4, static_cast<std::uint32_t>(in.height));
    header[8] = 8;                // bits a sample
    header[9] = alpha ? 6 : 2;    // colour type: RGBA or RGB
    header[10] = header[11] = 0;  // deflate; adaptive filtering
    header[12] = 0;               // not interlaced
    appendChunk(out, "IHDR", header, sizeof header);
    for (std::size_t at = 0; at < data.size; at += kMostInChunk)
        appendChunk(out, "IDAT", data.data.get() + at, std::min(kMostInChunk, data.size - at));
    appendChunk(out, "IEND", nullptr, 0);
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
    // Written over what the file held, then cut to its length: emptying the
    // file first makes ext4 start writing it out to disk at its close, which
    // costs a shot about 0.3 ms when the same file is written again and again.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    int fault = file < 0 ? errno : 0;
    for (std::size_t at = 0; !fault && at < bytes.size();) {
        const ssize_t written = ::write(file, bytes.data() + at, bytes.size() - at);
        if (written > 0) at += static_cast<std::size_t>(written);
        else if (written == 0 || errno != EINTR) fault = written == 0 ? EIO : errno;
    }
    struct stat status {};
    // Only a plain file has a length to cut (not a pipe or a device).
    if (!fault && ::fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
        ::ftruncate(file, static_cast<off_t>(bytes.size())) != 0)
        fault = errno;
    if (file >= 0 && ::close(file) != 0 && !fault) fault = errno;
    if (fault) throw Error("cannot write the frame to \"" + path + "\": " + std::strerror(fault));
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
