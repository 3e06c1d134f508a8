#pragma once
// What the tests of the macaron's oven and sandwiching scenes add to the
// macaron frame: the way into scene 3 or 4 (the scenes before it end by the
// driver's own "change scene", so these tests stand on the later scenes
// alone), a log of every report and "change scene" of the scene under test,
// the run of clicks out of turn, and leaving through the pause window.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/events/EventCooking.h"
#include "runtime/tween/Tweens.h"
#include "tests/game/cookie/LateScenes.h"
#include "tests/game/macaron/MacaronHarness.h"

namespace macaron_test {

using cookie_test::EventLog;
using cookie_test::Poke;
using cookie_test::QuietStep;
using game_test::playsOf;

class LateMacaronTest : public MacaronTest {
protected:
    void TearDown() override {
        for (const auto& source : watched_)
            if (auto alive = source.lock()) log_->stopListening(*alive);
        watched_.clear();
        MacaronTest::TearDown();
    }

    // Scene n current and slid in; the log hears it from then on; no sound pending.
    void toScene(int n) {
        openCooking();
        for (int k = 1; k < n; ++k) {
            mirel::EventCooking end(mirel::EventCooking::CHANGE_SCENE);
            driver()->sceneArr().at(static_cast<std::size_t>(k - 1))->dispatchEvent(end);
            waitSceneChange();
        }
        ASSERT_EQ(driver()->currStep(), n);
        ASSERT_TRUE(driver()->isChangeComplete());
        auto current = driver()->sceneArr().at(static_cast<std::size_t>(n - 1));
        watch(*current, current);
        for (const auto& item : current->itemArr()) watch(*item, item);
        (void)soundsPlayed();
    }

    [[nodiscard]] bool shown(int n, const std::string& child) const { return find<rt::DisplayObject>(n, child)->visible(); }

    // Runs the steps in order; at each, every poke leaves what `seen` shows
    // as it was and plays no sound.
    template <class Seen>
    void expectPokesDoNothing(const std::vector<QuietStep>& steps, const std::function<Seen(bool animating)>& seen) {
        for (const auto& step : steps) {
            SCOPED_TRACE(step.name);
            step.reach();
            (void)soundsPlayed();
            for (const auto& poke : step.pokes) {
                SCOPED_TRACE(poke.what);
                const Seen before = seen(step.animating);
                poke.act();
                EXPECT_EQ(seen(step.animating), before);
                EXPECT_TRUE(soundsPlayed().empty());
            }
        }
    }

    // Leaves through the pause window, then lets `seconds` pass: no sound, no
    // report, no tween afterwards, and the level map stays.
    void expectQuietAfterLeaving(double seconds) {
        const std::size_t events = log_->events.size();
        const auto slides = playsOf("sound_changeScene").size();
        leaveThroughPause();
        (void)soundsPlayed();
        player_->tickSeconds(seconds);
        EXPECT_TRUE(soundsPlayed().empty());
        EXPECT_EQ(log_->events.size(), events);
        EXPECT_EQ(playsOf("sound_changeScene").size(), slides) << "no slide sound afterwards";
        EXPECT_EQ(rt::Tweens::instance().count(), 0u) << "no tween left running";
        EXPECT_EQ(screenName(), "UILevelMap");
    }

    std::shared_ptr<EventLog> log_ = rt::make<EventLog>();

private:
    void watch(rt::EventDispatcher& source, const std::shared_ptr<rt::EventDispatcher>& owner) {
        log_->listenTo(source);
        watched_.push_back(owner);
    }
    std::vector<std::weak_ptr<rt::EventDispatcher>> watched_;
};

}  // namespace macaron_test
