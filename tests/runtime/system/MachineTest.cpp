/*
 * Tests what the runtime reports about the machine: version, system name, local time, memory,
 * frame rate and domain. Several of these can be overridden, and the tests check both the override
 * and the return to the default. Local time comes from the wall clock or, in virtual time, from a
 * start time plus the ticks of the shared clock, so those tests depend on how many ticks have run.
 */
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "SystemFixture.h"
#include "runtime/core/Error.h"
#include "tests/support/RuntimeReset.h"

namespace {

using rt::LocalTime;

class Machine : public SystemTest {};

TEST_F(Machine, VersionIsTheLinuxRuntimeUntilATestPretendsOtherwise) {
    EXPECT_EQ(rt::runtimeVersion(), "LNX 10,0,0,0");
    rt::setRuntimeVersion("LNX 8,5,0,1");
    EXPECT_EQ(rt::runtimeVersion(), "LNX 8,5,0,1");
    rt::setRuntimeVersion(std::nullopt);
    EXPECT_EQ(rt::runtimeVersion(), "LNX 10,0,0,0");
}

TEST_F(Machine, SystemNameSaysLinux) { EXPECT_NE(rt::osName().find("Linux"), std::string::npos); }

TEST_F(Machine, VirtualLocalTimeIsTheStartPlusTheTicks) {
    EXPECT_EQ(rt::localTime(), rt::kDefaultStartTime);
    rt::setStartTime({2020, 3, 4, 9, 5, 3, 7});
    EXPECT_EQ(rt::localTime(), (LocalTime{2020, 3, 4, 9, 5, 3, 7}));

    auto& clock = rt::Clock::instance();
    // 7 + 33.33 gives 40.33, shown as 40.
    clock.tick();  // 33.33 ms: milliseconds are cut, not rounded
    EXPECT_EQ(rt::localTime(), (LocalTime{2020, 3, 4, 9, 5, 3, 40}));
    // Starts at 1 because one tick has run already. The milliseconds are back at 7 after 90 ticks,
    // so the cut must be made on the total: 90 ticks of 33 ms would come to 2970.
    for (int i = 1; i < 90; ++i) clock.tick();  // 3000 ms in all
    EXPECT_EQ(rt::localTime(), (LocalTime{2020, 3, 4, 9, 5, 6, 7}));
}

TEST_F(Machine, VirtualLocalTimeRunsOverMidnightAndMonthEnds) {
    struct Case {
        LocalTime start;
        int ticks;
        LocalTime expected;
    };
    // One tick from 990 ms gives 1023.33, which is 23 ms into the next second and carries through
    // to the date. Ninety ticks are three seconds, so 23:59:58 becomes 00:00:01.
    const std::vector<Case> cases = {
        {{2020, 2, 28, 23, 59, 59, 990}, 1, {2020, 2, 29, 0, 0, 0, 23}},  // leap day
        {{2021, 2, 28, 23, 59, 59, 990}, 1, {2021, 3, 1, 0, 0, 0, 23}},   // no leap day
        {{2012, 12, 31, 23, 59, 58, 0}, 90, {2013, 1, 1, 0, 0, 1, 0}},    // new year
        {{2012, 7, 27, 9, 59, 59, 999}, 0, {2012, 7, 27, 9, 59, 59, 999}},
    };
    for (const auto& c : cases) {
        // Without this the ticks of earlier rows would be added to the start of this one.
        test_support::resetRuntime();
        rt::setStartTime(c.start);
        for (int i = 0; i < c.ticks; ++i) rt::Clock::instance().tick();
        EXPECT_EQ(rt::localTime(), c.expected) << c.start.year << "-" << c.start.month << "-" << c.start.day;
    }
}

TEST_F(Machine, AStartThatDoesNotExistIsRefused) {
    for (const LocalTime& bad : {LocalTime{2021, 2, 29, 0, 0, 0, 0}, LocalTime{2021, 13, 1, 0, 0, 0, 0},
                                 LocalTime{2021, 1, 1, 24, 0, 0, 0}, LocalTime{2021, 1, 1, 0, 60, 0, 0},
                                 LocalTime{2021, 1, 1, 0, 0, 0, 1000}, LocalTime{2021, 1, 0, 0, 0, 0, 0}}) {
        EXPECT_THROW(rt::setStartTime(bad), rt::ArgumentError);
    }
    // A refused start leaves the old one in place.
    EXPECT_EQ(rt::startTime(), rt::kDefaultStartTime);
}

TEST_F(Machine, RealLocalTimeIsTheWallClock) {
    rt::setTimeSource(rt::TimeSource::Real);
    auto wallNow = [] {
        const std::time_t t = std::time(nullptr);
        std::tm tm{};
        localtime_r(&t, &tm);
        return tm;
    };
    // The runtime's reading is taken between two of our own, so it must lie between them even if
    // the year turns meanwhile.
    const std::tm before = wallNow();
    const LocalTime now = rt::localTime();
    const std::tm after = wallNow();
    EXPECT_GE(now.year, before.tm_year + 1900);
    EXPECT_LE(now.year, after.tm_year + 1900);
    EXPECT_GE(now.milliseconds, 0);
    EXPECT_LT(now.milliseconds, 1000);
    // If the minute changed between the two readings, either one could be right, so the comparison
    // is left out.
    if (before.tm_min == after.tm_min) {
        EXPECT_EQ(now.hours, before.tm_hour);
        EXPECT_EQ(now.minutes, before.tm_min);
    }
}

TEST_F(Machine, MemoryInUseGrowsWithTouchedMemory) {
    const std::uint64_t before = rt::memoryInUse();
    EXPECT_GT(before, 0u);
    // Filling the 64 MiB with ones touches the pages, which makes them count as memory in use.
    // Half of that is asked for below, to leave room for other changes.
    std::vector<char> block(std::size_t{64} << 20, 1);
    EXPECT_GE(rt::memoryInUse(), before + (std::uint64_t{32} << 20));
    EXPECT_EQ(block[12345], 1);
}

TEST_F(Machine, FrameRateCountsTheFramesOfTheLastWallSecond) {
    using namespace std::chrono;
    EXPECT_EQ(rt::measuredFrameRate(), 0.0);
    const auto t0 = steady_clock::now();
    // The frames fall at 0, 33, 66 and so on up to 1966 ms. The second before the last one holds
    // frames 30 to 59, which is 30; frame 29, at 966 ms, is exactly one second old and must not
    // count. These times lie ahead of the real clock, so the second has to be measured back from
    // the newest frame.
    for (int i = 0; i < 60; ++i) rt::countFrame(t0 + milliseconds{i * 1000 / 30});
    EXPECT_EQ(rt::measuredFrameRate(), 30.0);
    // A stall of two seconds: only the frame after it is in the last second.
    rt::countFrame(t0 + seconds{4});
    EXPECT_EQ(rt::measuredFrameRate(), 1.0);
    rt::resetFrameRate();
    EXPECT_EQ(rt::measuredFrameRate(), 0.0);
}

TEST_F(Machine, DomainIsLocalhostUnlessATestSetsOne) {
    EXPECT_EQ(rt::documentDomain(), "localhost");
    rt::setDocumentDomain("games.example.test");
    EXPECT_EQ(rt::documentDomain(), "games.example.test");
    rt::resetSystemServices();
    EXPECT_EQ(rt::documentDomain(), "localhost");
}

}  // namespace
