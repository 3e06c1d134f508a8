// Frames of a cooking scene's turned tools: 12 turned and scaled drawings in
// view (whisks and spoons at rest, at fractional places), and 200 drawings of
// the scenes waiting off the stage to the right, as the scene strip holds them.
// With warm caches a frame should cost about what blitting those 12 pictures
// costs; drawing them through librsvg every frame, or rendering the off-stage
// ones into the cache, costs many times more.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "runtime/assets/SvgDrawing.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"

namespace {

const char* kWhisk =
    "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='40'>"
    "<rect x='0' y='16' width='60' height='8' rx='4' fill='#806040'/>"
    "<path d='M60 20 Q90 -10 118 20 Q90 50 60 20 Z' fill='none' stroke='#a0a0b0' stroke-width='3'/>"
    "<path d='M60 20 Q90 0 118 20 Q90 40 60 20 Z' fill='none' stroke='#a0a0b0' stroke-width='3'/>"
    "<path d='M60 20 L118 20' stroke='#a0a0b0' stroke-width='3'/></svg>";

struct Counter {
    std::shared_ptr<rt::Stage> stage = rt::make<rt::Stage>();
    rt::Renderer renderer;

    Counter() {
        auto whisk = rt::SvgDrawing::fromSvg("whisk", kWhisk);
        for (int i = 0; i < 12; ++i) {
            auto tool = stage->addChild(rt::make<rt::Shape>(whisk));
            tool->setPosition(60 + (i % 4) * 150.3, 80 + (i / 4) * 140.6);
            tool->setRotation(-35 + i * 7.5);
            tool->setScaleX(1 + (i % 3) * 0.25);
            tool->setScaleY(1 + (i % 3) * 0.25);
        }
        for (int i = 0; i < 200; ++i) {
            auto waiting = stage->addChild(rt::make<rt::Shape>(whisk));
            waiting->setPosition(700 + (i % 20) * 60.5, (i / 20) * 45.2);
            waiting->setRotation(i * 3.0);
        }
    }
};

}  // namespace

static void BM_TurnedDrawingsFrame(benchmark::State& state) {
    Counter counter;
    counter.renderer.render(*counter.stage);  // the first sighting, then the cache is warm
    counter.renderer.render(*counter.stage);
    for (auto _ : state) counter.renderer.render(*counter.stage);
}
BENCHMARK(BM_TurnedDrawingsFrame)->Unit(benchmark::kMillisecond);
