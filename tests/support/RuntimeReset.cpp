/*
 * Puts the runtime's shared state back piece by piece, and has a GoogleTest listener do so as each
 * test starts and ends. The listener holds a plain function pointer, so whoever registers it
 * chooses the reset. The class registry is restored from a snapshot, the rest through calls of
 * their own.
 */
#include "tests/support/RuntimeReset.h"

#include <gtest/gtest.h>

#include "runtime/audio/Mixer.h"
#include "runtime/core/ClassRegistry.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Sprite.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/system/System.h"
#include "runtime/tween/Tweens.h"

namespace test_support {

void resetRuntime() {
    rt::Tweens::instance().cancelAllTweens();
    rt::Mixer::instance().reset();
    rt::Clock::instance().reset();
    rt::setBoundary(nullptr);
    rt::Sprite::endDrag();
    rt::DisplayObject::setPointerPosition({0, 0});
    rt::HeadlessHost::clearExitSignal();
    rt::seedRandom(20240601);
    rt::clearLog();
    rt::resetSystemServices();
    // The first call comes before the program's first test.
    auto& registry = rt::ClassRegistry::instance();
    // Initialised once, on the first call; later calls restore this same snapshot, so classes
    // registered before it stay.
    static const auto asBeforeTheTests = registry.snapshot();
    registry.restore(asBeforeTheTests);
}

namespace {

class ResetListener : public ::testing::EmptyTestEventListener {
public:
    explicit ResetListener(void (*reset)()) : reset_(reset) {}

private:
    void OnTestStart(const ::testing::TestInfo&) override { reset_(); }
    void OnTestEnd(const ::testing::TestInfo&) override { reset_(); }
    void (*reset_)();
};

}  // namespace

// GoogleTest owns an appended listener and deletes it; a second call would add another one.
bool resetAroundEachTest(void (*reset)()) {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetListener(reset));
    return true;
}

}  // namespace test_support
