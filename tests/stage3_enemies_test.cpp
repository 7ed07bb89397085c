// The stage-3 gunships, chasers, bouncers, aiming guns, escorts, tanks and
// hunters, each driven through the pool update as the play frame drives it.
#include <cmath>
#include <set>
#include <vector>

#include "effects_fixture.h"
#include "enemies/behaviour.h"
#include "enemies/behaviours.h"
#include "enemies/stage3.h"
#include "objects/angles.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "objects/update.h"
#include "platform/platform.h"
#include "play/player.h"
#include "shell/assets.h"
#include "shell/session.h"

namespace {

// Common ground for the tests below: stage 3, a fixed random seed and player one's ship at (240,
// 400). A test spawns an object with Put, then either steps it frame by frame with Step, which
// lets its age and timer run on, or jumps to one age with CallAt, which runs a single update
// function there.
class Stage3Enemies : public EffectsTest {
 protected:
  void SetUp() override {
    EffectsTest::SetUp();
    stageNumber = 3;
    SeedRandom(3);
    playerX[0] = 240.0;
    playerY[0] = 400.0;
  }

  static void Put(int slot, int kind, int variant, double x, double y, double heading = 0.0,
                  double speed = 0.0) {
    // Parent -1 means the object hangs on nothing. A life of 90000 outlasts the longest run here,
    // about 2600 frames, so an object that disappears was ended by its own rules.
    SpawnObject(slot, variant, -1, 90000, x, y, heading, speed, 0, kind);
  }
};

constexpr int AIR = 550;     // a flying-layer slot
// Slots matter by distance: a bouncer's gun sits 100 slots up at 250, an escort's 101 up at 251,
// and the wreck of either 100 down at 50.
constexpr int GROUND = 150;  // a lower ground-enemy slot

// ---- Kind 20, the chaser ---------------------------------------------------------

TEST_F(Stage3Enemies, ChaserKeepsItsSpawnVelocityFor149FramesThenTurnsOnAShipEvery149) {
  Put(AIR, 20, 0, 100, 100, 270, 1.0);  // moving right
  double vx = objVx[AIR], vy = objVy[AIR];
  // A fresh object has age 1, so 148 steps bring it to 149. The next step makes 150, where it
  // turns and its age goes back to 1.
  Step(AIR, 148);
  EXPECT_EQ(objVx[AIR], vx);
  EXPECT_EQ(objVy[AIR], vy);
  for (int turn = 0; turn < 2; ++turn) {
    SCOPED_TRACE(turn);
    Step(AIR);
    EXPECT_EQ(objAge[AIR], 1);
    EXPECT_NEAR(std::hypot(objVx[AIR], objVy[AIR]), 3.0, 1e-9);
    double heading = AngleBetween(objX[AIR], objY[AIR], 240.0, 400.0);
    EXPECT_NEAR(ToGameAngle(objVx[AIR], objVy[AIR]), heading, 1e-3);
    // Held back at the start point, so that it stays in the field meanwhile.
    double turnedVx = objVx[AIR];
    // At 3 pixels a frame, 148 free frames would carry it 444 pixels, past the ship and out at the
    // bottom.
    for (int f = 0; f < 148; ++f) {
      objX[AIR] = 100 + 50 * turn;
      objY[AIR] = 100;
      Step(AIR);
    }
    EXPECT_EQ(objVx[AIR], turnedVx);
  }

  objHp[AIR] = 0;
  Step(AIR);
  EXPECT_EQ(objAge[AIR], 0);
  EXPECT_EQ(CountLive(600, 699), 1);  // an instant death
}

// ---- Kinds 21 and 22, the gunners ----------------------------------------------------

TEST_F(Stage3Enemies, GunnersFirstVolleyByDifficulty) {
  struct Case {
    int kind, difficulty, age, count, firstBulletKind;
    double speed;
    int life;
  };
  const Case cases[] = {
      {21, 1, 100, 5, 4, 4.0, 500},     // the five-way
      {21, 2, 80, 10, 3, 3.4, 300},     // the aimed spread of ten
      {21, 3, 100, 15, 3, 2.0, 500},    // the aimed ten, then the five-way
      {21, 4, 100, 87, 6, 2.1, 500},    // the left gun's seven, then the ring of 80
      {22, 1, 100, 4, 6, 2.5, 500},     // the left gun
      {22, 2, 100, 4, 6, 3.7, 300},
      {22, 3, 100, 80, 3, 2.0, 500},    // the ring
      {22, 4, 100, 94, 3, 2.0, 500},    // the ring, then two rows of seven
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " difficulty " << c.difficulty);
    difficulty = c.difficulty;
    Put(AIR, c.kind, 0, 240, 100);
    // For a first volley at age 100 this makes 98 silent steps, ages 2 to 99, and the step after
    // the loop reaches 100. A volley one frame early fails here, one frame late fails the count.
    for (int age = 2; age < c.age; ++age) {
      Step(AIR);
      ASSERT_TRUE(Bullets().empty()) << "age " << age;
    }
    Step(AIR);
    std::vector<Spawned> got = Bullets();
    ASSERT_EQ(static_cast<int>(got.size()), c.count);
    // Mixed volleys are described by their first bullet alone, so the firing order counts: kind 21
    // on difficulty 4 fires its gun's seven before the ring, kind 22 its ring before the two rows.
    EXPECT_EQ(got[0].kind, c.firstBulletKind);
    EXPECT_DOUBLE_EQ(got[0].speed, c.speed);
    EXPECT_EQ(got[0].life, c.life);
    for (const Spawned& b : got) EXPECT_EQ(b.parent, AIR);
    EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], 1);
    ClearBullets();
    ClearSlot(AIR);
  }
}

TEST_F(Stage3Enemies, WingGunsFireFromFortyEightPixelsEitherSide) {
  struct Case {
    int age;
    std::vector<double> xs;  // of the bullets, in slot order
    double heading;          // of the first; 1000: aimed
  };
  const Case cases[] = {
      {120, {192}, 9},
      {130, {288}, -9},
      {290, {192, 192, 192, 288, 288, 288}, 1000},  // both guns, three each
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.age);
    Put(AIR, 21, 0, 240, 100);
    CallAt(UpdateStage3Kind21, AIR, c.age);
    std::vector<Spawned> got = Bullets();
    ASSERT_EQ(got.size(), c.xs.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].x, c.xs[i]);
    if (c.heading != 1000) {
      EXPECT_EQ(got[0].angle, c.heading);
    } else {
      // Aimed from the craft's centre at the ship, give or take the jitter.
      EXPECT_NEAR(got[1].angle, 0.0, 6.0);
      // From (240, 100) the ship at (240, 400) lies at heading 0. Aiming from a gun 48 pixels to
      // the side would give about 9 degrees, beyond the allowed 6, so the check tells the two
      // origins apart. Bullets 1 and 4 are the middle ones of the two threes.
      EXPECT_NEAR(got[4].angle, 0.0, 6.0);
    }
    ClearBullets();
  }
}

TEST_F(Stage3Enemies, GunnersDriftLateAndSwayInTurns) {
  struct Case {
    int kind, age;
    double vx, vy;  // after the call; the spawn velocity is (0, 1)
  };
  const Case cases[] = {
      {21, 1100, 0, 1}, {21, 1299, 0, 1}, {21, 1300, -0.25, 0.35}, {21, 1500, -0.25, 0.35},
      {22, 99, 0, 1},   {22, 100, -0.25, 0.35}, {22, 200, 0.25, 0.35}, {22, 300, -0.25, 0.35},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " age " << c.age);
    Put(AIR, c.kind, 0, 240, 100);
    objVx[AIR] = 0.0;
    objVy[AIR] = 1.0;
    // Kind 22 changes sides at ages 100, 200 and 300: left, right, left. Kind 21 keeps its spawn
    // velocity up to 1299 and then drifts left.
    CallAt(c.kind == 21 ? UpdateStage3Kind21 : UpdateStage3Kind22, AIR, c.age);
    EXPECT_EQ(objVx[AIR], c.vx);
    EXPECT_EQ(objVy[AIR], c.vy);
    ClearBullets();
  }
}

TEST_F(Stage3Enemies, ShotDownGunnerStopsFiringAndPlaysOutTheLargeDeath) {
  difficulty = 1;
  Put(AIR, 22, 0, 240, 100);
  CallAt(UpdateStage3Kind22, AIR, 99);
  objHp[AIR] = 0;
  Step(AIR);  // age 100
  EXPECT_EQ(objVariant[AIR], DYING_VARIANT);
  EXPECT_EQ(objAge[AIR], 1);
  // A hit point count left at 0 would meet the death condition again in the next frame, so it goes
  // back to 1, and radius 0 leaves nothing to hit meanwhile.
  EXPECT_EQ(objHp[AIR], 1);
  EXPECT_EQ(objRadius[AIR], 0.0);
  EXPECT_EQ(objFrame[AIR], 1);
  ClearBullets();
  Step(AIR, 50);
  EXPECT_TRUE(Bullets().empty());
  EXPECT_GT(objAge[AIR], 0);
  Step(AIR);  // dying age 52
  EXPECT_EQ(objAge[AIR], 0);
  EXPECT_EQ(CountLive(700, 799), 5);

  // Either gunner leaves below 540 without a death.
  Put(AIR, 21, 0, 240, 539.5, 0, 1.0);
  Step(AIR);
  EXPECT_EQ(objAge[AIR], 0);
}

// ---- Kind 50, the bouncer ------------------------------------------------------------

TEST_F(Stage3Enemies, BouncerCarriesItsGunAndBrakesTenTimesBeforeItsTurn) {
  Put(GROUND, 50, 0, 240, 100, 0, 3.1);
  Step(GROUND);
  int gun = GROUND + 100;
  EXPECT_EQ(objKind[gun], 51);
  EXPECT_EQ(objParent[gun], GROUND);
  EXPECT_EQ(objOffsetX[gun], 0.0);
  EXPECT_EQ(objOffsetY[gun], 0.0);

  // Halving a floating-point number is exact, so the braked speeds can be compared without a
  // tolerance. The brakes fall every 10 frames from age 50 to 140, ten in all, which gives dash /
  // 1024.
  double dash = objVy[GROUND];
  EXPECT_NEAR(dash, 3.1, 1e-9);
  Step(GROUND, 47);  // age 49: still at full speed
  EXPECT_EQ(objVy[GROUND], dash);
  Step(GROUND);      // 50: the first halving
  EXPECT_EQ(objVy[GROUND], dash / 2);
  Step(GROUND, 90);  // 140: the tenth
  EXPECT_EQ(objVy[GROUND], dash / 1024);
  Step(GROUND, 10);  // 150: the eleventh, then the turn
  // The turn restarts the age at 3, past the age 2 at which the gun was mounted, so the new dash
  // does not run through the mounting age again.
  EXPECT_EQ(objAge[GROUND], 3);
}

TEST_F(Stage3Enemies, WanderingBouncerTurnsByItsDraw) {
  struct Case {
    int r;
    double vx, vy, speed;
    int cell;  // -1: unchanged
  };
  const double d = 3.2 * std::sin(45 * DEG_TO_RAD);
  // Draw 0 stops the bouncer, 1 to 8 pick a direction at speed 3.2 with a cell of twice the draw
  // (6 gives 12), and 9 sends it straight down at 3.1 without touching the cell.
  const Case cases[] = {
      {0, 0, 0, 0, 0},          {1, 0, -3.2, 3.2, 2}, {2, -d, -d, 3.2, 4}, {3, -3.2, 0, 3.2, 6},
      {4, -d, d, 3.2, 8},       {5, 0, 3.2, 3.2, 10}, {6, d, d, 3.2, 12},  {7, 3.2, 0, 3.2, 14},
      {8, d, -d, 3.2, 16},      {9, 0, 3.1, 3.1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    int seed = 1;
    // Looks for a seed whose first draw is the wanted one; seeding with it again makes the
    // bouncer's own first draw that number. NextRandom(9) can return 9 itself, or the search for
    // the last case would not end.
    for (;; ++seed) {
      SeedRandom(seed);
      if (NextRandom(9) == c.r) break;
    }
    SeedRandom(seed);
    Put(GROUND, 50, 0, 240, 240, 0, 3.1);
    // Cell 1 is odd while the directions use even cells, so an untouched cell can be told from a
    // written one.
    objFirstFrame[GROUND] = objFrame[GROUND] = 1;
    CallAt(UpdateStage3Kind50, GROUND, 150);
    EXPECT_EQ(objAge[GROUND], 3);
    EXPECT_NEAR(objVx[GROUND], c.vx, 1e-4);
    EXPECT_NEAR(objVy[GROUND], c.vy, 1e-4);
    EXPECT_EQ(objSpeed[GROUND], c.speed);
    EXPECT_EQ(objFrame[GROUND], c.cell < 0 ? 1 : c.cell);
    EXPECT_EQ(objFirstFrame[GROUND], c.cell < 0 ? 1 : c.cell);
    if (c.cell >= 0) {
      EXPECT_EQ(objFrameCount[GROUND], 1);
    }

    // Outside the field it never takes a direction that leads further out.
    if (c.r == 3 || c.r == 5) {
      SeedRandom(seed);
      Put(GROUND, 50, 0, c.r == 3 ? -10 : 240, c.r == 5 ? 490 : 240, 0, 3.1);
      CallAt(UpdateStage3Kind50, GROUND, 150);
      // Draw 3 means left, and from x = -10 it becomes 3.2 to the right. Draw 5, down from y =
      // 490, likewise becomes up.
      EXPECT_NEAR(objVx[GROUND], -c.vx, 1e-4);
      EXPECT_NEAR(objVy[GROUND], -c.vy, 1e-4);
    }
  }
}

TEST_F(Stage3Enemies, HuntingBouncerDashesAtTheShipAndEveryDeathLeavesAWreck) {
  Put(GROUND, 50, 1, 100, 100, 0, 3.1);
  CallAt(UpdateStage3Kind50, GROUND, 150);
  EXPECT_NEAR(std::hypot(objVx[GROUND], objVy[GROUND]), 3.1, 1e-9);
  EXPECT_NEAR(ToGameAngle(objVx[GROUND], objVy[GROUND]), AngleBetween(100, 100, 240, 400), 1e-3);

  Put(GROUND, 50, 0, 200, 120, 0, 3.1);
  Step(GROUND);  // the gun
  objHp[GROUND] = 0;
  // The step updates the bouncer's slot alone, so the gun in slot 250 must be freed by the bouncer
  // itself and not by its own check on its carrier.
  Step(GROUND);
  EXPECT_EQ(objAge[GROUND], 0);
  EXPECT_EQ(objAge[GROUND + 100], 0);
  EXPECT_EQ(objKind[GROUND - 100], 1);
  EXPECT_EQ(objVariant[GROUND - 100], 10);
  EXPECT_EQ(CountLive(600, 699), 1);
  EXPECT_EQ(soundRequest[SE_EXPLOSION], 1);

  // The escort leaves its wreck the same way.
  ClearSlot(GROUND - 100);
  Put(GROUND, 60, 0, 200, 120);
  objHp[GROUND] = 0;
  Step(GROUND);
  EXPECT_EQ(objAge[GROUND], 0);
  EXPECT_EQ(objKind[GROUND - 100], 1);
}

// ---- Kind 51, the aiming gun ------------------------------------------------------------

class Stage3Guns : public Stage3Enemies {
 protected:
  static constexpr int CARRIER = 160;
  static constexpr int GUN = 260;

  // A gun on a carrier of a kind with no behaviour of its own.
  static void PutGun(double x, double y) {
    Put(CARRIER, 65, 0, x, y);
    objHp[CARRIER] = 100;
    SpawnObject(GUN, 0, CARRIER, 10000, x, y, 0.0, 0.0, 0, 51);
    // With zero offsets the gun sits on its carrier's position, so the point passed in is the
    // point it aims and fires from.
    objOffsetX[GUN] = objOffsetY[GUN] = 0.0;
  }
};

TEST_F(Stage3Guns, GunFacesTheShipInSixteenSectors) {
  struct Case {
    double shipX, shipY;
    int cell;
  };
  // Cells run clockwise in steps of 22.5 degrees from 0, straight up: right is 4, down 8, left 12.
  // Headings instead start at 0 for down and grow toward the left, so heading 90 is cell 12.
  const Case cases[] = {
      {240, 400, 8},  {240, 100, 0},  {400, 240, 4},  {100, 240, 12},
      {400, 400, 6},  {100, 400, 10}, {100, 100, 14}, {400, 100, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.shipX << "," << c.shipY);
    playerX[0] = c.shipX;
    playerY[0] = c.shipY;
    PutGun(240, 240);
    CallAt(UpdateStage3Kind51, GUN, 10);
    EXPECT_EQ(objFrame[GUN], c.cell);
    EXPECT_EQ(objFirstFrame[GUN], c.cell);
    EXPECT_EQ(HeadingSector(WholeDegreesTowardPlayer(240, 240)), c.cell);
  }
  // The sector bounds: upper bounds belong to their sector.
  EXPECT_EQ(HeadingSector(0), 8);
  // A sector reaches 11.25 degrees to either side of its middle. In whole degrees 11 is still down
  // and 12 belongs to the next cell, while 359 wraps round to down again.
  EXPECT_EQ(HeadingSector(11), 8);
  EXPECT_EQ(HeadingSector(12), 9);
  EXPECT_EQ(HeadingSector(191), 0);
  EXPECT_EQ(HeadingSector(192), 1);
  EXPECT_EQ(HeadingSector(359), 8);
}

TEST_F(Stage3Guns, GunFiresLinesAtRandomWhileAboveTheLineAndInItsWindow) {
  struct Case {
    int difficulty;
    double y;
    int firstAge, lastAge;
    int perVolley;  // 0: never fires
    double fastest;
  };
  const Case cases[] = {
      {1, 200, 50, 2500, 5, 3.2},
      {2, 200, 50, 2500, 5, 5.4},
      {3, 200, 50, 450, 10, 3.0},
      {3, 200, 451, 2500, 0, 0},   // over after its age 450
      {4, 200, 50, 1000, 10, 3.4},
      {1, 400, 50, 2500, 0, 0},    // at or below the line: never
      {4, 200, 2, 49, 0, 0},       // too young
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "difficulty " << c.difficulty << " ages " << c.firstAge);
    difficulty = c.difficulty;
    PutGun(240, c.y);
    int volleys = 0;
    for (int age = c.firstAge; age <= c.lastAge; ++age) {
      soundRequest[SE_ENEMY_SHOT] = 0;
      CallAt(UpdateStage3Kind51, GUN, age);
      std::vector<Spawned> got = Bullets();
      if (got.empty()) continue;
      ++volleys;
      ASSERT_EQ(static_cast<int>(got.size()), c.perVolley);
      EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], 1);
      EXPECT_EQ(got[0].kind, 7);
      EXPECT_DOUBLE_EQ(got[0].speed, c.fastest);
      // A line is five bullets 0.3 apart in speed, such as 3.2, 2.9, 2.6, 2.3 and 2.0. Where ten
      // are fired the last has the same slowest speed, as two lines of five give.
      EXPECT_DOUBLE_EQ(got.back().speed, c.fastest - 4 * 0.3);
      ClearBullets();
    }
    // Firing is left to chance, so the number of volleys is not fixed; the test asks whether there
    // was one at all inside the window.
    EXPECT_EQ(volleys > 0, c.perVolley > 0);
  }
}

TEST_F(Stage3Guns, GunDiesBelowZeroAndGoesWithItsCarrier) {
  PutGun(240, 200);
  objHp[GUN] = 0;
  CallAt(UpdateStage3Kind51, GUN, 10);
  EXPECT_GT(objAge[GUN], 0);  // 0 still stands
  objHp[GUN] = -1;
  CallAt(UpdateStage3Kind51, GUN, 11);
  EXPECT_EQ(objAge[GUN], 0);
  EXPECT_EQ(CountLive(600, 699), 1);

  PutGun(240, 200);
  ClearSlot(CARRIER);
  CallAt(UpdateStage3Kind51, GUN, 10);
  EXPECT_EQ(objAge[GUN], 0);
  EXPECT_EQ(CountLive(600, 699), 1);  // freed quietly
}

// ---- Kind 60, the escort -------------------------------------------------------------------

TEST_F(Stage3Enemies, EscortCarriesItsGunAndLeavesWithItAtAge500) {
  for (int variant : {0, 1}) {
    SCOPED_TRACE(variant);
    // Slot 50 is where a shot-down escort puts its own wreck. One that leaves by age must not
    // touch what lies there.
    SpawnObject(GROUND - 100, 10, 0, 10000, 50, 50, 0.0, 0.0, 1, 1);  // another's wreck below
    Put(GROUND, 60, variant, 200, 100, 0, 0.8);
    Step(GROUND);
    int gun = GROUND + 101;
    EXPECT_EQ(objKind[gun], 51);
    EXPECT_EQ(objParent[gun], GROUND);
    double vy = objVy[GROUND];
    Step(GROUND, 497);  // age 499
    EXPECT_GT(objAge[GROUND], 0);
    EXPECT_EQ(objVy[GROUND], vy);
    Step(GROUND);
    EXPECT_EQ(objAge[GROUND], 0);
    EXPECT_EQ(objAge[gun], 0);
    EXPECT_GT(objAge[GROUND - 100], 0);
  }
}

// ---- Kind 56, the tank ------------------------------------------------------------------------

TEST_F(Stage3Enemies, TankTurretAndParkedTankFaceTheShip) {
  Put(AIR, 56, 4, 240, 100);
  SetFrameTowardPlayer(AIR);
  // Cells go six to a sector. Down is sector 8, so its first cell is 48, and variant 4 adds 4 to
  // give 52. Left is sector 12, hence the 72 below.
  EXPECT_EQ(objFrame[AIR], 52);
  EXPECT_EQ(objFirstFrame[AIR], 52);
  EXPECT_EQ(objFrameCount[AIR], 1);

  Put(AIR, 56, 0, 240, 100);
  Step(AIR);
  EXPECT_EQ(objFrame[AIR], 48);
  EXPECT_EQ(objRadius[AIR], 0.0);
  playerX[0] = 100;
  playerY[0] = 100;
  Step(AIR);
  EXPECT_EQ(objFrame[AIR], 72);  // left
  EXPECT_TRUE(Bullets().empty());
}

TEST_F(Stage3Enemies, TankDrivesStopsTwiceToFireAndDrivesOff) {
  struct Case {
    int difficulty;
    double x;
    int volleysPerStop;
    int perVolley;
  };
  const Case cases[] = {
      {1, 240, 4, 1}, {2, 240, 12, 1}, {3, 240, 12, 3}, {4, 240, 12, 3},
      {2, 440, 0, 0},  // past the right edge of its range: it turns but holds fire
      {2, 12, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "difficulty " << c.difficulty << " x " << c.x);
    difficulty = c.difficulty;
    ClearSlot(AIR);
    Put(AIR, 56, 7, c.x, 100);  // drives left
    int volleys[2] = {0, 0};
    // The timer runs through the whole life while the age goes back to 1 at a stop, so the phases
    // are told by the timer: drive, stop at 300, drive from 350, stop at 400, leave from 450.
    for (int timer = 1; timer <= 460; ++timer) {
      objX[AIR] = c.x;  // hold it in place to keep the turret's range
      Step(AIR);
      ASSERT_EQ(objTimer[AIR], timer);
      if (timer < 450) {
        ASSERT_EQ(objRadius[AIR], 0.0) << timer;
      }
      std::vector<Spawned> got = Bullets();
      if (!got.empty()) {
        ASSERT_EQ(static_cast<int>(got.size()), c.perVolley);
        EXPECT_EQ(got[0].kind, 3);
        EXPECT_EQ(got[0].life, 200);
        // Timer 375 lies between the two stops, 300 to 349 and 400 to 449, so it sorts each volley
        // to its stop.
        ++volleys[timer < 375 ? 0 : 1];
        ClearBullets();
      }
      if (timer == 1 || timer == 350) {
        EXPECT_EQ(objVx[AIR], -0.4);
        EXPECT_EQ(objFirstFrame[AIR], 72);
        EXPECT_EQ(objFrameCount[AIR], 4);
      }
      if (timer == 300 || timer == 400) {
        EXPECT_EQ(objVx[AIR], 0.0);
        EXPECT_EQ(objAge[AIR], 1);
      }
      if (timer == 450) {
        EXPECT_EQ(objVx[AIR], -0.8);
        EXPECT_EQ(objRadius[AIR], 20.0);
        EXPECT_EQ(objFramePeriod[AIR], 4);
      }
    }
    EXPECT_EQ(volleys[0], c.volleysPerStop);
    EXPECT_EQ(volleys[1], c.volleysPerStop);
  }
}

TEST_F(Stage3Enemies, ShotDownTankShowsItsWreckSequenceAndEveryTankEndsAt2600) {
  Put(AIR, 56, 4, 240, 100);
  objTimer[AIR] = 500;
  objHp[AIR] = 0;
  Step(AIR);
  EXPECT_NE(objVariant[AIR], DYING_VARIANT);  // 0 still stands
  objHp[AIR] = -1;
  Step(AIR);
  EXPECT_EQ(objVariant[AIR], DYING_VARIANT);
  EXPECT_EQ(objRadius[AIR], 0.0);
  EXPECT_EQ(objVx[AIR], 0.0);
  EXPECT_EQ(objVy[AIR], 0.0);
  EXPECT_EQ(CountLive(600, 699), 1);
  struct Cell {
    int age, cell;
  };
  for (Cell c : {Cell{8, 5}, Cell{16, 11}, Cell{24, 17}, Cell{112, 83}}) {
    // A new cell comes every 8 frames and lies 6 further on: age 112 is the fourteenth, 5 + 13 * 6
    // = 83.
    Step(AIR, c.age - objAge[AIR]);
    EXPECT_EQ(objAge[AIR], c.age);
    EXPECT_EQ(objFrame[AIR], c.cell) << c.age;
  }
  // Death resets the age but not the timer, so the wreck is freed at timer 2600 however late the
  // tank was shot.
  Step(AIR, 2599 - objTimer[AIR]);
  EXPECT_GT(objAge[AIR], 0);
  Step(AIR);
  EXPECT_EQ(objAge[AIR], 0);
}

// ---- Kind 55, the hunter ------------------------------------------------------------------------

TEST_F(Stage3Enemies, HunterLinesUpWithPlayerOneAndFiresStreamsAcross) {
  // Only the second player plays: the hunter still lines up with player index 0.
  playerActive[0] = 0;
  playerActive[1] = 1;
  playerY[0] = 300.0;
  playerY[1] = 100.0;
  Put(GROUND, 55, 10, -24, 240, -90, 1.1);
  // It moves one pixel a frame from y 240: 59 steps reach 299, and the sixtieth reaches the 300 of
  // player index 0 and starts the firing phase, variant 19. Following the active player at y 100
  // would have sent it up.
  Step(GROUND, 59);
  EXPECT_EQ(objVariant[GROUND], 10);
  EXPECT_EQ(objY[GROUND], 299.0);
  Step(GROUND);
  EXPECT_EQ(objVariant[GROUND], 19);
  EXPECT_EQ(objAge[GROUND], 1);
  EXPECT_EQ(objRadius[GROUND], 20.0);
  EXPECT_EQ(objVx[GROUND], 0.0);

  std::set<int> headings;
  int shots = 0;
  for (int age = 2; age <= 150; ++age) {
    Step(GROUND);
    for (const Spawned& b : LiveIn(1200, 1999)) {
      ++shots;
      headings.insert(static_cast<int>(b.angle));
      EXPECT_GE(b.angle, -95.0);
      EXPECT_LE(b.angle, -85.0);
      EXPECT_EQ(b.speed, 5.5);
      EXPECT_EQ(b.life, 600);
    }
    ClearBullets();
    if (age == 10) {
      EXPECT_EQ(objFrame[GROUND], 4);
    }
  }
  EXPECT_EQ(shots, 15);
  // Heading -90 is straight across to the right, with up to 5 degrees of scatter. More than three
  // whole-degree values show that the heading varies from shot to shot.
  EXPECT_GT(headings.size(), 3u);
  EXPECT_EQ(objVariant[GROUND], 10);  // back to lining up
  EXPECT_EQ(objRadius[GROUND], 0.0);
}

TEST_F(Stage3Enemies, HunterStopsTheGlideAtAge80AndLeavesAtTimer800) {
  playerY[0] = 400.0;
  Put(GROUND, 55, 20, 504, 100, 90, 1.1);
  // Starting at y 100 it is still far above the ship's 400 when age 80 comes, so the glide ends by
  // age and not by lining up.
  Step(GROUND, 78);
  EXPECT_LT(objVx[GROUND], 0.0);
  Step(GROUND);  // age 80
  EXPECT_EQ(objVx[GROUND], 0.0);

  // A timer reaching 800 in the middle of a firing phase ends it at once.
  Put(GROUND, 55, 29, 300, 200);
  objTimer[GROUND] = 799;
  objAge[GROUND] = 20;
  Step(GROUND);
  EXPECT_EQ(objVariant[GROUND], 900);
  EXPECT_EQ(objY[GROUND], 199.0);  // away from the middle line, upward
  ClearBullets();
  Step(GROUND, 138);
  EXPECT_EQ(objY[GROUND], 61.0);
  EXPECT_TRUE(Bullets().empty());
  Step(GROUND);
  Step(GROUND);
  EXPECT_EQ(objAge[GROUND], 0);

  // Shot down: a harmless wreck riding the ground.
  bgScrollSpeed[0] = 0.25;
  ClearSlot(GROUND);
  Put(GROUND, 55, 10, 100, 200);
  objHp[GROUND] = 0;
  Step(GROUND);
  EXPECT_EQ(objVariant[GROUND], DYING_VARIANT);
  EXPECT_EQ(objHp[GROUND], 1);
  EXPECT_EQ(objRadius[GROUND], 0.0);
  EXPECT_EQ(objVy[GROUND], 0.25);
  EXPECT_EQ(objFrame[GROUND], 5);
  EXPECT_EQ(CountLive(600, 699), 1);
}

}  // namespace
