// The game's one random sequence.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/platform.h"

namespace {

std::vector<int> Draws(int n, int count) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(NextRandom(n));
  return out;
}

TEST(Random, SeedZeroGivesTheSameSequenceEveryTime) {
  SeedRandom(0);
  // The first MT19937 output for seed 0 is 2357136044; n = INT_MAX keeps its top 31 bits.
  EXPECT_EQ(NextRandom(INT_MAX), 2357136044u >> 1);
  SeedRandom(0);
  std::vector<int> first = Draws(100, 50);
  SeedRandom(0);
  EXPECT_EQ(Draws(100, 50), first);
  SeedRandom(1);
  EXPECT_NE(Draws(100, 50), first);
}

TEST(Random, DrawsStayWithinZeroToNAndReachBothEnds) {
  SeedRandom(0);
  for (int n : {1, 2, 4, 9, 90, 360}) {
    std::vector<int> seen(n + 1, 0);
    for (int v : Draws(n, 200 * (n + 1))) {
      ASSERT_GE(v, 0) << n;
      ASSERT_LE(v, n) << n;
      ++seen[v];
    }
    for (int v = 0; v <= n; ++v) EXPECT_GT(seen[v], 0) << n << " never gave " << v;
  }
}

// n <= 0 gives 0 but still takes its draw, so the calls after it see the
// same numbers whatever n was.
TEST(Random, EveryCallTakesOneDrawAndNAtMostZeroGivesZero) {
  SeedRandom(0);
  NextRandom(5);
  std::vector<int> after = Draws(1000, 10);
  for (int n : {0, -1, INT_MIN}) {
    SeedRandom(0);
    EXPECT_EQ(NextRandom(n), 0) << n;
    EXPECT_EQ(Draws(1000, 10), after) << n;
  }
}

}  // namespace
