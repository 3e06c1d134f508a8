/*
 * Checks that 3000 ms converts to 90 ticks, thirty a second.
 */
#include <gtest/gtest.h>

#include "runtime/core/Clock.h"

TEST(Clock, ThreeSecondsAreNinetyTicks) { EXPECT_EQ(rt::msToTicks(3000), 90); }
