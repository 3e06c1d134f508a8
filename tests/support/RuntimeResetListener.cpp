// Every test program puts the runtime's globals back before and after each
// test (tests/support/RuntimeReset.h).
#include "tests/support/RuntimeReset.h"

namespace {
[[maybe_unused]] const bool installed = test_support::resetAroundEachTest(test_support::resetRuntime);
}  // namespace
