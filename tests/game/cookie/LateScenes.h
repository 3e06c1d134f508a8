#pragma once
// What the tests of the cookie's third and fourth scenes add to the cookie
// frame: a log of every report and "change scene" the scene under test sends
// (its items, its stroke gesture, the scene itself), a snapshot of what a
// player can see change, and the way into scene 3 or 4 by mouse.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/events/EventCooking.h"
#include "game/logic/cooking/cookingTools/DrawLine.h"
#include "runtime/core/Object.h"
#include "runtime/tween/Tweens.h"
#include "tests/game/cookie/CookieHarness.h"

namespace cookie_test {

// Every "finish action" code and "change scene" that reaches it, in order.
class EventLog : public rt::Object {
public:
    void listenTo(rt::EventDispatcher& source) {
        source.addEventListener(mirel::EventCooking::FINISH_ACTION, this, &EventLog::onEvent);
        source.addEventListener(mirel::EventCooking::CHANGE_SCENE, this, &EventLog::onEvent);
    }
    void stopListening(rt::EventDispatcher& source) {
        source.removeEventListener(mirel::EventCooking::FINISH_ACTION, this, &EventLog::onEvent);
        source.removeEventListener(mirel::EventCooking::CHANGE_SCENE, this, &EventLog::onEvent);
    }
    [[nodiscard]] std::size_t count(const std::string& text) const {
        std::size_t n = 0;
        for (const auto& e : events)
            if (e == text) ++n;
        return n;
    }
    std::vector<std::string> events;  // the code, or "change scene"

private:
    void onEvent(mirel::EventCooking& event) {
        events.push_back(event.type() == mirel::EventCooking::CHANGE_SCENE ? event.type() : event.pram().value_or(""));
    }
};

// A click or stroke out of turn, named for the failure message.
struct Poke {
    std::string what;
    std::function<void()> act;
};
// One step of a scene's play: how it is reached from the step before, whether
// an animation runs through it (the frame then moves by itself), and what must
// do nothing there.
struct QuietStep {
    std::string name;
    std::function<void()> reach;
    bool animating;
    std::vector<Poke> pokes;
};

class LateScenesTest : public CookieTest {
protected:
    void TearDown() override {
        for (const auto& source : watched_)
            if (auto alive = source.lock()) log_->stopListening(*alive);
        watched_.clear();
        CookieTest::TearDown();
    }

    // The recipe played by mouse up to scene n, current and slid in; the log
    // hears it from then on; no sound is pending in the log.
    void toScene(int n) {
        openCooking();
        playUpTo(n);
        ASSERT_EQ(driver()->currStep(), n);
        ASSERT_TRUE(driver()->isChangeComplete());
        auto current = driver()->sceneArr().at(static_cast<std::size_t>(n - 1));
        watch(*current, current);
        for (const auto& item : current->itemArr()) watch(*item, item);
        for (const auto& child : current->scene()->children())
            if (auto gesture = std::dynamic_pointer_cast<mirel::DrawLine>(child)) watch(*gesture, gesture);
        (void)soundsPlayed();
    }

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

    // Leaves through the pause window, then lets `seconds` pass: no sound,
    // no report, no scene-change sound and no tween afterwards, and the level
    // map stays.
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

}  // namespace cookie_test
