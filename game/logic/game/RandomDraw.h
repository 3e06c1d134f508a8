#pragma once
// The naughty game's random draws, all from the runtime's uniform number r in
// [0, 1).
#include <cmath>

#include "runtime/core/Random.h"

namespace mirel::draw {

// A whole number from 0 to n − 1, each equally likely: ⌊r × n⌋.
[[nodiscard]] inline int floorOver(int n) { return static_cast<int>(std::floor(rt::random() * n)); }

// ⌈r × 100⌉: 1 to 100, each equally likely (0 only for r = 0, read like 1).
[[nodiscard]] inline int ceilOver100() { return static_cast<int>(std::ceil(rt::random() * 100)); }

// One of k equally likely variants, 1 to k: ⌊r × k⌋ + 1. (Rounding r × k up
// would give the same odds but 0 for r = 0, a variant that does not exist.)
[[nodiscard]] inline int variant(int k) { return floorOver(k) + 1; }

}  // namespace mirel::draw
