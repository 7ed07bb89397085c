/*
 * Registers a small int table and a double, then looks them up by name, formats and sets them
 * through the returned reference, and hashes the registered globals.
 */
#include <gtest/gtest.h>

#include "shell/registry.h"

namespace {
// The tests write to this table and the first one leaves -7 in [2][1], so later checks compare
// with values read at the time.
int registryProbe[3][2] = {{1, 2}, {3, 4}, {5, 6}};
double registryProbeReal = 0.25;
}  // namespace
REGISTER_GLOBAL(registryProbe);
REGISTER_GLOBAL(registryProbeReal);

TEST(Registry, ResolvesIndexedNamesAndSetsValues) {
  GlobalRef ref;
  std::string error;
  ASSERT_TRUE(ResolveGlobal("registryProbe[2][1]", &ref, &error)) << error;
  EXPECT_EQ(FormatGlobal(ref), "6");
  ASSERT_TRUE(SetGlobal(ref, "-7", &error));
  EXPECT_EQ(registryProbe[2][1], -7);
  ASSERT_TRUE(ResolveGlobal("registryProbeReal", &ref, &error));
  EXPECT_EQ(FormatGlobal(ref), "0.25");
}

TEST(Registry, RejectsBadExpressions) {
  GlobalRef ref;
  std::string error;
  // Covers an unknown name, indices past the end or negative, too few or too many of them, a
  // non-number, and an index on a scalar.
  for (const char* bad : {"noSuchGlobal", "registryProbe[3][0]", "registryProbe[1]", "registryProbe[0][0][0]",
                          "registryProbe[x][0]", "registryProbeReal[0]", "registryProbe[-1][0]"}) {
    EXPECT_FALSE(ResolveGlobal(bad, &ref, &error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

TEST(Registry, HashFollowsEveryValue) {
  std::uint64_t before = HashGlobals();
  registryProbe[0][0] += 1;
  EXPECT_NE(HashGlobals(), before);
  // Putting the old value back restores the old hash, so it depends on the values and not on how
  // often they were written.
  registryProbe[0][0] -= 1;
  EXPECT_EQ(HashGlobals(), before);
}
