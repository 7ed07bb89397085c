/*
 * Checks what an enemy's death leaves in the pool: explosions in slots 600 to 699, items in 700 to
 * 799 and, at difficulty 4, a shooter in 510 to 599. PlaceEnemy puts a live enemy in slot 520 with
 * a killer, a destroy routine runs on that slot, and LiveIn reads back what was spawned. No test
 * here runs the pool update, so explosions pile up until cleared and each test sets the enemy's
 * age by hand.
 */
#include <vector>

#include "effects_fixture.h"
#include "objects/destroy.h"
#include "objects/pool.h"
#include "objects/spawn.h"

namespace {

using EffectsDestroyTest = EffectsTest;

constexpr int ENEMY = 520;

void PlaceEnemy(double x, double y, int killer) {
  SpawnObject(ENEMY, 0, -1, 1000, x, y, 0.0, 0.0, 0, 7);
  objKiller[ENEMY] = killer;
}

TEST_F(EffectsDestroyTest, DropKindFollowsTheKillersBombStock) {
  struct Case {
    int killer, bombs, kind;
  };
  const Case cases[] = {
      {1, 8, 3}, {1, 5, 0}, {1, 6, 1}, {1, 20, 10}, {0, 15, 10}, {0, 0, 0},
      {7, 9, 4},  // a killer that names no player counts as player index 0
  };
  for (const Case& c : cases) {
    bombStock[0] = bombStock[1] = 0;
    // Only the stock that should be read is filled; reading the other player's would give kind 0.
    // The rows fit the stock minus 5, held within 0 to 10: 8 gives 3 and 20 gives 10.
    bombStock[c.killer == 1 ? 1 : 0] = c.bombs;
    EXPECT_EQ(DropKindForKiller(c.killer), c.kind) << c.killer << " " << c.bombs;
  }
}

TEST_F(EffectsDestroyTest, SmallDeathLeavesExplosionItemAndOnHardestAShooter) {
  struct Case {
    int area, difficulty;
    size_t items, shooters;
  };
  // Area 4 drops the item and difficulty 4 adds the shooter, independently of each other: the last
  // row has both.
  const Case cases[] = {{1, 1, 1, 0}, {4, 1, 0, 0}, {2, 4, 1, 1}, {4, 4, 0, 1}};
  for (const Case& c : cases) {
    stageArea = c.area;
    difficulty = c.difficulty;
    // Player 1 is the killer, so a stock of 8 makes the item kind 3.
    bombStock[1] = 8;
    PlaceEnemy(150.0, 90.0, 1);
    DestroyEnemy(ENEMY);
    SCOPED_TRACE(testing::Message() << "area " << c.area << " difficulty " << c.difficulty);

    EXPECT_EQ(objAge[ENEMY], 0);
    EXPECT_EQ(soundRequest[SE_EXPLOSION], 1);
    std::vector<Spawned> blasts = LiveIn(600, 699);
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0].kind, 0);
    EXPECT_EQ(blasts[0].x, 150.0);
    EXPECT_EQ(blasts[0].life, 1000);
    EXPECT_EQ(objScale[blasts[0].slot], 1.0);

    std::vector<Spawned> items = LiveIn(700, 799);
    ASSERT_EQ(items.size(), c.items);
    if (c.items == 1) {
      EXPECT_EQ(items[0].kind, 3);
      EXPECT_EQ(items[0].life, 500);
      EXPECT_EQ(objVy[items[0].slot], -2.0);  // the item defaults make it rise
    }

    // The dying enemy's own slot is taken again by nothing but the shooter.
    std::vector<Spawned> shooters = LiveIn(510, 599);
    ASSERT_EQ(shooters.size(), c.shooters);
    if (c.shooters == 1) {
      EXPECT_EQ(shooters[0].kind, 1);
      EXPECT_EQ(shooters[0].life, 50);
      EXPECT_EQ(shooters[0].parent, -1);
      EXPECT_EQ(shooters[0].y, 90.0);
      EXPECT_EQ(objHp[shooters[0].slot], 55);  // with the kind defaults
    }
    // The next row counts live slots again, so nothing of this death may remain.
    for (int s = 0; s < POOL_SLOTS; ++s) ClearSlot(s);
    soundRequest[SE_EXPLOSION] = 0;
  }
}

TEST_F(EffectsDestroyTest, LargeDeathExplodesOnItsAgesAndDropsFiveItemsAt52) {
  stageArea = 4;  // the boss area keeps these items
  bombStock[0] = 7;
  PlaceEnemy(200.0, 150.0, 0);
  std::vector<int> blastAges;
  for (int age = 2; age <= 53; ++age) {
    objAge[ENEMY] = age;
    soundRequest[SE_EXPLOSION] = 0;
    // Earlier explosions are still live, so only a rise in the count marks a new one.
    size_t before = LiveIn(600, 699).size();
    RunLargeEnemyDeath(ENEMY);
    if (LiveIn(600, 699).size() > before) {
      blastAges.push_back(age);
      EXPECT_EQ(soundRequest[SE_EXPLOSION], 1);
    }
    if (age == 10) {
      std::vector<Spawned> first = LiveIn(600, 699);
      EXPECT_EQ(first[0].x, 188.0);
      EXPECT_EQ(first[0].y, 138.0);
      EXPECT_EQ(first[0].kind, 1);
      EXPECT_EQ(first[0].life, 50);
    }
    // Until age 52 the routine must neither free the slot nor touch its age.
    if (age < 52) {
      EXPECT_TRUE(LiveIn(700, 799).empty());
      EXPECT_EQ(objAge[ENEMY], age);
    }
    // Age 52 frees the slot; another pass would write an age into it and hide that.
    if (age == 52) break;
  }
  EXPECT_EQ(blastAges, (std::vector<int>{10, 20, 24, 28, 32, 40, 44, 48}));
  EXPECT_EQ(objAge[ENEMY], 0);
  std::vector<Spawned> items = LiveIn(700, 799);
  ASSERT_EQ(items.size(), 5u);
  // The enemy's centre, then the corners 24 away, in spawn order, which is slot order because the
  // item range was empty.
  const double at[5][2] = {{200, 150}, {224, 174}, {224, 126}, {176, 174}, {176, 126}};
  for (int n = 0; n < 5; ++n) {
    EXPECT_EQ(items[n].x, at[n][0]);
    EXPECT_EQ(items[n].y, at[n][1]);
    EXPECT_EQ(items[n].kind, 2);
  }

  // Past its end the sequence does nothing.
  PlaceEnemy(200.0, 150.0, 0);
  objAge[ENEMY] = 53;
  RunLargeEnemyDeath(ENEMY);
  EXPECT_EQ(objAge[ENEMY], 53);
  EXPECT_EQ(LiveIn(700, 799).size(), 5u);
}

TEST_F(EffectsDestroyTest, LargeDeathWithoutDropEndsInABigExplosion) {
  PlaceEnemy(100.0, 100.0, 0);
  // Starting at 49 leaves the big explosion of age 52 as the only one in the range.
  for (int age = 49; age <= 56; ++age) {
    objAge[ENEMY] = age;
    RunLargeEnemyDeathNoDrop(ENEMY);
    if (age == 52) {
      EXPECT_EQ(soundRequest[SE_BIG_EXPLOSION], 1);
      std::vector<Spawned> blasts = LiveIn(600, 699);
      ASSERT_EQ(blasts.size(), 1u);
      EXPECT_EQ(objScale[blasts[0].slot], 3.0);
      EXPECT_EQ(blasts[0].x, 100.0);
    }
    // The enemy outlives the big explosion by four frames; its slot is freed at 56.
    if (age < 56) {
      EXPECT_EQ(objAge[ENEMY], age);
    }
  }
  EXPECT_EQ(objAge[ENEMY], 0);
  EXPECT_TRUE(LiveIn(700, 799).empty());
}

}  // namespace
