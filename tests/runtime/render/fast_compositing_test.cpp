// A frame leaves out the pictures hidden beneath opaque ones, copies the
// opaque ones and redraws only what changed since the last frame; it must be
// the very frame that compositing every picture in turn makes. The opaque
// part found of a picture is opaque in every pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "runtime/assets/SvgDrawing.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/render/PictureMaker.h"
#include "runtime/render/Renderer.h"

namespace rt {
namespace {

std::shared_ptr<SvgDrawing> drawingOf(const std::string& id, const std::string& elements) {
    return SvgDrawing::fromSnippet(id, elements);
}

TEST(OpaquePart, IsOpaqueInEveryPixelAndCoversTheSolidMiddle) {
    struct Case {
        const char* what;
        std::string elements;
        int leastArea;  // of the solid middle a search must find
    };
    const Case cases[] = {
        {"a solid block", "<rect x='0' y='0' width='120' height='90' fill='#c08040'/>", 118 * 88},
        {"a see-through block", "<rect x='0' y='0' width='120' height='90' fill='#c08040' fill-opacity='0.5'/>", 0},
        {"a disc", "<circle cx='60' cy='60' r='60' fill='#3050c0'/>", 80 * 80},
        {"a ring round a hole",
         "<rect x='0' y='0' width='120' height='120' fill='#208020'/><rect x='30' y='30' width='60' height='60' "
         "fill='#208020' fill-opacity='0.2'/>",
         118 * 28},
        {"a shape soft at its bottom",
         "<defs><linearGradient id='g' x1='0' y1='0' x2='0' y2='1'><stop offset='0.5' stop-color='#f00'/>"
         "<stop offset='1' stop-color='#f00' stop-opacity='0'/></linearGradient></defs>"
         "<rect x='0' y='0' width='100' height='100' fill='url(#g)'/>",
         98 * 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto svg = drawingOf(c.what, c.elements);
        const auto picture = detail::renderPicture(*svg, Matrix{}, CAIRO_ANTIALIAS_BEST);
        ASSERT_TRUE(picture);
        const detail::PixelRect r = detail::opaqueRectOf(picture->surface);
        const unsigned char* data = cairo_image_surface_get_data(picture->surface);
        const int stride = cairo_image_surface_get_stride(picture->surface);
        int notOpaque = 0;
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x)
                notOpaque += reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] >> 24 == 0xFF ? 0 : 1;
        EXPECT_EQ(notOpaque, 0);
        const int area = r.isEmpty() ? 0 : (r.x1 - r.x0) * (r.y1 - r.y0);
        EXPECT_GE(area, c.leastArea);
        if (c.leastArea == 0) {
            EXPECT_TRUE(r.isEmpty());
        }
        cairo_surface_destroy(picture->surface);
    }
}

// A stage-sized opaque backdrop over the white, a piece hidden beneath it, and
// above it pieces that overlap: see-through, opaque, half faded, mirrored,
// clipped by a container whose clip lies on whole pixels and by one whose clip
// does not, a filled and stroked shape, a glowing piece and a text field.
// Each frame moves some of them; each must equal the plain frame.
TEST(FastCompositing, EveryFrameEqualsCompositingEveryPictureInTurn) {
    auto stage = make<Stage>();
    Renderer renderer;
    const auto hidden =
        stage->addChild(make<Shape>(drawingOf("hidden", "<circle cx='40' cy='40' r='40' fill='#f00'/>")));
    const auto backdrop =
        stage->addChild(make<Shape>(drawingOf("backdrop", "<rect x='0' y='0' width='662' height='482' fill='#fde'/>")));
    backdrop->setX(-1);
    backdrop->setY(-1);
    const auto block = make<Shape>(drawingOf("block", "<rect x='0' y='0' width='150' height='100' fill='#48c'/>"));
    const auto glass =
        make<Shape>(drawingOf("glass", "<rect x='0' y='0' width='120' height='120' fill='#8c4' fill-opacity='0.6'/>"));
    const auto disc = make<Shape>(drawingOf("disc", "<circle cx='50' cy='50' r='50' fill='#c48'/>"));
    const auto faded = make<Shape>(drawingOf("faded", "<rect x='0' y='0' width='90' height='90' fill='#444'/>"));
    faded->setAlpha(0.5);
    const auto mirrored = make<Shape>(drawingOf("mirrored", "<rect x='0' y='0' width='80' height='40' fill='#0a0'/>"));
    mirrored->setScaleX(-1);
    const auto exact = make<Sprite>();
    exact->setClipRect(Rect{0, 0, 200, 150});
    const auto inExact = make<Shape>(drawingOf("inexact", "<rect x='0' y='0' width='300' height='300' fill='#fa0'/>"));
    exact->addChild(inExact);
    const auto uneven = make<Sprite>();
    uneven->setClipRect(Rect{0.5, 0.25, 120.5, 90.75});
    const auto inUneven =
        make<Shape>(drawingOf("inuneven", "<rect x='0' y='0' width='200' height='200' fill='#0af'/>"));
    uneven->addChild(inUneven);
    const auto drawn = make<Sprite>();
    drawn->graphics().beginFill(0x336699, 0.7);
    drawn->graphics().drawRect(0, 0, 70, 50);
    drawn->graphics().endFill();
    drawn->graphics().lineStyle(5, 0x993300);
    drawn->graphics().moveTo(0, 60);
    drawn->graphics().lineTo(80, 90);
    const auto glowing = make<Shape>(drawingOf("glowing", "<circle cx='30' cy='30' r='30' fill='#ff0'/>"));
    glowing->setFilters({GlowFilter{}});
    const auto label = make<TextField>();
    label->setWidth(160);
    label->setHeight(40);
    for (const auto& piece : std::vector<std::shared_ptr<DisplayObject>>{drawn, glowing, label}) stage->addChild(piece);
    for (const auto& piece :
         std::vector<std::shared_ptr<DisplayObject>>{block, glass, disc, faded, mirrored, exact, uneven})
        stage->addChild(piece);

    for (int frame = 0; frame < 24; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        block->setX(20 + frame * 9);
        block->setY(30 + frame * 3);
        glass->setX(60 + frame * 7);
        glass->setY(50);
        disc->setX(500 - frame * 12);
        disc->setY(200);
        faded->setX(300);
        faded->setY(100 + frame * 5);
        mirrored->setX(400);
        mirrored->setY(300 - frame * 4);
        exact->setX(100 + (frame / 7) * 4);  // a clip that moves now and then
        exact->setY(250);
        inExact->setX(-50 + frame * 6);
        uneven->setX(420);
        uneven->setY(20 + (frame / 9) * 2);
        drawn->setX(frame % 4 == 0 ? 200 + frame * 3 : drawn->x());
        drawn->setY(380);
        glowing->setX(550);
        glowing->setY(frame % 5 == 0 ? 380 - frame * 2 : glowing->y());
        label->setX(20);
        label->setY(420);
        if (frame % 6 == 2) label->setText("frame " + std::to_string(frame));
        if (frame == 12) stage->setChildIndex(block, 2);  // drawn in another order
        hidden->setVisible(frame < 4 || frame > 18);      // what a frame draws changes in number, now and then
        backdrop->setVisible(frame != 20);                // the white shows
        renderer.render(*stage);
        const auto plain = renderer.plainCopy(*stage);
        const auto& fast = renderer.frame().pixels();
        int differing = 0;
        for (std::size_t i = 0; i < fast.size(); ++i) differing += fast[i] == plain->pixels()[i] ? 0 : 1;
        EXPECT_EQ(differing, 0);
    }
}

// A text between a stage-sized backdrop and an opaque block above it, the
// block in a container clipped at whole pixels: the backdrop is composited
// before the text is drawn and the block after it, yet what the block shows
// of itself is never composited from the backdrop, so every pixel of the
// stage is copied exactly once. Each frame (the block slides across the text
// and out of its clip) equals the plain one.
TEST(FastCompositing, WhatAPictureStillToComeCoversIsNotCompositedBeforeIt) {
    auto stage = make<Stage>();
    Renderer renderer;
    const auto backdrop =
        stage->addChild(make<Shape>(drawingOf("backdrop", "<rect x='0' y='0' width='662' height='482' fill='#9cf'/>")));
    backdrop->setX(-1);
    backdrop->setY(-1);
    const auto label = make<TextField>();
    label->setWidth(300);
    label->setHeight(60);
    label->setText("under the block");
    label->setX(100);
    label->setY(200);
    stage->addChild(label);
    const auto window = make<Sprite>();
    window->setClipRect(Rect{0, 0, 260, 140});
    window->setX(80);
    window->setY(160);
    stage->addChild(window);
    const auto block =
        window->addChild(make<Shape>(drawingOf("block", "<rect x='0' y='0' width='200' height='160' fill='#c63'/>")));
    for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        block->setX(-20 + frame * 40);
        block->setY(-10);
        const std::uint64_t copied = renderer.picturePixelsCopied();
        renderer.render(*stage);
        if (frame == 0) {
            EXPECT_EQ(renderer.picturePixelsCopied() - copied, 660u * 480u);
        }
        const auto plain = renderer.plainCopy(*stage);
        const auto& fast = renderer.frame().pixels();
        int differing = 0;
        for (std::size_t i = 0; i < fast.size(); ++i) differing += fast[i] == plain->pixels()[i] ? 0 : 1;
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
}  // namespace rt
