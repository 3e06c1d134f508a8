// Every game test program puts the game's globals back before and after each
// test, on top of the runtime's (tests/support/RuntimeReset.h).
#include "tests/support/GameHarness.h"
#include "tests/support/RuntimeReset.h"

namespace {
[[maybe_unused]] const bool installed = test_support::resetAroundEachTest(game_test::resetGameGlobals);
}  // namespace
