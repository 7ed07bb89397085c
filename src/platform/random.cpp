// Random numbers: one MT19937 for the whole game, so a run is the same from
// the same inputs. One 32-bit draw per call whatever n is, reduced by a fixed
// multiply-shift (std::uniform_int_distribution differs between libraries).
#include <cstdint>
#include <random>

#include "platform/platform.h"

namespace {
std::mt19937 generator(0);
}

int SeedRandom(int seed) {
  generator.seed(static_cast<std::uint32_t>(seed));
  return 0;
}

int NextRandom(int n) {
  std::uint64_t draw = generator();
  if (n <= 0) return 0;
  return static_cast<int>((draw * (static_cast<std::uint64_t>(n) + 1)) >> 32);
}
