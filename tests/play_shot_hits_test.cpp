/*
 * Puts shots and enemies straight into the global play arrays, runs the collision pass for one
 * player by hand, then reads back hit points, score, killer and the shot's own fields. No frame
 * runs in between, so nothing moves and the distances are exactly those given. Placing things
 * decides nothing: a hit happens only inside CollidePlayerShots or CollideOptionShots.
 */
#include "play_fixture.h"

namespace {

using ShotHits = PlayTest;

// A live main shot of player p, kind 4 (damage 6), standing at (x, y).
void ShotAt(int p, int entry, double x, double y) {
  // The shot spawns at the player's position, so the player has to be moved first. Speed 0 then
  // keeps it there.
  playerX[p] = x;
  playerY[p] = y;
  SpawnPlayerShot(p, entry, 4, 0, 0, 180, 0, 1);
}

void Enemy(int slot, double x, double y, double radius, int hp, int score) {
  objAge[slot] = 5;
  objX[slot] = x;
  objY[slot] = y;
  objRadius[slot] = radius;
  objHp[slot] = hp;
  objScore[slot] = score;
}

TEST_F(ShotHits, FirstEnemyInTestOrderTakesTheHit) {
  struct Case {
    const char* name;
    int a, b;  // two overlapping enemies
    int hit;
  } cases[] = {
      {"flying before ground", 150, 520, 520},
      {"lower flying slot first", 540, 530, 530},
      {"lower ground slot first", 250, 120, 120},
  };
  for (const Case& c : cases) {
    for (int s = 0; s < 600; ++s) ClearSlot(s);
    // The shot is 10 away from the first enemy and about 11.2 from the second, both within the
    // reach of 22. The expected victim is the farther one in all three cases, so test order
    // decides, not distance.
    Enemy(c.a, 100, 100, 10, 50, 0);
    Enemy(c.b, 105, 100, 10, 50, 0);
    ShotAt(0, 0, 100, 110);
    CollidePlayerShots(0);
    EXPECT_EQ(objHp[c.hit], 44) << c.name;
    EXPECT_EQ(objHp[c.hit == c.a ? c.b : c.a], 50) << c.name;
  }
}

TEST_F(ShotHits, HitTestIsStrictAndNeedsBothRadii) {
  struct Case {
    double enemyRadius, dy;
    bool hit;
  } cases[] = {{10, 21.9, true}, {10, 22.0, false}, {0, 0.0, false}};
  // Reach is the enemy's 10 plus the shot's 12: 21.9 hits and 22.0 just misses. A zero radius
  // makes an enemy untouchable even at distance 0.
  for (const Case& c : cases) {
    Enemy(510, 100, 100, c.enemyRadius, 50, 0);
    ShotAt(0, 0, 100, 100 + c.dy);
    CollidePlayerShots(0);
    EXPECT_EQ(objHp[510] < 50, c.hit) << c.enemyRadius << " at " << c.dy;
  }
}

TEST_F(ShotHits, SparkWhileAliveScoreOnTheKill) {
  struct Case {
    int p, hp;
    bool kills;
  } cases[] = {{0, 7, false}, {1, 7, false}, {0, 6, true}, {1, 2, true}};
  for (const Case& c : cases) {
    playerScore[c.p] = 0;
    objKiller[510] = -1;
    objHitFlash[510] = 0;
    soundRequest[SE_SHOT_HIT] = 0;
    Enemy(510, 100, 100, 10, c.hp, 300);
    ShotAt(c.p, 3, 100, 100);
    CollidePlayerShots(c.p);
    // Hit points are not clamped at zero: 2 becomes -4.
    EXPECT_EQ(objHp[510], c.hp - 6);
    if (c.kills) {
      EXPECT_EQ(shotAlive[c.p][3], 0);
      EXPECT_EQ(playerScore[c.p], 300);
      EXPECT_EQ(objKiller[510], c.p);
      EXPECT_EQ(objHitFlash[510], 0);
    } else {
      EXPECT_EQ(shotAlive[c.p][3], 1);
      EXPECT_EQ(shotKind[c.p][3], SHOT_KIND_SPARK);
      EXPECT_EQ(shotRadius[c.p][3], 0.0);
      EXPECT_EQ(shotDamage[c.p][3], 0);
      EXPECT_EQ(shotImage[c.p][3], EffectPicture(0));
      EXPECT_EQ(soundRequest[SE_SHOT_HIT], 1);
      // The sign of the flash tells which player hit.
      EXPECT_EQ(objHitFlash[510], c.p == 0 ? 2 : -2);
      EXPECT_EQ(playerScore[c.p], 0);
    }
  }
}

// An enemy already at 0 is still hit in the same frame: each later shot
// scores it again, and the last player to hit it is its killer.
TEST_F(ShotHits, DeadEnemyKeepsPayingUntilItDies) {
  Enemy(520, 100, 100, 10, 6, 500);
  ShotAt(0, 0, 100, 100);
  ShotAt(0, 1, 100, 100);
  ShotAt(1, 0, 100, 100);
  optionX[1] = 100;
  optionY[1] = 100;
  SpawnOptionShot(1, 4, 1, 0, 0, 180, 0, 1);  // damage 10
  CollidePlayerShots(0);
  EXPECT_EQ(playerScore[0], 1000);
  EXPECT_EQ(objKiller[520], 0);
  CollidePlayerShots(1);
  CollideOptionShots(1);
  EXPECT_EQ(playerScore[1], 1000);
  EXPECT_EQ(objKiller[520], 1);
  EXPECT_EQ(objHp[520], 6 - 6 - 6 - 6 - 10);
  EXPECT_EQ(optShotAlive[1][4], 0);
}

}  // namespace
