/*
 * Steps single player shots through their update routines and checks when they leave, which
 * picture they show and where they aim. A test joins a player, spawns a shot, overwrites the
 * global shot arrays to reach the state it wants, then updates that shot directly, without running
 * whole frames. The alive field doubles as the shot's age: it is 1 after the spawn, counts up with
 * the updates and is 0 once the shot is gone.
 */
#include <cmath>
#include <vector>

#include "enemies/boss_state.h"
#include "objects/angles.h"
#include "play_fixture.h"

namespace {

using PlayerShots = PlayTest;

TEST_F(PlayerShots, MainShotLeavesAtTheFieldEdges) {
  struct Case {
    double x, y;
    bool stays;
  } cases[] = {{500.0, 100.0, true},  {500.5, 100.0, false}, {100.0, -20.0, true},
               {100.0, -20.5, false}, {-20.5, 100.0, false}, {100.0, 500.5, false},
               {-20.0, 500.0, true}};
  // A main shot stays from -20 to 500 on both axes, bounds included: 500.0 stays and 500.5 leaves.
  for (const Case& c : cases) {
    Join(0, 1, 0, 240.0, 300.0);
    SpawnPlayerShot(0, 3, 4, 0, 0, 180, 0, 1);
    // Spawning puts the shot at the ship, so the position under test is written afterwards. Its
    // speed is 0, so the update judges exactly this point.
    shotX[0][3] = c.x;
    shotY[0][3] = c.y;
    // The entry comes first and the player second here, the reverse of SpawnPlayerShot and of the
    // array indices.
    UpdateMainShot(3, 0);
    EXPECT_EQ(shotAlive[0][3] != 0, c.stays) << c.x << ", " << c.y;
    if (!c.stays) {
      EXPECT_EQ(shotX[0][3], 0.0);
    }
  }
}

TEST_F(PlayerShots, MainShotAndSparkLifetimes) {
  Join(0, 1, 0, 240.0, 300.0);
  SpawnPlayerShot(0, 0, 4, 0, 0, 180, 0, 1);
  // The age starts at 1, so 98 updates bring it to 99 and the next one removes the shot.
  for (int i = 0; i < 98; ++i) UpdateMainShot(0, 0);
  EXPECT_EQ(shotAlive[0][0], 99);
  UpdateMainShot(0, 0);
  EXPECT_EQ(shotAlive[0][0], 0);

  // A spark shows three pictures and is gone on its eighth update.
  SpawnPlayerShot(0, 1, 4, 0, 0, 180, 0, 1);
  // The kind is changed by hand, not by a hit, so the shot's own picture 1 is still there after
  // the first update.
  shotKind[0][1] = SHOT_KIND_SPARK;
  std::vector<int> pictures;
  for (int i = 0; i < 8 && shotAlive[0][1] > 0; ++i) {
    UpdateMainShot(1, 0);
    pictures.push_back(shotImage[0][1]);
  }
  EXPECT_EQ(pictures, (std::vector<int>{1, EffectPicture(1), EffectPicture(1), EffectPicture(2),
                                        EffectPicture(2), EffectPicture(3), EffectPicture(3),
                                        EffectPicture(3)}));
  EXPECT_EQ(shotAlive[0][1], 0);
}

TEST_F(PlayerShots, LaserHangsFromTheShipUntilFocusIsLetGo) {
  Join(0, 0, 0, 240.0, 300.0);
  // The last argument is how long the action has been held: 0 is released, 1 is the frame of the
  // press, more is held on.
  Act(ACTION_SLOW, 0, 9);
  SpawnPlayerShot(0, 0, 103, 0, 0, 180, 16, 1);
  SpawnPlayerShot(0, 1, 0, 0, 0, 180, 16, 1);
  // The ship moves after the spawn, so x = 250 can only come from the laser following it. Its y is
  // the ship's 300 less 16.
  playerX[0] = 250.0;
  UpdateMainShot(0, 0);
  EXPECT_EQ(shotX[0][0], 250.0);
  EXPECT_NEAR(shotY[0][0], 284.0, 1e-9);
  Act(ACTION_SLOW, 0, 0);
  UpdateMainShot(0, 0);
  UpdateMainShot(1, 0);
  EXPECT_EQ(shotAlive[0][0], 0);
  EXPECT_NE(shotAlive[0][1], 0);  // a normal shot stays
}

TEST_F(PlayerShots, Ship1SlowPressEmptiesEveryMainShot) {
  Join(1, 1, 0, 240.0, 300.0);
  for (int e = 0; e < MAIN_SHOTS; ++e) SpawnPlayerShot(1, e, 4, 0, 0, 180, 16, 1);
  shotKind[1][7] = SHOT_KIND_SPARK;
  Act(ACTION_SLOW, 1, 2);
  UpdateMainShot(0, 1);
  EXPECT_NE(shotAlive[1][39], 0);  // held, not pressed: nothing happens
  Act(ACTION_SLOW, 1, 1);
  // Only entry 0 is updated, yet the press empties the whole table, the spark in entry 7 included.
  UpdateMainShot(0, 1);
  for (int e = 0; e < MAIN_SHOTS; ++e) EXPECT_EQ(shotAlive[1][e], 0) << e;
}

// Fires one option shot from a fixed point and compares its new angle with the angle to the
// expected target. The mode passed to Fire selects the homing type.
class OptionHoming : public PlayTest {
 protected:
  // A shot of player 0 at (240, 300) flying straight up at speed 10, seen on
  // its second update.
  void Fire(int mode) {
    Join(0, 0, mode, 240.0, 300.0);
    optionX[0] = 240.0;
    optionY[0] = 300.0;
    SpawnOptionShot(0, 0, 8, 0, 0, 180, 10, 1);
    optShotVy[0][0] = 0.0;  // stays put, so the aim is easy to read
    optShotVx[0][0] = 0.0;
    optShotAlive[0][0] = 2;
  }
  // Measured from the point where the shot hangs still, so the angles can be compared exactly.
  static double AimTo(double x, double y) { return AngleBetween(240.0, 300.0, x, y); }
};

TEST_F(OptionHoming, Type1PicksTheLastNearTargetElseTheHighestThenTheBoss) {
  struct Target {
    int slot;
    double x, y;
  };
  struct Case {
    const char* name;
    std::vector<Target> targets;
    bool boss;
    double wantX, wantY;
  } cases[] = {
      {"near ones: the last", {{510, 270, 300}, {520, 240, 330}, {530, 100, 100}}, true, 240, 330},
      {"none near: the highest", {{510, 100, 100}, {530, 400, 100}, {520, 300, 50}}, false, 400, 100},
      {"none near: then the boss", {{510, 100, 100}}, true, 50, 60},
      {"outside the box is no target", {{510, 100, -30}, {520, 490, 100}}, false, 0, 0},
  };
  // "Highest" means the slot number, not the place on screen: slot 530 at y 100 wins over slot 520
  // at y 50. A near enemy comes before the boss, but the boss comes before a far enemy.
  for (const Case& c : cases) {
    // Targets of the previous case would still be found, so the flyer slots are emptied first.
    for (int s = 500; s < 600; ++s) ClearSlot(s);
    for (const Target& t : c.targets) Place(t.slot, 30, t.x, t.y, 10);
    // The boss object is placed in all cases; a gauge of 0 is what keeps it from being a target.
    bossGauge = c.boss ? 100 : 0;
    currentBossSlot = 100;
    Place(100, 90, 50, 60, 20);
    Fire(1);
    UpdateOptionShot(0, 0);
    // A wanted x of 0 marks the case without a target, where the shot keeps flying straight up.
    if (c.wantX == 0) {
      EXPECT_EQ(optShotAngle[0][0], 180.0) << c.name;
    } else {
      EXPECT_EQ(optShotAngle[0][0], AimTo(c.wantX, c.wantY)) << c.name;
      EXPECT_NEAR(std::hypot(optShotVx[0][0], optShotVy[0][0]), 10.0, 1e-9) << c.name;
    }
  }
}

TEST_F(OptionHoming, Type1HomesOnlyOnItsSecondFrame) {
  Place(540, 30, 100, 100, 10);
  Fire(1);
  // One frame past the homing age, so the target in slot 540 is ignored.
  optShotAlive[0][0] = 3;
  UpdateOptionShot(0, 0);
  EXPECT_EQ(optShotAngle[0][0], 180.0);
}

TEST_F(OptionHoming, Type2PrefersTheBossUnlessItIsShielded) {
  struct Case {
    const char* name;
    int stage, variant, gauge;
    double bossRadius;
    bool onBoss;
  } cases[] = {
      {"boss", 1, 1, 100, 20, true},
      {"stage 3 variant 1 shielded", 3, 1, 100, 20, false},
      {"stage 3 variant 5 shielded", 3, 5, 100, 20, false},
      {"stage 3 variant 2", 3, 2, 100, 20, true},
      {"no gauge", 1, 0, 0, 20, false},
      {"no radius", 1, 0, 100, 0, false},
  };
  // Slot 520 is both the nearer and the higher-numbered enemy, so it is the fallback whenever the
  // boss can't be aimed at.
  for (const Case& c : cases) {
    Place(520, 30, 300, 100, 10);
    Place(510, 30, 100, 100, 10);
    Place(120, 90, 50, 60, c.bossRadius, c.variant);
    currentBossSlot = 120;
    bossGauge = c.gauge;
    stageNumber = c.stage;
    Fire(2);
    optShotAlive[0][0] = 10;  // homes at 2 and 10 of its cycle
    UpdateOptionShot(0, 0);
    EXPECT_EQ(optShotAngle[0][0], c.onBoss ? AimTo(50, 60) : AimTo(300, 100)) << c.name;
  }
}

TEST_F(PlayerShots, Type2ShotsCycleTheirPicturesAndNeverAge) {
  Join(0, 0, 2, 240.0, 300.0);
  shotPowerLevel[0] = 6;
  SpawnOptionShot(0, 0, 9, 0, 0, 180, 0, 1);
  optShotX[0][0] = -100.0;  // off the left edge: stays, since its age never passes 50
  std::vector<int> seen;
  for (int i = 0; i < 300; ++i) {
    UpdateOptionShot(0, 0);
    if (i < 16) seen.push_back(optShotImage[0][0]);
  }
  // The picture goes by the age at the start of an update. The 16th update starts at 16, wraps to
  // 1 and ends at 2, so the cycle is 15 long; after 300 updates the age is 2 + 14 = 16.
  EXPECT_EQ(optShotAlive[0][0], 2 + 299 % 15);
  EXPECT_EQ(seen[2], 1);
  EXPECT_EQ(seen[3], PowerPic(1, 1));   // alive 4
  EXPECT_EQ(seen[7], PowerPic(1, 2));   // alive 8
  EXPECT_EQ(seen[11], PowerPic(1, 3));  // alive 12
  EXPECT_EQ(seen[15], PowerPic(1, 0));  // alive 16, back to 1
}

TEST_F(PlayerShots, OptionShotRemovalAndAge) {
  struct Case {
    double x, y;
    int alive;
    bool stays;
  } cases[] = {{500.0, 100.0, 5, true}, {500.5, 100.0, 5, false}, {100.0, -20.5, 5, false},
               {100.0, 560.0, 5, true}, {100.0, 560.5, 5, false}, {-30.0, 100.0, 50, true},
               {-30.0, 100.0, 51, false}, {100.0, 100.0, 199, false}};
  // Option shots may go lower than main shots, down to y 560. Beyond the left edge they are kept
  // until age 50, and even in mid-field an update that starts at age 199 removes them.
  for (const Case& c : cases) {
    Join(0, 0, 0, 240.0, 300.0);
    SpawnOptionShot(0, 0, 1, 0, 0, 180, 0, 1);
    optShotX[0][0] = c.x;
    optShotY[0][0] = c.y;
    optShotAlive[0][0] = c.alive;
    UpdateOptionShot(0, 0);
    EXPECT_EQ(optShotAlive[0][0] != 0, c.stays) << c.x << ", " << c.y << " at " << c.alive;
  }
}

}  // namespace
