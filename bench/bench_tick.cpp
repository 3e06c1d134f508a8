// One headless tick of a busy screen, and a hit test against it.
//
// The tree: 2,000 display objects under the stage, nested up to four deep
// (screens > panels > items > icons), every sprite with a fill drawn by code,
// spread over the whole stage; 50 of them are playing clips whose children move
// and come and go; 200 tweens run at once; the pointer rests over the tree, so
// every tick re-checks what lies under it.
//
// Aims: a tick under 0.5 ms, a hit test under 20 µs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/display/Input.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/tween/Tweens.h"

namespace {

constexpr int kObjects = 2000;
constexpr int kTweens = 200;
constexpr int kClips = 50;
// Long enough that restarts are rare; they happen outside the timed part.
constexpr double kTweenSeconds = 20;

class BoxDrawing : public rt::Drawing {
public:
    const std::string& id() const override { return id_; }
    rt::Rect bounds() const override { return {-5, -5, 10, 10}; }
    bool hits(rt::Point p) const override { return bounds().contains(p); }

private:
    std::string id_ = "puff";
};

std::shared_ptr<rt::Sprite> filled(double x, double y, double w, double h, std::uint32_t colour) {
    auto sprite = rt::make<rt::Sprite>();
    sprite->setPosition(x, y);
    sprite->graphics().beginFill(colour);
    sprite->graphics().drawRect(0, 0, w, h);
    sprite->graphics().endFill();
    return sprite;
}

struct Kitchen {
    rt::HeadlessHost host;
    std::shared_ptr<rt::SymbolLibrary> library = rt::make<rt::SymbolLibrary>();
    std::vector<std::shared_ptr<rt::Sprite>> tweened;
    int objects = 0;

    Kitchen() {
        // A 24-frame animation: a puff drifting over the whole span, a spark on
        // the second half only, so every loop removes and rebuilds a child.
        auto puff = std::make_shared<BoxDrawing>();
        library->add(rt::SymbolBuilder("Smoke")
                         .frames(24)
                         .place({.name = "puff",
                                 .content = puff,
                                 .first = 1,
                                 .last = 24,
                                 .keys = {{.frame = 1, .y = 0, .tween = true}, {.frame = 24, .y = -12}}})
                         .place({.name = "spark", .content = puff, .first = 13, .last = 24})
                         .build());

        host.start([this](rt::Stage& stage) { build(stage); });
        restartTweens();
        host.move(333, 241);  // the pointer rests over an item
    }

    // 10 screens of 8 panels (a 10 x 8 grid of 60 x 52 panels over the stage),
    // 12 items a panel, then icons inside items until the count is reached.
    void build(rt::Stage& stage) {
        std::vector<std::shared_ptr<rt::Sprite>> panels;
        std::vector<std::shared_ptr<rt::Sprite>> items;
        for (int s = 0; s < 10; ++s) {
            auto screen = stage.addChild(rt::make<rt::Sprite>());
            ++objects;
            for (int p = 0; p < 8; ++p) {
                const int cell = s * 8 + p;
                auto panel = screen->addChild(filled(6 + (cell % 10) * 65.0, 6 + (cell / 10) * 59.0, 60, 52, 0xE0D0B0));
                ++objects;
                panels.push_back(panel);
                for (int i = 0; i < 12; ++i) {
                    auto item = panel->addChild(filled(4 + (i % 4) * 14.0, 4 + (i / 4) * 16.0, 10, 10, 0x906030));
                    ++objects;
                    items.push_back(item);
                }
            }
        }
        for (int c = 0; c < kClips; ++c) {
            auto clip = panels[static_cast<std::size_t>(c)]->addChild(library->build("Smoke"));
            clip->setPosition(50, 40);
            objects += 2;  // the clip and its puff (the spark comes later)
        }
        for (std::size_t i = 0; objects < kObjects; ++i) {
            items[i % items.size()]->addChild(filled(2, 2, 6, 6, 0x40A040));
            ++objects;
        }
        for (std::size_t i = 0; static_cast<int>(tweened.size()) < kTweens; i += items.size() / kTweens)
            tweened.push_back(items[i]);
    }

    // Every tweened item slides 4 px and fades a little, back and forth.
    void restartTweens() {
        for (const auto& item : tweened) {
            const bool out = item->alpha() > 0.9;
            rt::Tweens::instance().to(item, kTweenSeconds,
                                      {{"x", item->x() + (out ? 4 : -4)}, {"alpha", out ? 0.6 : 1}},
                                      {.ease = rt::Ease::Linear});
        }
    }
};

}  // namespace

static void BM_HeadlessTick(benchmark::State& state) {
    Kitchen kitchen;
    for (auto _ : state) {
        kitchen.host.tick(1);
        if (rt::Tweens::instance().count() < kTweens) {
            state.PauseTiming();
            kitchen.restartTweens();
            state.ResumeTiming();
        }
    }
    state.counters["objects"] = kitchen.objects;
    state.counters["tweens"] = static_cast<double>(rt::Tweens::instance().count());
    rt::cancelAllTweens();
}
BENCHMARK(BM_HeadlessTick)->Unit(benchmark::kMicrosecond);

// Points spread over the stage: on items, icons, clips and panel backgrounds, in
// the gaps between panels and beyond the last ones, where nothing lies and the
// whole tree is searched.
static void BM_HitTest(benchmark::State& state) {
    Kitchen kitchen;
    std::vector<rt::Point> points;
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col) points.push_back({7 + col * 83.0, 9 + row * 61.0});
    for (const rt::Point miss : {rt::Point{68, 30}, rt::Point{300, 62}, rt::Point{655, 200}, rt::Point{320, 475}})
        points.push_back(miss);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kitchen.host.input().hitTarget(points[next]));
        next = (next + 1) % points.size();
    }
    state.counters["objects"] = kitchen.objects;
    rt::cancelAllTweens();
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);
