// One full 660 × 480 frame of a busy screen with warm caches: 300 drawn
// objects (fills drawn by code, drawings from the asset library, bitmaps and
// text fields), a few scaled, flipped or rotated, inside a scene that slides by
// a fractional step every frame. The budget is 4 ms a frame, and a steady frame
// should not allocate ("allocs/frame" counts malloc calls where it can).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "runtime/assets/SvgDrawing.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/render/Renderer.h"

#if !defined(__SANITIZE_ADDRESS__)
// Counts heap allocations by standing in for glibc's malloc family.
extern "C" {
// These are glibc's own entry points behind the public names. The replacements below must forward
// to them, since calling malloc inside malloc would recurse without end.
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
}
namespace {
// Counts from the start of the process, so only the difference between two readings means
// anything.
unsigned long long allocations = 0;
}
extern "C" {
// free is not replaced: the blocks still come from glibc's heap, so its own free takes them back.
void* malloc(std::size_t size) {
    ++allocations;
    return __libc_malloc(size);
}
void* calloc(std::size_t n, std::size_t size) {
    ++allocations;
    return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t size) {
    ++allocations;
    return __libc_realloc(p, size);
}
}
#define MARVESTA_COUNTS_ALLOCATIONS 1
#endif

namespace {

const char* kArt[] = {
    "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
    "<circle cx='50' cy='50' r='45' fill='#f0c060' stroke='#805020' stroke-width='3'/>"
    "<circle cx='35' cy='40' r='8' fill='#fff'/><circle cx='65' cy='40' r='8' fill='#fff'/></svg>",
    "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
    "<rect x='10' y='30' width='80' height='60' rx='12' fill='#d06070'/>"
    "<path d='M10 40 Q50 0 90 40 Z' fill='#ffe0f0' stroke='#a03040' stroke-width='2'/></svg>",
    "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
    "<ellipse cx='50' cy='70' rx='45' ry='20' fill='#c0c0d0'/>"
    "<path d='M20 70 L50 10 L80 70 Z' fill='#60a060' opacity='0.8'/></svg>",
};

// The member order matters: slide's initialiser adds to stage, so stage must be declared first.
// All 300 objects hang under slide, which lets one setX move the whole scene.
struct Scene {
    std::shared_ptr<rt::Stage> stage = rt::make<rt::Stage>();
    std::shared_ptr<rt::Sprite> slide = stage->addChild(rt::make<rt::Sprite>());
    int objects = 0;

    Scene() {
        rt::installTextMeasurer();
        std::vector<std::shared_ptr<rt::SvgDrawing>> art;
        for (std::size_t i = 0; i < std::size(kArt); ++i)
            art.push_back(rt::SvgDrawing::fromSvg("art" + std::to_string(i), kArt[i]));
        auto pixels = rt::make<rt::BitmapData>(40, 40, true, 0xC0308050);

        for (int i = 0; i < 300; ++i) {
            // A grid of 20 columns by 15 rows, where i / 20 is integer division: object 47 is in
            // column 7, row 2, at x 233.5, y 64.0. The fractions keep most objects off whole
            // pixels.
            const double x = (i % 20) * 33.3 + 0.4, y = (i / 20) * 31.7 + 0.6;
            std::shared_ptr<rt::DisplayObject> object;
            // The remainders tested in this chain never overlap. Over 300 objects they give 20
            // text fields, 20 bitmaps sharing one BitmapData, 120 library drawings and 140
            // code-drawn sprites.
            if (i % 15 == 7) {
                auto field = rt::make<rt::TextField>();
                rt::TextFormat format;
                format.size = 14;
                format.bold = i % 2 == 0;
                field->setFormat(format);
                field->setText("Score " + std::to_string(i * 10));
                field->setAutoSize(rt::AutoSize::Left);
                object = field;
            } else if (i % 15 == 3) {
                object = rt::make<rt::Bitmap>(pixels, true);
            } else if (i % 5 == 1 || i % 5 == 4) {
                auto shape = rt::make<rt::Shape>(art[static_cast<std::size_t>(i) % art.size()]);
                if (i % 10 == 1) shape->setScaleX(-1);  // facing the other way
                // Remainder 4 of 20 never meets remainder 1 of 10, so no shape is both flipped and
                // enlarged; one shape in each row is enlarged.
                if (i % 20 == 4) {
                    shape->setScaleX(1.5);
                    shape->setScaleY(1.5);
                }
                object = shape;
            } else {
                auto sprite = rt::make<rt::Sprite>();
                // Every third index is see-through, so the frame has blending to do as well as
                // opaque fills.
                sprite->graphics().beginFill(0x203040u + static_cast<std::uint32_t>(i) * 0x050301u, i % 3 ? 1.0 : 0.6);
                sprite->graphics().drawRect(0, 0, 30, 24);
                sprite->graphics().endFill();
                if (i % 4 == 0) {
                    sprite->graphics().lineStyle(2, 0x222222);
                    sprite->graphics().moveTo(0, 24);
                    sprite->graphics().lineTo(30, 0);
                }
                // Multiples of 25 are multiples of 5 too, so all 12 of them reach this branch.
                if (i % 25 == 0) sprite->setRotation(15);
                object = sprite;
            }
            object->setPosition(x, y);
            slide->addChild(object);
            ++objects;
        }
    }
};

void BM_FullFrame(benchmark::State& state) {
    Scene scene;
    rt::Renderer renderer;
    // These frames fill the caches before anything is timed or counted.
    for (int warm = 0; warm < 3; ++warm) renderer.render(*scene.stage);
    double offset = 0;
#ifdef MARVESTA_COUNTS_ALLOCATIONS
    // Read after the scene is built and warmed up, so those allocations stay out of the average.
    const unsigned long long before = allocations;
#endif
    for (auto _ : state) {
        // From 0 the offset climbs to 20.35 in 55 steps, then the test sends it back to 0, a cycle
        // of 56 frames.
        offset = offset > 20 ? 0 : offset + 0.37;  // the scene slides by fractions of a pixel
        scene.slide->setX(-offset);
        renderer.render(*scene.stage);
        benchmark::ClobberMemory();
    }
#ifdef MARVESTA_COUNTS_ALLOCATIONS
    // kAvgIterations divides the total by the number of iterations, one frame each.
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations - before), benchmark::Counter::kAvgIterations);
#endif
    state.counters["objects"] = scene.objects;
}
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMillisecond);

}  // namespace
