/*
 * Checks what SpawnObject leaves in a slot for each sort of code. A category code selects both the
 * slot range and the set of defaults, while a plain number names the slot itself. The fixture's
 * empty pool makes the slot predictable, since a code takes the lowest free slot of its range; the
 * loops clear that slot after each case so the next one lands there again. Values planted before a
 * spawn reveal the fields it does not write.
 */
#include "objects/kind_defaults.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "objects_fixture.h"

namespace {

using ObjectsSpawnTest = ObjectsTest;

// Mode 0 reads the pair as angle and speed and derives the velocity; mode 1 reads it as a velocity
// and derives the other two. For (3, 4) the speed is 5 and the angle is 53.13 - 90 = -36.87.
TEST_F(ObjectsSpawnTest, VelocityFromHeadingOrFromVelocity) {
  struct Case {
    int mode;
    double p1, p2;
    double vx, vy, angle, speed;
  };
  const Case cases[] = {
      {0, 0, 2, 0.0, 2.0, 0.0, 2.0},        // straight down
      {0, 90, 2, -2.0, 0.0, 90.0, 2.0},     // left
      {1, 3, 4, 3.0, 4.0, -36.869920416103994, 5.0},
      {1, 0, 0, 0.0, 0.0, -90.0, 0.0},      // a resting decal
      {1, -0.0, -0.0, 0.0, 0.0, -90.0, 0.0},
  };
  for (const Case& c : cases) {
    SpawnObject(CAT_RAW, 0, -1, 100, 0.0, 0.0, c.p1, c.p2, c.mode, 0);
    // The velocity tolerance is wider than the others because the game's degree factor leaves a
    // residue of about 1e-06 on the axes.
    EXPECT_NEAR(objVx[0], c.vx, 1e-5) << c.mode << " " << c.p1 << " " << c.p2;
    EXPECT_NEAR(objVy[0], c.vy, 1e-5);
    EXPECT_NEAR(objAngle[0], c.angle, 1e-9);
    EXPECT_NEAR(objSpeed[0], c.speed, 1e-12);
    ClearSlot(0);
  }
}

TEST_F(ObjectsSpawnTest, GroundCodeTakesGroundDefaultsAndExplicitLowSlotTakesBoth) {
  // Planted so that the checks below can tell that a ground spawn leaves hit points and score
  // alone.
  objHp[0] = 7;
  objScore[0] = 8;
  SpawnObject(CAT_GROUND, 2, -1, 100, 30.0, 40.0, 0.0, 0.0, 1, 1);
  EXPECT_EQ(objImage[0], SceneryPic(1, 0));
  EXPECT_EQ(objRadius[0], 0.0);
  EXPECT_EQ(objFrameCount[0], 2);
  EXPECT_EQ(objFramePeriod[0], 4);
  EXPECT_EQ(objScale[0], 2.0);
  EXPECT_EQ(objHp[0], 7);  // no kind defaults
  EXPECT_EQ(objScore[0], 8);

  // Slot 40 by number, common kind 0: the kind's hit points and score, the
  // ground layer's picture, radius and frames.
  SpawnObject(40, 13, -1, 100, 30.0, 40.0, 0.0, 0.0, 1, 0);
  // Both sets of defaults apply, and the ground layer's win where they overlap. Kind 0 alone would
  // give radius 12 and 4 cells of 8 frames; the slot ends with radius 0 and 2 cells of 4, but
  // keeps the kind's 55 hit points and score 100.
  EXPECT_EQ(objHp[40], 55);
  EXPECT_EQ(objScore[40], 100);
  EXPECT_EQ(objImage[40], SceneryPic(0, 0));
  EXPECT_EQ(objRadius[40], 0.0);
  EXPECT_EQ(objFrameCount[40], 2);
  EXPECT_EQ(objFramePeriod[40], 4);
  EXPECT_EQ(objScale[40], 3.0);  // variant 13: a fading decal at scale 3
  EXPECT_EQ(objX[40], 30.0);

  // The same kind by an enemy code gets the kind defaults alone.
  SpawnObject(CAT_GROUND_ENEMY, 0, -1, 100, 30.0, 40.0, 0.0, 0.0, 1, 0);
  EXPECT_EQ(objRadius[110], 12.0);
  EXPECT_EQ(objFrameCount[110], 4);
  EXPECT_EQ(objImage[110], KindPic(0, 0));
}

TEST_F(ObjectsSpawnTest, ItemDefaults) {
  struct Case {
    int kind, variant;
    int image;
    double vy;  // spawned with vy 1.5
    double radius;
    int score, frameCount, firstFrame;
  };
  const int held = 6;  // objFirstFrame the slot held before the spawn
  // Only kind 11 of these sets the first cell. Variant 3 starts at 12 but variant 11 at 4, so the
  // start is not simply four times the variant.
  const Case cases[] = {
      {0, 0, KindPic(4, 10), -2.0, 34, 100, 1, held},
      {5, 0, KindPic(4, 5), -2.0, 34, 0, 1, held},  // rises whatever vy was passed
      {10, 0, KindPic(4, 0), -2.0, 34, 0, 1, held},
      {11, 0, KindPic(2, 0), 1.5, 24, 0, 4, 0},     // the power item keeps its vy
      {11, 3, KindPic(2, 12), 1.5, 24, 0, 4, 12},
      {11, 11, KindPic(2, 4), 1.5, 24, 0, 4, 4},
      {23, 0, KindPic(5, 2), 3.0, 0, 0, 1, held},
      {31, 0, KindPic(6, 0), -3.0, 0, 0, 4, held},
      {32, 0, KindPic(3, 0), -3.0, 0, 0, 4, held},
  };
  for (const Case& c : cases) {
    // ClearSlot zeroes both fields at the end of each pass, so they are planted again for every
    // case.
    objFirstFrame[700] = held;
    objSpin[700] = 45.0;
    SpawnObject(CAT_ITEM, c.variant, 0, 2000, 100.0, 100.0, 0.25, 1.5, 1, c.kind);
    EXPECT_EQ(objImage[700], c.image) << "item " << c.kind << "/" << c.variant;
    EXPECT_EQ(objVx[700], 0.25);
    EXPECT_EQ(objVy[700], c.vy);
    EXPECT_EQ(objRadius[700], c.radius);
    EXPECT_EQ(objHp[700], 1);
    EXPECT_EQ(objScore[700], c.score);
    EXPECT_EQ(objFrameCount[700], c.frameCount);
    EXPECT_EQ(objFirstFrame[700], c.firstFrame);
    // The current cell is taken from objFirstFrame even when the item did not write it, so a held
    // 6 becomes the cell.
    EXPECT_EQ(objFrame[700], c.firstFrame);
    EXPECT_EQ(objSpin[700], c.kind == 11 ? 0.0 : 45.0);
    ClearSlot(700);
  }
}

TEST_F(ObjectsSpawnTest, BulletDefaults) {
  struct Case {
    int kind;
    int image;
    double radius;
    int hp;
  };
  const int heldImage = 77;
  // Kinds 70 and 76 share the row 0 picture but differ in radius, 24 against 2. As row numbers
  // they would lie past the 30 rows of bulletImages.
  const Case cases[] = {
      {0, BulletPic(0, 4), 16, 15},   {11, BulletPic(11, 4), 12, 15},
      {5, BulletPic(5, 4), 2, 15},    {19, BulletPic(19, 4), 1, 15},
      {20, BulletPic(20, 0), 2, 15},  {70, BulletPic(0, 4), 24, 15},
      {76, BulletPic(0, 4), 2, 15},   {100, EffectPic(0), 0, 0},
      // No picture of their own: the stand-in row, never a row past the sheets.
      {27, BulletPic(BULLET_STAND_IN_ROW, 4), 2, 15}, {30, BulletPic(BULLET_STAND_IN_ROW, 4), 2, 15},
      {50, heldImage, 9, 3},          // not in the table: keeps what it held
  };
  for (const Case& c : cases) {
    objImage[2000] = heldImage;
    objRadius[2000] = 9;
    objHp[2000] = 3;
    SpawnObject(CAT_BULLET_C, 0, 500, 1000, 10.0, 10.0, 0.0, 3.0, 0, c.kind);
    EXPECT_EQ(objImage[2000], c.image) << "bullet kind " << c.kind;
    EXPECT_EQ(objRadius[2000], c.radius);
    EXPECT_EQ(objHp[2000], c.hp);
    // The animation fields are the same for every kind, including 50, which is not in the table,
    // and 20, whose picture is cell 0 while its frame says 4.
    EXPECT_EQ(objFrameCount[2000], 1);
    EXPECT_EQ(objFramePeriod[2000], 8);
    EXPECT_EQ(objFirstFrame[2000], 4);
    EXPECT_EQ(objFrame[2000], 4);
    ClearSlot(2000);
  }
}

TEST_F(ObjectsSpawnTest, BombAndExplosionDefaults) {
  SpawnObject(CAT_BOMB_P2, 0, -1, 180, 0.0, 0.0, 0.0, 0.0, 0, 1);
  EXPECT_EQ(objImage[850], BombPic(8));
  EXPECT_EQ(objRadius[850], 24.0);
  EXPECT_EQ(objFrame[850], 8);
  EXPECT_EQ(objFrameCount[850], 1);

  SpawnObject(CAT_EXPLOSION, 0, -1, 32, 0.0, 0.0, 0.0, 0.0, 0, 2);
  EXPECT_EQ(objImage[600], ExplosionPic(2, 0));
  EXPECT_EQ(objFrameCount[600], 8);
  // Variant 0 halves the scale, whereas variant 7 below keeps the spawn's own 1.0.
  EXPECT_EQ(objScale[600], 0.5);
  SpawnObject(CAT_GROUND_EXPLOSION, 7, -1, 32, 0.0, 0.0, 0.0, 0.0, 0, 1);
  EXPECT_EQ(objScale[300], 1.0);  // no scale step for variant 7
}

TEST_F(ObjectsSpawnTest, APartStartsAtItsOwnPositionInAnExplicitSlot) {
  SpawnObject(520, 0, -1, 9999, 200.0, 100.0, 0.0, 0.0, 0, 90);
  objHp[530] = 1;
  objAge[530] = 40;  // a live occupant is overwritten
  SpawnObject(530, 1, 520, 9999, 10.0, 20.0, 0.0, 0.0, 0, 91);
  EXPECT_EQ(objAge[530], 1);
  EXPECT_EQ(objParent[530], 520);
  // The position passed is stored as it is; the parent's position plus the offset, 200 + 72 = 272,
  // comes in only when the part is updated.
  EXPECT_EQ(objX[530], 10.0);
  EXPECT_EQ(objY[530], 20.0);
  EXPECT_EQ(objHp[530], 500);
  EXPECT_EQ(objOffsetX[530], 72.0);
}

TEST_F(ObjectsSpawnTest, RawCodeTakesNoDefaults) {
  // Kind 0 in stage 1 would give 55 hit points, so the 3 surviving shows that no kind defaults
  // ran.
  objHp[0] = 3;
  objFirstFrame[0] = 5;
  SpawnObject(CAT_RAW, 0, -1, 10, 0.0, 0.0, 0.0, 0.0, 0, 0);
  EXPECT_EQ(objHp[0], 3);
  EXPECT_EQ(objFrame[0], 0);  // the spawn's own 0, not the held first cell
}

}  // namespace
