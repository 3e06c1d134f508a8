// Steps (2) and (3) of a tick on a screen-sized tree: 2,000 display objects, 50
// of them playing clips whose children come and go, 100 enter-frame listeners.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace {
class BoxDrawing : public rt::Drawing {
public:
    const std::string& id() const override { return id_; }
    rt::Rect bounds() const override { return {0, 0, 20, 20}; }
    bool hits(rt::Point p) const override { return bounds().contains(p); }

private:
    std::string id_ = "box";
};

struct Scene {
    std::shared_ptr<rt::SymbolLibrary> library = rt::make<rt::SymbolLibrary>();
    std::shared_ptr<rt::Stage> stage = rt::make<rt::Stage>();
    int objects = 0;
    int listeners = 0;

    Scene() {
        auto drawing = std::make_shared<BoxDrawing>();
        library->add(rt::SymbolBuilder("Btn", rt::SymbolKind::Container).place({.content = drawing}).build());
        // A 20-frame animation: a moving drawing over the whole span, and a
        // button in each half, so every loop removes and rebuilds children.
        library->add(rt::SymbolBuilder("Smoke")
                         .frames(20)
                         .place({.name = "puff",
                                 .content = drawing,
                                 .first = 1,
                                 .last = 20,
                                 .keys = {{.frame = 1, .x = 0, .tween = true}, {.frame = 20, .x = 40}}})
                         .place({.name = "a", .content = rt::SymbolRef{"Btn"}, .first = 1, .last = 10})
                         .place({.name = "b", .content = rt::SymbolRef{"Btn"}, .first = 11, .last = 20})
                         .build());
        const int screens = 10;
        int clips = 0;
        int holders = 0;
        for (int s = 0; s < screens; ++s) {
            auto screen = stage->addChild(rt::make<rt::Sprite>());
            ++objects;
            for (int c = 0; c < 5; ++c) {
                screen->addChild(library->build("Smoke"));
                ++clips;
                objects += 4;  // the clip, its drawing, one button and the button's drawing
            }
            // Fill the screen up with plain art: sprites holding shapes.
            while (objects < (s + 1) * 2000 / screens) {
                auto holder = screen->addChild(rt::make<rt::Sprite>());
                holder->addChild(rt::make<rt::Shape>(drawing));
                objects += 2;
                if (listeners < 100 && holders++ % 9 == 0) {
                    holder->addEventListener(rt::events::ENTER_FRAME, rt::ListenerToken("tick"),
                                             [h = holder.get()](rt::Event&) { h->setX(h->x() + 1); });
                    ++listeners;
                }
            }
        }
        (void)clips;
    }
};
}  // namespace

static void BM_AdvanceAndEnterFrame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        rt::Clip::advanceAll();
        rt::DisplayObject::broadcastEnterFrame();
    }
    state.counters["objects"] = scene.objects;
    state.counters["listeners"] = scene.listeners;
}
BENCHMARK(BM_AdvanceAndEnterFrame)->Unit(benchmark::kMicrosecond);

static void BM_BuildTree(benchmark::State& state) {
    for (auto _ : state) {
        Scene scene;
        benchmark::DoNotOptimize(scene.objects);
    }
}
BENCHMARK(BM_BuildTree)->Unit(benchmark::kMillisecond);
