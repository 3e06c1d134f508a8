// Drawings come from the cache once seen twice at a transform, turned and
// scaled ones too, and at first sight at their own size; what lies off the
// frame is neither drawn nor cached unless it is said to come into view soon
// (an object on the stage, or the art of a screen about to open), and then its
// pictures are made ahead on the renderer's worker.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "runtime/assets/SvgDrawing.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Symbol.h"
#include "runtime/display/TextField.h"
#include "runtime/render/Renderer.h"
#include "tests/runtime/render/PixelChecks.h"

namespace rt {
namespace {

using test::near;

// A whisk-like drawing: a handle and a rounded head, with curves for edges.
std::shared_ptr<SvgDrawing> whisk() {
    return SvgDrawing::fromSnippet("whisk",
                                   "<rect x='0' y='8' width='40' height='6' fill='#806040'/>"
                                   "<ellipse cx='55' cy='11' rx='16' ry='10' fill='#3050c0'/>");
}

// The ink's centre of mass (weighted by how far each pixel is from white).
Point inkCentre(const std::vector<std::uint32_t>& pixels, int w) {
    double sum = 0, sx = 0, sy = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const double ink = 765 - (test::red(pixels[i]) + test::green(pixels[i]) + test::blue(pixels[i]));
        sum += ink;
        sx += ink * static_cast<double>(static_cast<int>(i) % w);
        sy += ink * static_cast<double>(static_cast<int>(i) / w);
    }
    return {sx / sum, sy / sum};
}

struct Pose {
    const char* story;
    double x, y, scaleX, scaleY, rotation;
};
const Pose kPoses[] = {
    {"turned at a whole pixel", 200, 150, 1, 1, 30},
    {"turned and scaled between pixels", 200.3, 150.7, 1.5, 0.8, -75},
    {"mirrored and turned", 300.5, 200, -1, 1, 140},
    {"scaled only", 120.4, 60, 2.5, 2.5, 0},
};

TEST(DrawingCache, ATurnedOrScaledDrawingIsDrawnDirectlyOnlyTheFirstTime) {
    for (const Pose& pose : kPoses) {
        SCOPED_TRACE(pose.story);
        auto stage = make<Stage>();
        auto shape = stage->addChild(make<Shape>(whisk()));
        shape->setPosition(pose.x, pose.y);
        shape->setScaleX(pose.scaleX);
        shape->setScaleY(pose.scaleY);
        shape->setRotation(pose.rotation);
        Renderer renderer;
        renderer.render(*stage);
        EXPECT_EQ(renderer.directDrawings(), 1u);
        const std::vector<std::uint32_t> direct = renderer.frame().pixels();
        for (int frame = 0; frame < 4; ++frame) renderer.render(*stage);
        EXPECT_EQ(renderer.directDrawings(), 1u) << "no direct draw once warm";
        EXPECT_EQ(renderer.cachedDrawings(), 4u);

        // The cached picture differs from the direct draw only along the edges:
        // where the direct draw is flat (a 3 x 3 square of one colour), they agree.
        const BitmapData& cached = renderer.frame();
        const int w = cached.width(), h = cached.height();
        int differing = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const std::uint32_t was = direct[static_cast<std::size_t>(y * w + x)];
                if (near(cached.pixel(x, y), was, 3)) continue;
                ++differing;
                bool edge = false;
                for (int dy = -1; dy <= 1 && !edge; ++dy)
                    for (int dx = -1; dx <= 1 && !edge; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        edge = !near(direct[static_cast<std::size_t>(ny * w + nx)], was, 3);
                    }
                EXPECT_TRUE(edge) << "at " << x << "," << y << " away from any edge";
                if (!edge) break;
            }
        }
        EXPECT_LT(differing, 600);  // the outline is about 250 pixels long
        // And it stands exactly where the direct draw stood, to a fraction of a pixel.
        const Point was = inkCentre(direct, w), now = inkCentre(cached.pixels(), w);
        EXPECT_NEAR(now.x, was.x, 0.1);
        EXPECT_NEAR(now.y, was.y, 0.1);
    }
}

TEST(DrawingCache, WhatLiesOffTheFrameIsNeitherDrawnNorCached) {
    auto stage = make<Stage>();
    auto drawing = whisk();
    for (const Point at : {Point{-200, 100}, Point{900, 100}, Point{300, -100}, Point{300, 700}}) {
        auto shape = stage->addChild(make<Shape>(drawing));
        shape->setPosition(at.x, at.y);
        shape->setRotation(20);
    }
    auto turned = stage->addChild(make<Shape>(drawing));  // turned so its box only just misses the frame
    turned->setPosition(-60, 40);
    turned->setRotation(45);
    Renderer renderer;
    for (int frame = 0; frame < 3; ++frame) renderer.render(*stage);
    EXPECT_EQ(renderer.directDrawings(), 0u);
    EXPECT_EQ(renderer.cachedDrawings(), 0u);
    EXPECT_EQ(renderer.cachedTransforms(), 0u);

    turned->setX(20);  // now in view: drawn, then cached
    for (int frame = 0; frame < 3; ++frame) renderer.render(*stage);
    EXPECT_EQ(renderer.directDrawings(), 1u);
    EXPECT_EQ(renderer.cachedDrawings(), 2u);
    EXPECT_EQ(renderer.cachedTransforms(), 1u);
}

}  // namespace
}  // namespace rt

namespace rt {
namespace {

// A square drawing of `side` units with a border, one of its own per call.
std::shared_ptr<SvgDrawing> tile(int side) {
    return SvgDrawing::fromSnippet("tile", "<rect x='1' y='1' width='" + std::to_string(side - 2) + "' height='" +
                                               std::to_string(side - 2) +
                                               "' rx='9' fill='#f0c060' stroke='#805020' stroke-width='2'/>");
}

TEST(DrawingCache, ADrawingAtItsOwnSizeIsCachedAtFirstSightMirroredOrNot) {
    for (const double scaleX : {1.0, -1.0}) {
        SCOPED_TRACE(scaleX);
        auto stage = make<Stage>();
        auto shape = stage->addChild(make<Shape>(whisk()));
        shape->setPosition(200.4, 150);
        shape->setScaleX(scaleX);
        Renderer renderer;
        for (int frame = 0; frame < 3; ++frame) renderer.render(*stage);
        EXPECT_EQ(renderer.directDrawings(), 0u);
        EXPECT_EQ(renderer.cachedDrawings(), 3u);
        EXPECT_EQ(renderer.cachedTransforms(), 1u);
    }
}

// The pixels of the frame as a renderer that meets everything for the first time draws it.
std::vector<std::uint32_t> drawnFresh(const Stage& stage) {
    Renderer fresh;
    fresh.render(stage);
    return fresh.frame().pixels();
}

int differingPixels(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    if (a.size() != b.size()) return -1;
    int differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i) differing += near(a[i], b[i], 3) ? 0 : 1;
    return differing;
}

TEST(DrawingCache, DrawingsAboutToComeIntoViewAreMadeAheadOnTheWorkerAndThenDrawFromTheCache) {
    auto stage = make<Stage>();
    auto scene = stage->addChild(make<Sprite>());
    scene->setX(900);  // beside the stage, as a scene waits to slide in
    constexpr int kTiles = 12;
    for (int i = 0; i < kTiles; ++i) {
        auto shape = scene->addChild(make<Shape>(tile(300)));
        shape->setPosition(50.0 * i, 40);
        shape->setScaleX(0.5);  // shown scaled: not cached at first sight otherwise
        shape->setScaleY(0.5);
        shape->setRotation(i % 3 == 0 ? 90 : 0);
    }
    Renderer renderer;
    renderer.render(*stage);
    EXPECT_EQ(renderer.cachedTransforms(), 0u) << "off the stage and not announced: nothing made";

    stage->comesIntoViewSoon(scene);
    renderer.render(*stage);
    renderer.finishPicturesAhead();
    EXPECT_EQ(renderer.cachedTransforms(), static_cast<std::size_t>(kTiles)) << "one picture for each tile";
    EXPECT_EQ(renderer.directDrawings(), 0u);

    scene->setX(0);
    renderer.render(*stage);
    EXPECT_EQ(renderer.directDrawings(), 0u) << "in view, every tile comes from the cache";
    EXPECT_EQ(renderer.cachedDrawings(), static_cast<std::uint64_t>(kTiles));
    EXPECT_EQ(differingPixels(renderer.frame().pixels(), drawnFresh(*stage)), 0)
        << "the same as a renderer that saw them for the first time in view";
}

// A screen's art, as the game builds it: a scaled drawing, a turned one in a
// nested symbol, and a button clip that the game shows at its third frame.
std::shared_ptr<SymbolLibrary> screenArt() {
    auto library = make<SymbolLibrary>();
    library->add(SymbolBuilder("Btn")
                     .frames(3)
                     .action(1, FrameAction::stop())
                     .place({.content = std::shared_ptr<const Drawing>(tile(60)), .first = 1, .last = 2})
                     .place({.content = std::shared_ptr<const Drawing>(whisk()), .first = 3, .last = 3})
                     .build());
    library->add(SymbolBuilder("Corner", SymbolKind::Container)
                     .place({.content = std::shared_ptr<const Drawing>(whisk()),
                             .keys = {{.frame = 1, .x = 20, .y = 30, .rotation = 90}}})
                     .build());
    library->add(SymbolBuilder("Screen", SymbolKind::Container)
                     .place({.content = std::shared_ptr<const Drawing>(tile(300)),
                             .keys = {{.frame = 1, .x = 10, .y = 10, .scaleX = 0.75, .scaleY = 0.75}}})
                     .place({.content = SymbolRef{"Corner"},
                             .keys = {{.frame = 1, .x = 400, .y = 50, .scaleX = 2, .scaleY = 2}}})
                     .place({.name = "btn", .content = SymbolRef{"Btn"}, .keys = {{.frame = 1, .x = 300, .y = 300}}})
                     .build());
    return library;
}

TEST(DrawingCache, TheArtOfAScreenAboutToOpenIsMadeAheadAndItsFirstFrameDrawsFromTheCache) {
    const auto library = screenArt();
    auto stage = make<Stage>();
    Renderer renderer;
    stage->artComesIntoViewSoon(library, "Screen");
    stage->artComesIntoViewSoon(library, "NoSuchScreen");  // a name the art lacks asks for nothing
    renderer.render(*stage);
    renderer.finishPicturesAhead();
    EXPECT_EQ(renderer.directDrawings(), 0u) << "announcing draws nothing";

    // Long after: the screen opens, its button at its third frame.
    for (int frame = 0; frame < 400; ++frame) renderer.render(*stage);
    auto screen = std::dynamic_pointer_cast<Container>(library->build("Screen"));
    ASSERT_TRUE(screen);
    stage->addChild(screen);
    auto btn = std::dynamic_pointer_cast<Clip>(screen->childByName("btn"));
    ASSERT_TRUE(btn);
    btn->stopAt(3);
    renderer.render(*stage);
    EXPECT_EQ(renderer.directDrawings(), 0u) << "the first frame of the screen draws every drawing from the cache";
    EXPECT_EQ(renderer.picturesMadeInFrames(), 0u) << "made by the worker, none in a frame";
    EXPECT_EQ(renderer.cachedDrawings(), 3u);
    EXPECT_EQ(differingPixels(renderer.frame().pixels(), drawnFresh(*stage)), 0);
}

// A bowl-like clip of 30 frames: a turned cup stands still over frames 12–20
// (the "pour" label), a scaled lid over 21–30 after a tween ends, butter
// drops in and fades up over 22–30 (a tween of place and alpha only, which
// leaves its picture as it is), and a spoon turns all through 2–11 under a
// tween.
std::shared_ptr<SymbolLibrary> pouringArt() {
    auto library = make<SymbolLibrary>();
    library->add(SymbolBuilder("Bowl")
                     .frames(30)
                     .label(12, "pour")
                     .label(21, "cover")
                     .label(22, "drop")
                     .action(1, FrameAction::stop())
                     .place({.content = std::shared_ptr<const Drawing>(tile(80)), .first = 1, .last = 30})
                     .place({.content = std::shared_ptr<const Drawing>(whisk()),
                             .first = 2,
                             .last = 11,
                             .keys = {{.frame = 2, .rotation = 10, .tween = true}, {.frame = 11, .rotation = 80}}})
                     .place({.content = std::shared_ptr<const Drawing>(tile(40)),
                             .first = 12,
                             .last = 20,
                             .keys = {{.frame = 12, .x = 120, .y = -40, .rotation = 140}}})
                     .place({.content = std::shared_ptr<const Drawing>(tile(50)),
                             .first = 15,
                             .last = 30,
                             .keys = {{.frame = 15, .y = -90, .scaleX = 0.5, .scaleY = 0.5, .tween = true},
                                      {.frame = 21, .y = -30, .scaleX = 1.5, .scaleY = 0.75}}})
                     .place({.content = std::shared_ptr<const Drawing>(tile(30)),
                             .first = 22,
                             .last = 30,
                             .keys = {{.frame = 22, .y = -110, .alpha = 0.5, .tween = true}, {.frame = 30, .y = 0}}})
                     .build());
    library->add(SymbolBuilder("Kitchen", SymbolKind::Container)
                     .place({.name = "bowl", .content = SymbolRef{"Bowl"}, .keys = {{.frame = 1, .x = 250, .y = 260}}})
                     .build());
    return library;
}

TEST(DrawingCache, ALongerClipsStillPosesAreMadeAheadSoAJumpToALabelDrawsFromTheCache) {
    const auto library = pouringArt();
    for (const bool onStage : {false, true}) {
        SCOPED_TRACE(onStage ? "the kitchen on the stage, beside it" : "the kitchen's art announced");
        auto stage = make<Stage>();
        Renderer renderer;
        std::shared_ptr<Container> kitchen;
        if (onStage) {
            kitchen = std::dynamic_pointer_cast<Container>(library->build("Kitchen"));
            stage->addChild(kitchen)->setX(900);
            stage->comesIntoViewSoon(kitchen);
        } else {
            stage->artComesIntoViewSoon(library, "Kitchen");
        }
        renderer.render(*stage);
        renderer.finishPicturesAhead();
        // The bowl, the still cup, the lid where its tween ends and the
        // dropping butter; not the spoon's turns.
        EXPECT_EQ(renderer.cachedTransforms(), 4u);
        if (!onStage) kitchen = stage->addChild(std::dynamic_pointer_cast<Container>(library->build("Kitchen")));
        kitchen->setX(0);
        auto bowl = std::dynamic_pointer_cast<Clip>(kitchen->childByName("bowl"));
        ASSERT_TRUE(bowl);
        for (const char* label : {"pour", "cover", "drop"}) {
            SCOPED_TRACE(label);
            bowl->stopAt(label);
            renderer.render(*stage);
            EXPECT_EQ(renderer.directDrawings(), 0u) << "the turned cup comes from the cache at first sight";
            EXPECT_EQ(renderer.picturesMadeInFrames(), 0u) << "made by the worker, none in a frame";
            EXPECT_EQ(differingPixels(renderer.frame().pixels(), drawnFresh(*stage)), 0);
        }
    }
}

TEST(DrawingCache, TheStillPosesOfALongAnimationMadeAheadAreBounded) {
    // A clip turning a large drawing to a new angle every few frames: each
    // angle would be a picture of its own.
    constexpr int kPoses = 200;
    SymbolBuilder spin("Spin");
    std::vector<Keyframe> keys;
    for (int i = 0; i < kPoses; ++i) keys.push_back({.frame = 1 + 3 * i, .rotation = 1.0 + i});
    spin.frames(3 * kPoses)
        .place({.content = std::shared_ptr<const Drawing>(tile(200)), .first = 1, .last = 3 * kPoses, .keys = keys});
    auto library = make<SymbolLibrary>();
    library->add(spin.build());
    auto stage = make<Stage>();
    Renderer renderer;
    stage->artComesIntoViewSoon(library, "Spin");
    renderer.render(*stage);
    renderer.finishPicturesAhead();
    EXPECT_GT(renderer.cachedTransforms(), 1u) << "the first frame's and some still poses";
    EXPECT_LE(renderer.cachedTransforms(), 10u) << "a few pictures' worth, not one for each angle";
}

TEST(DrawingCache, TheFontsOfArtAboutToOpenAreLoadedOneAtATimeWhenThereIsTimeForIt) {
    auto library = make<SymbolLibrary>();
    TextFieldSpec big;
    big.text = "STIR!";
    big.format.size = 31;
    big.format.bold = true;
    TextFieldSpec small = big;
    small.format.size = 9;
    library->add(SymbolBuilder("Hint", SymbolKind::Container)
                     .place({.content = big})
                     .place({.content = small})
                     .place({.content = big})  // the same font twice is loaded once
                     .build());
    auto stage = make<Stage>();
    Renderer renderer;
    stage->artComesIntoViewSoon(library, "Hint");
    renderer.render(*stage);
    // A frame that took little time may have loaded one already; the rest load when idle.
    EXPECT_LE(renderer.fontsToLoad(), 3u);
    // One font a call (one may have loaded after the frame), then one of its
    // three text fields a call.
    int calls = 0;
    while (renderer.prepareWhileIdle()) ++calls;
    EXPECT_EQ(renderer.fontsToLoad(), 0u);
    EXPECT_GE(calls, 1 + 3);
    EXPECT_LE(calls, 2 + 3);
    EXPECT_FALSE(renderer.prepareWhileIdle()) << "nothing left to do";
}

// A title and a turned label on a screen, as the game's art places them.
std::shared_ptr<SymbolLibrary> titledArt() {
    TextFieldSpec title;
    title.text = "Let's bake!";
    title.format.size = 23;
    title.format.bold = true;
    title.format.colour = 0x6b2a12;
    title.width = 200;
    title.height = 34;
    TextFieldSpec label;
    label.html = true;
    label.text = "<p>Stir <b>slowly</b></p>";
    label.format.size = 13;
    label.format.align = TextAlign::Center;
    label.width = 120;
    label.height = 40;
    label.multiline = label.wordWrap = true;
    auto library = make<SymbolLibrary>();
    library->add(SymbolBuilder("Titled", SymbolKind::Container)
                     .place({.name = "title", .content = title, .keys = {{.frame = 1, .x = 30.4, .y = 20}}})
                     .place({.name = "label",
                             .content = label,
                             .keys = {{.frame = 1, .x = 300, .y = 200, .scaleX = 1.5, .scaleY = 1.5, .rotation = 12}}})
                     .build());
    return library;
}

TEST(DrawingCache, TextAnnouncedAndPreparedWhileIdleIsLaidOutAheadAndDrawnTheSame) {
    const auto library = titledArt();
    for (const bool onStage : {false, true}) {
        SCOPED_TRACE(onStage ? "on the stage, beside it" : "the art announced");
        auto stage = make<Stage>();
        Renderer renderer;
        std::shared_ptr<DisplayObject> screen;
        if (onStage) {
            // Beside the stage, its title set anew after a first frame drew it.
            screen = stage->addChild(library->build("Titled"));
            screen->setX(900);
            renderer.render(*stage);
            std::dynamic_pointer_cast<TextField>(std::dynamic_pointer_cast<Container>(screen)->childByName("title"))
                ->setText("Let's cook!");
            stage->comesIntoViewSoon(screen);
        } else {
            stage->artComesIntoViewSoon(library, "Titled");
        }
        renderer.render(*stage);
        while (renderer.prepareWhileIdle()) {}
        const std::uint64_t before = renderer.textsLaidOutInFrames();
        if (!onStage) screen = stage->addChild(library->build("Titled"));
        screen->setX(0);
        renderer.render(*stage);
        EXPECT_EQ(renderer.textsLaidOutInFrames(), before) << "the fields were laid out ahead";
        EXPECT_EQ(differingPixels(renderer.frame().pixels(), drawnFresh(*stage)), 0);
    }
}

TEST(DrawingCache, AFieldSetAgainToWhatItShowsKeepsItsLayout) {
    auto stage = make<Stage>();
    auto field = stage->addChild(make<TextField>());
    field->setText("v1.00");
    field->setWidth(120);
    Renderer renderer;
    renderer.render(*stage);
    EXPECT_EQ(renderer.textsLaidOutInFrames(), 1u);
    field->setText("v1.00");
    renderer.render(*stage);
    EXPECT_EQ(renderer.textsLaidOutInFrames(), 1u) << "the same text lays out the same";
    field->setText("v1.01");
    renderer.render(*stage);
    EXPECT_EQ(renderer.textsLaidOutInFrames(), 2u);
    EXPECT_EQ(differingPixels(renderer.frame().pixels(), drawnFresh(*stage)), 0);
}

TEST(DrawingCache, PicturesAskedOfTheWorkerAreFreedWithTheRendererWhateverTheirState) {
    // Asked for and never taken, or taken while the worker still makes others:
    // the sanitizers see every picture and document go.
    const auto library = screenArt();
    for (int frames : {0, 1, 2}) {
        auto stage = make<Stage>();
        Renderer renderer;
        stage->artComesIntoViewSoon(library, "Screen");
        for (int frame = 0; frame < frames; ++frame) renderer.render(*stage);
    }
}

}  // namespace
}  // namespace rt

namespace rt {
namespace {

TEST(DrawingCache, EachDrawingMadeAheadIsUsedOnceWhileIdleAndNothingShowsOfIt) {
    const auto library = screenArt();
    auto stage = make<Stage>();
    Renderer renderer;
    stage->artComesIntoViewSoon(library, "Screen");
    renderer.render(*stage);
    renderer.finishPicturesAhead();
    int used = 0;
    while (renderer.prepareWhileIdle()) ++used;
    EXPECT_EQ(used, 4) << "the two tiles and two whisks of the screen and its button, each once";
    EXPECT_FALSE(renderer.prepareWhileIdle());
    renderer.render(*stage);
    EXPECT_EQ(renderer.frame().pixel(10, 10), 0xFFFFFFFFu) << "the stage is still empty and white";
}

}  // namespace
}  // namespace rt
