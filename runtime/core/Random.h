#pragma once
// Uniform random numbers in [0, 1), strictly below 1 (53 bits). Seeded from the
// clock unless seeded; tests may inject an exact sequence.
#include <cstdint>
#include <vector>

namespace rt {

[[nodiscard]] double random();
void seedRandom(std::uint64_t seed);
// The next calls return these values, in order, before the generator resumes.
void injectRandom(std::vector<double> values);
// How random() turns one 64-bit draw into [0, 1): its top 53 bits over 2^53, so
// even all ones give 1 - 2^-53, never 1.
[[nodiscard]] double randomFromBits(std::uint64_t bits);

}  // namespace rt
