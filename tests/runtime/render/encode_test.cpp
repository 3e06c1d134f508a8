/*
 * Checks the PNG and JPEG encoders by decoding their output with cairo, libpng or libjpeg and
 * comparing pixels with the source. The inputs are rendered frames, hand-filled bitmaps and cairo
 * surfaces, whose pixels are premultiplied while PNG stores straight alpha; much of the checking
 * is about that conversion and about when the alpha channel may be left out. Further tests cover
 * writing frames to files, over existing ones and to impossible paths, and bitmaps without pixels.
 */
#include <gtest/gtest.h>

#include <cairo.h>
#include <jpeglib.h>
#include <png.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "runtime/core/Error.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Encode.h"
#include "runtime/render/Pixels.h"
#include "runtime/render/Renderer.h"
#include "tests/runtime/render/PixelChecks.h"
#include "tests/support/TempDir.h"

namespace rt {
namespace {

// Read position for readBytes. It refers to the bytes without copying them, so the vector must
// outlive the reader.
struct Reader {
    const std::vector<std::uint8_t>& bytes;
    std::size_t at = 0;
};
cairo_status_t readBytes(void* closure, unsigned char* out, unsigned int length) {
    auto* r = static_cast<Reader*>(closure);
    // Cairo's read callback has to deliver the full length or fail; there is no way to report a
    // short read, so running past the end is an error and nothing is copied.
    if (r->at + length > r->bytes.size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, r->bytes.data() + r->at, length);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
}

// Rows of a surface compared byte for byte.
bool sameImage(cairo_surface_t* a, cairo_surface_t* b) {
    // Flushing finishes pending drawing, so that the pixel memory read below is up to date.
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    if (w != cairo_image_surface_get_width(b) || h != cairo_image_surface_get_height(b)) return false;
    for (int y = 0; y < h; ++y) {
        const unsigned char* ra =
            cairo_image_surface_get_data(a) + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(a);
        const unsigned char* rb =
            cairo_image_surface_get_data(b) + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(b);
        // Compares just the width * 4 bytes that hold pixels. The two strides may differ, and
        // padding at the end of a row has no defined content. Both surfaces must therefore use
        // four bytes per pixel.
        if (std::memcmp(ra, rb, static_cast<std::size_t>(w) * 4) != 0) return false;
    }
    return true;
}

// The turned square gives slanted edges and the faded rectangle overlaps it at 0.6 alpha, so the
// frame holds mixed colours as well as flat ones.
std::shared_ptr<Stage> sampleStage() {
    auto stage = make<Stage>();
    auto square = stage->addChild(test::rectSprite(-40, -40, 80, 80, 0xE0A030));
    square->setPosition(200, 200);
    square->setRotation(20);
    auto faded = stage->addChild(test::rectSprite(150, 150, 100, 60, 0x3060C0));
    faded->setAlpha(0.6);
    return stage;
}

TEST(Encoding, AFrameWrittenAsPngReadsBackAsTheSameImage) {
    const test_support::TempDir dir("render");
    Renderer renderer;
    renderer.render(*sampleStage());
    const std::string path = (dir.path() / "frame.png").string();
    renderer.writePng(path);
    cairo_surface_t* back = cairo_image_surface_create_from_png(path.c_str());
    // On failure cairo returns a surface in an error state, not null, so the status must be
    // checked before the pixels are used.
    ASSERT_EQ(cairo_surface_status(back), CAIRO_STATUS_SUCCESS);
    EXPECT_TRUE(sameImage(back, renderer.surface()));
    cairo_surface_destroy(back);

    // The same pixels through encodePng of the frame's BitmapData.
    const auto png = encodePng(renderer.frame());
    ASSERT_GT(png.size(), 8u);
    // The PNG signature is eight bytes long, with the letters PNG from index 1.
    EXPECT_EQ(png[1], 'P');
    Reader reader{png};
    cairo_surface_t* decoded = cairo_image_surface_create_from_png_stream(readBytes, &reader);
    ASSERT_EQ(cairo_surface_status(decoded), CAIRO_STATUS_SUCCESS);
    EXPECT_TRUE(sameImage(decoded, renderer.surface()));
    cairo_surface_destroy(decoded);
}

// A PNG read back by libpng as straight RGBA, and whether the file itself had alpha.
struct DecodedPng {
    int width = 0, height = 0;
    bool alpha = false;
    std::vector<std::uint8_t> rgba;
};
// On failure the width and height stay 0, so a caller that asserts the size stops there before
// indexing into rgba.
DecodedPng decodePng(const std::vector<std::uint8_t>& bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    DecodedPng out;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return out;
    // Must be read before the next line replaces the file's own format with the one wanted for
    // output. PNG_IMAGE_SIZE also depends on that format, so the buffer is sized after it is set.
    out.alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) return out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    return out;
}

TEST(Encoding, PngKeepsEveryStraightAlphaPixelAndDropsAlphaOnlyWhenAllIsOpaque) {
    // Alpha is (7x + y) mod 256 and wraps: at (36,4) it is 256, thus 0, under a colour that is not
    // black. The other channels stay below 256 (at most 180, 220 and 63), so they need no mask.
    auto picture = make<BitmapData>(37, 21, true, 0);
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 37; ++x)
            picture->setPixel(x, y,
                              (static_cast<std::uint32_t>(x * 7 + y) & 0xFF) << 24 |
                                  static_cast<std::uint32_t>(x * 5) << 16 | static_cast<std::uint32_t>(y * 11) << 8 |
                                  static_cast<std::uint32_t>(x ^ y));
    const DecodedPng d = decodePng(encodePng(*picture));
    ASSERT_EQ(d.width, 37);
    ASSERT_EQ(d.height, 21);
    EXPECT_TRUE(d.alpha);
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 37; ++x) {
            // The expected value is what the bitmap returns, not what was set, so a change made by
            // setPixel does not count against the encoder.
            const std::uint32_t p = picture->pixel(x, y);
            const std::uint8_t* q = &d.rgba[(static_cast<std::size_t>(y) * 37 + x) * 4];
            const std::uint32_t back =
                std::uint32_t{q[3]} << 24 | std::uint32_t{q[0]} << 16 | std::uint32_t{q[1]} << 8 | q[2];
            ASSERT_EQ(back, p) << x << "," << y;
        }

    // An opaque bitmap, and a transparent one whose every pixel is opaque, as RGB.
    for (const bool transparent : {false, true}) {
        // Red 0x20 and blue 0xC0 differ, so swapped channels would be noticed. The white pixel at
        // (3,4) is checked through its green byte, at (4 * 16 + 3) * 4 + 1 = 269.
        auto opaque = make<BitmapData>(16, 9, transparent, 0xFF2080C0);
        opaque->setPixel(3, 4, 0xFFFFFFFF);
        const DecodedPng o = decodePng(encodePng(*opaque));
        ASSERT_EQ(o.width, 16) << transparent;
        EXPECT_FALSE(o.alpha) << transparent;
        EXPECT_EQ(o.rgba[0], 0x20);
        EXPECT_EQ(o.rgba[2], 0xC0);
        EXPECT_EQ(o.rgba[(4 * 16 + 3) * 4 + 1], 0xFF);
    }
}

TEST(Encoding, AFrameWithSeeThroughPixelsIsWrittenWithStraightAlpha) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 2);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgba(cr, 1, 0.5, 0, 0.5);
    cairo_paint(cr);
    cairo_destroy(cr);
    const DecodedPng d = decodePng(encodePng(surface));
    // Cairo keeps an ARGB32 pixel as one native-endian 32-bit word, so it is read as a word, not
    // as bytes. The value is copied out before the surface is destroyed.
    const std::uint32_t premultiplied =
        reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface))[0];
    cairo_surface_destroy(surface);
    ASSERT_EQ(d.width, 4);
    ASSERT_TRUE(d.alpha);
    const std::uint32_t straight = detail::unpremultiply(premultiplied);
    EXPECT_EQ(d.rgba[0], (straight >> 16) & 0xFF);
    EXPECT_EQ(d.rgba[1], (straight >> 8) & 0xFF);
    EXPECT_EQ(d.rgba[3], straight >> 24);
    // Independent of unpremultiply: green 0.5 at alpha 0.5 is stored as about 64 and must come
    // back as about 128. Writing the premultiplied value would fail here.
    EXPECT_NEAR(d.rgba[1], 128, 2);
}

// cairo's own PNG writer, read back the same way: the reference for a surface.
DecodedPng decodedByCairosWriter(cairo_surface_t* surface) {
    std::vector<std::uint8_t> bytes;
    cairo_surface_write_to_png_stream(
        surface,
        [](void* closure, const unsigned char* data, unsigned int length) {
            auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
            // Cairo hands over the file in several pieces, so each is appended.
            out->insert(out->end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes);
    return decodePng(bytes);
}

// A surface of `width` x `height` premultiplied pixels: every alpha from 0 to
// 255 and colours that change from pixel to pixel, or all opaque; one pixel
// may be made see-through on its own.
cairo_surface_t* patternSurface(int width, int height, bool seeThrough, int clearX = -1, int clearY = -1) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    auto* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t a = seeThrough ? static_cast<std::uint32_t>(x * 7 + y * 13) & 0xFF : 0xFF;
            const std::uint32_t straight = a << 24 | static_cast<std::uint32_t>(x * 5 + y) % 256 << 16 |
                                           static_cast<std::uint32_t>(y * 11 + 3) % 256 << 8 |
                                           static_cast<std::uint32_t>(x ^ (y * 3)) % 256;
            std::uint32_t p = straight;
            if (a != 0xFF) {  // premultiplied as cairo rounds it
                // Rounds to the nearest value: 200 at alpha 100 gives 20127 / 255 = 78. A channel
                // of 255 gives exactly a, so no colour exceeds its alpha, as premultiplied pixels
                // require.
                auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
                p = a << 24 | mul((straight >> 16) & 0xFF) << 16 | mul((straight >> 8) & 0xFF) << 8 |
                    mul(straight & 0xFF);
            }
            // Each colour channel is below the alpha of 0x80, so this is a valid premultiplied
            // pixel.
            if (x == clearX && y == clearY) p = 0x80402010;
            std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride + 4 * x, &p, 4);
        }
    // The pixels were written behind cairo's back; it must be told before it uses the surface
    // again.
    cairo_surface_mark_dirty(surface);
    return surface;
}

TEST(Encoding, EveryPixelOfASurfaceReadsBackAsCairosOwnWriterHasIt) {
    struct Case {
        const char* what;
        int width, height;
        bool seeThrough;
        int clearX = -1, clearY = -1;  // a lone see-through pixel in an opaque surface
    };
    // A width of 37 is two runs of sixteen and five over. The lone pixel at x = 36 falls in that
    // rest, the one at x = 17 in the second run, so a search for alpha that skips either part
    // would be noticed.
    const Case cases[] = {
        {"one opaque pixel", 1, 1, false},
        {"one see-through pixel", 1, 1, true},
        {"opaque, narrower than a run of sixteen", 7, 3, false},
        {"opaque, runs of sixteen and a rest", 37, 9, false},
        {"opaque, exact runs of sixteen", 32, 4, false},
        {"every alpha, odd width", 37, 21, true},
        {"every alpha, width of three", 3, 50, true},
        {"see-through only in the very last pixel", 37, 9, false, 36, 8},
        {"see-through only inside a run of sixteen", 37, 9, false, 17, 4},
        {"see-through only in the first pixel", 37, 9, false, 0, 0},
        {"the stage's size, opaque", 660, 480, false},
        {"the stage's size, every alpha", 660, 480, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cairo_surface_t* surface = patternSurface(c.width, c.height, c.seeThrough, c.clearX, c.clearY);
        const DecodedPng ours = decodePng(encodePng(surface));
        const DecodedPng reference = decodedByCairosWriter(surface);
        cairo_surface_destroy(surface);
        ASSERT_EQ(ours.width, c.width);
        ASSERT_EQ(ours.height, c.height);
        // Alpha is expected in the file as soon as one pixel is see-through, even the last.
        EXPECT_EQ(ours.alpha, c.seeThrough || c.clearX >= 0);
        // Equal sizes make it valid to index both buffers with the same i below.
        ASSERT_EQ(ours.rgba.size(), reference.rgba.size());
        for (std::size_t i = 0; i < ours.rgba.size(); ++i)
            ASSERT_EQ(ours.rgba[i], reference.rgba[i])
                << "byte " << i % 4 << " of pixel " << i / 4 % c.width << "," << i / 4 / c.width;
    }
}

TEST(Encoding, AFrameFileHoldsExactlyTheNewFrameWhateverWasThereBefore) {
    const test_support::TempDir dir("render");
    Renderer renderer;
    renderer.render(*sampleStage());
    const std::vector<std::uint8_t> png = encodePng(renderer.surface());
    auto fileBytes = [](const std::filesystem::path& path) {
        std::vector<std::uint8_t> bytes(std::filesystem::file_size(path));
        std::FILE* file = std::fopen(path.c_str(), "rb");
        // An ASSERT would not compile here, as it returns without a value and this lambda returns
        // bytes; hence the check followed by the if.
        EXPECT_NE(file, nullptr);
        if (file) {
            EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), file), bytes.size());
            std::fclose(file);
        }
        return bytes;
    };
    struct Case {
        const char* what;
        std::size_t bytesBefore;  // of a file already there, 0: none
    };
    // The longer file shows whether old bytes remain behind the new frame: the read-back takes the
    // whole file, so a leftover tail would make the comparison fail.
    for (const Case& c : {Case{"a new file", 0}, Case{"a longer file", 3 * png.size()}, Case{"a shorter file", 10}}) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path path = dir.path() / (std::string(c.what) + ".png");
        if (c.bytesBefore) {
            std::FILE* file = std::fopen(path.c_str(), "wb");
            ASSERT_NE(file, nullptr);
            const std::vector<std::uint8_t> old(c.bytesBefore, 0xAB);
            ASSERT_EQ(std::fwrite(old.data(), 1, old.size(), file), old.size());
            std::fclose(file);
        }
        renderer.writePng(path.string());
        EXPECT_TRUE(fileBytes(path) == png);
        renderer.writePng(path.string());  // again, over itself
        EXPECT_TRUE(fileBytes(path) == png);
    }
    // A file that is not a plain file takes the frame as it is.
    EXPECT_NO_THROW(renderer.writePng("/dev/null"));
}

TEST(Encoding, WritingWhereNoFileCanBeMadeThrowsAnErrorNamingThePath) {
    const test_support::TempDir dir("render");
    Renderer renderer;
    renderer.render(*sampleStage());
    // Only the temporary directory exists. The folder below it is not created, so the file cannot
    // be opened.
    const std::string path = (dir.path() / "missing-folder" / "frame.png").string();
    try {
        renderer.writePng(path);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
}

struct Decoded {
    int width = 0, height = 0, components = 0;
    std::vector<std::uint8_t> rgb;
};
// Needs a complete, valid JPEG: libjpeg's standard error handler ends the process on a fatal error
// instead of returning.
Decoded decodeJpeg(const std::vector<std::uint8_t>& bytes) {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    // Set before the decompressor is created, because creating it can already report errors
    // through this handler.
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    Decoded out;
    // The output size and component count are final only after jpeg_start_decompress.
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    out.components = info.output_components;
    out.rgb.resize(static_cast<std::size_t>(out.width) * out.height * out.components);
    // Each read advances output_scanline, which both ends the loop and places the next row. All
    // rows must be read before jpeg_finish_decompress.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.rgb.data() + static_cast<std::size_t>(info.output_scanline) * out.width * out.components;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return out;
}

TEST(Encoding, JpegIsABaselineFileOfTheRightSizeAtEveryQuality) {
    auto picture = make<BitmapData>(64, 48, true, 0x80FF0000);  // alpha is dropped, not blended
    // 0 and 500 lie outside the usual 1 to 100 and must still give a readable file.
    for (int quality : {1, 50, 100, 0, 500}) {
        const auto jpeg = encodeJpeg(*picture, quality);
        ASSERT_GT(jpeg.size(), 4u);
        EXPECT_EQ(jpeg[0], 0xFF);
        EXPECT_EQ(jpeg[1], 0xD8);
        const Decoded d = decodeJpeg(jpeg);
        EXPECT_EQ(d.width, 64);
        EXPECT_EQ(d.height, 48);
        ASSERT_EQ(d.components, 3);
        // Low qualities distort colour too much for these limits. Dropped alpha leaves pure red;
        // blending at half alpha would push green to about 127 on white, or red down to about 128
        // on black, and fail.
        if (quality >= 50) {
            const std::size_t centre = (24 * 64 + 32) * 3;
            EXPECT_GT(d.rgb[centre], 230) << quality;
            EXPECT_LT(d.rgb[centre + 1], 30) << quality;
        }
    }
}

// A bitmap of 0 x 0 can be made, but both encoders must refuse it with an Error instead of
// returning bytes.
TEST(Encoding, AnEmptyBitmapCannotBeEncoded) {
    const auto empty = make<BitmapData>(0, 0);
    EXPECT_THROW((void)encodePng(*empty), Error);
    EXPECT_THROW((void)encodeJpeg(*empty, 80), Error);
}

}  // namespace
}  // namespace rt
