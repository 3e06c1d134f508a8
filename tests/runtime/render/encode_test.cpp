#include <gtest/gtest.h>

#include <cairo.h>
#include <jpeglib.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "runtime/core/Error.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "tests/runtime/render/Support.h"
#include "tests/support/TempDir.h"

namespace rt {
namespace {

struct Reader {
    const std::vector<std::uint8_t>& bytes;
    std::size_t at = 0;
};
cairo_status_t readBytes(void* closure, unsigned char* out, unsigned int length) {
    auto* r = static_cast<Reader*>(closure);
    if (r->at + length > r->bytes.size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, r->bytes.data() + r->at, length);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
}

// Rows of a surface compared byte for byte.
bool sameImage(cairo_surface_t* a, cairo_surface_t* b) {
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    if (w != cairo_image_surface_get_width(b) || h != cairo_image_surface_get_height(b)) return false;
    for (int y = 0; y < h; ++y) {
        const unsigned char* ra = cairo_image_surface_get_data(a) + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(a);
        const unsigned char* rb = cairo_image_surface_get_data(b) + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(b);
        if (std::memcmp(ra, rb, static_cast<std::size_t>(w) * 4) != 0) return false;
    }
    return true;
}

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
    ASSERT_EQ(cairo_surface_status(back), CAIRO_STATUS_SUCCESS);
    EXPECT_TRUE(sameImage(back, renderer.surface()));
    cairo_surface_destroy(back);

    // The same pixels through encodePng of the frame's BitmapData.
    const auto png = encodePng(renderer.frame());
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    Reader reader{png};
    cairo_surface_t* decoded = cairo_image_surface_create_from_png_stream(readBytes, &reader);
    ASSERT_EQ(cairo_surface_status(decoded), CAIRO_STATUS_SUCCESS);
    EXPECT_TRUE(sameImage(decoded, renderer.surface()));
    cairo_surface_destroy(decoded);
}

TEST(Encoding, WritingWhereNoFileCanBeMadeThrowsAnErrorNamingThePath) {
    const test_support::TempDir dir("render");
    Renderer renderer;
    renderer.render(*sampleStage());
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
Decoded decodeJpeg(const std::vector<std::uint8_t>& bytes) {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    Decoded out;
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    out.components = info.output_components;
    out.rgb.resize(static_cast<std::size_t>(out.width) * out.height * out.components);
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
    for (int quality : {1, 50, 100, 0, 500}) {
        const auto jpeg = encodeJpeg(*picture, quality);
        ASSERT_GT(jpeg.size(), 4u);
        EXPECT_EQ(jpeg[0], 0xFF);
        EXPECT_EQ(jpeg[1], 0xD8);
        const Decoded d = decodeJpeg(jpeg);
        EXPECT_EQ(d.width, 64);
        EXPECT_EQ(d.height, 48);
        ASSERT_EQ(d.components, 3);
        if (quality >= 50) {
            const std::size_t centre = (24 * 64 + 32) * 3;
            EXPECT_GT(d.rgb[centre], 230) << quality;
            EXPECT_LT(d.rgb[centre + 1], 30) << quality;
        }
    }
}

TEST(Encoding, AnEmptyBitmapCannotBeEncoded) {
    const auto empty = make<BitmapData>(0, 0);
    EXPECT_THROW((void)encodePng(*empty), Error);
    EXPECT_THROW((void)encodeJpeg(*empty, 80), Error);
}

}  // namespace
}  // namespace rt
