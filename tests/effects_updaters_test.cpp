/*
 * Runs UpdateSlot on one object at a time and checks the motion, picture, scale and lifetime that
 * its category, kind and variant give it. A category code spawns into the first slot of its empty
 * range, which is why the tests read fixed slots such as 700 for items, 800 for bomb pieces and 0
 * for ground objects. Each test spawns first, then overwrites the fields it needs, then updates,
 * since the spawn fills in defaults. A spawned object has age 1, so after n updates its age is n +
 * 1.
 */
#include <vector>

#include "effects_fixture.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "objects/update.h"

namespace {

using EffectsUpdatersTest = EffectsTest;

void Updates(int slot, int n) {
  for (int i = 0; i < n; ++i) UpdateSlot(slot);
}

// ---- Items ---------------------------------------------------------------------

TEST_F(EffectsUpdatersTest, ItemMotionByKindAndVariant) {
  struct Case {
    const char* name;
    int kind, variant;
    double vx0, vy0;
    int updates;
    double vx, vy;
  };
  // The rising rows gain 0.05 of vertical speed per update: -2 + 40 * 0.05 = 0 and -2 + 60 * 0.05
  // = 1. Variant 100 loses both speeds, while kind 11 keeps its sideways speed and takes a fall of
  // 2 only in variant 0.
  const Case cases[] = {
      {"bonus item rises and slows", 3, 0, 0, -2.0, 1, 0, -1.95},
      {"bonus item stops after 40", 3, 0, 0, -2.0, 40, 0, 0},
      {"gauge item falls after 60", 0, 0, 0, -2.0, 60, 0, 1.0},
      {"standing item", 3, 100, 1.5, -2.0, 3, 0, 0},
      {"power item falls steadily", 11, 0, 0.5, -1.0, 2, 0.5, 2.0},
      {"power item, other variant", 11, 3, 0.5, -1.0, 2, 0.5, -1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpawnObject(CAT_ITEM, c.variant, 0, 500, 100.0, 300.0, c.vx0, c.vy0, 1, c.kind);
    // Set after the spawn so that the row's speeds replace the item defaults.
    objVx[700] = c.vx0;
    objVy[700] = c.vy0;
    Updates(700, c.updates);
    EXPECT_NEAR(objVx[700], c.vx, 1e-9);
    EXPECT_NEAR(objVy[700], c.vy, 1e-9);
    ClearSlot(700);
  }
}

TEST_F(EffectsUpdatersTest, BouncingPowerItemStaysInViewUntil1700AndGoesAt2000) {
  // The side edges follow the camera: x 45 is only 5 to the right of its left edge. The top and
  // bottom rows do not depend on it.
  cameraX = 40.0;
  struct Case {
    double x, y, vx0, vy0, vx, vy;
  };
  const Case cases[] = {
      {45, 200, -1, 0.5, 1, 0.5},    // left edge of the view
      {389, 200, 1, 0.5, -1, 0.5},   // right edge
      {200, 23, 0.5, -1, 0.5, 1},    // top
      {200, 457, 0.5, 1, 0.5, -1},   // bottom
      {200, 200, 0.5, -0.5, 0.5, -0.5},
  };
  for (const Case& c : cases) {
    // Placed so that the motion step of the update brings it to (x, y).
    SpawnObject(CAT_ITEM, 1, 0, 5000, c.x, c.y, 0.0, 0.0, 1, 11);
    objAge[700] = 10;
    objVx[700] = c.vx0;
    objVy[700] = c.vy0;
    // The bounce is judged on the position after the move: the first row starts at 46, moves by -1
    // to 45 and then has its speed turned to 1. Only the speed across the edge that was met
    // changes sign.
    objX[700] = c.x - c.vx0;
    objY[700] = c.y - c.vy0;
    UpdateSlot(700);
    EXPECT_EQ(objVx[700], c.vx) << c.x << "," << c.y;
    EXPECT_EQ(objVy[700], c.vy) << c.x << "," << c.y;
    ClearSlot(700);
  }

  SpawnObject(CAT_ITEM, 1, 0, 5000, 0.0, 200.0, 0.0, 0.0, 1, 11);
  objAge[700] = 1699;
  objVx[700] = -1.0;
  UpdateSlot(700);  // age 1700: past the left edge, and it drifts on out
  EXPECT_EQ(objVx[700], -1.0);
  // Skips ahead to the end: the item is still live at 1999 and its slot is freed on the update
  // that reaches 2000.
  objAge[700] = 1998;
  UpdateSlot(700);
  EXPECT_EQ(objAge[700], 1999);
  UpdateSlot(700);
  EXPECT_EQ(objAge[700], 0);
}

TEST_F(EffectsUpdatersTest, ScoreFigureGrowsAndGoesAt48AndItemsNeverAnimate) {
  SpawnObject(CAT_ITEM, 0, 0, 500, 100.0, 100.0, 0.0, 0.0, 1, 25);
  int picture = objImage[700];
  Updates(700, 46);  // age 47
  // 46 updates of 0.02 on a scale of 1.0; the tolerance absorbs the rounding of the repeated sum.
  EXPECT_NEAR(objScale[700], 1.92, 1e-9);
  EXPECT_EQ(objImage[700], picture);
  UpdateSlot(700);
  EXPECT_EQ(objAge[700], 0);

  SpawnObject(CAT_ITEM, 0, 0, 500, 100.0, 100.0, 0.0, 0.0, 1, 11);  // four cells in its defaults
  picture = objImage[700];
  Updates(700, 40);
  EXPECT_EQ(objImage[700], picture);
  EXPECT_EQ(objFrame[700], objFirstFrame[700]);
}

// ---- Bomb pieces -----------------------------------------------------------------

TEST_F(EffectsUpdatersTest, BombPieceLoopsItsCellsAndGoesAfter180) {
  SpawnObject(CAT_BOMB_P1, 0, 0, 1000, 100.0, 100.0, 0.0, 0.0, 0, 0);
  std::vector<int> shown;
  for (int age = 2; age <= 19; ++age) {
    UpdateSlot(800);
    shown.push_back(objImage[800]);
  }
  std::vector<int> want;
  // Each of the eight cells lasts two frames: ages 2 and 3 show cell 0, 16 and 17 show cell 7, and
  // 18 wraps back to cell 0.
  for (int age = 2; age <= 19; ++age) want.push_back(BombPic(((age - 2) / 2) % 8));
  EXPECT_EQ(shown, want);
  objAge[800] = 179;
  UpdateSlot(800);
  EXPECT_EQ(objAge[800], 180);
  UpdateSlot(800);
  EXPECT_EQ(objAge[800], 0);
}

TEST_F(EffectsUpdatersTest, BombRangeSparkAndCellsOutsideTheSheet) {
  SpawnObject(850, 0, 0, 1000, 100.0, 100.0, 0.0, 0.0, 0, 100);
  objKind[850] = 100;
  std::vector<int> shown;
  for (int age = 2; age <= 31; ++age) {
    UpdateSlot(850);
    // One sample in each eight-frame step, at ages 8, 16 and 24; the spark is gone at 32.
    if (age % 8 == 0) shown.push_back(objImage[850]);
  }
  EXPECT_EQ(shown, (std::vector<int>{EffectPic(1), EffectPic(2), EffectPic(3)}));
  UpdateSlot(850);
  EXPECT_EQ(objAge[850], 0);

  SpawnObject(CAT_BOMB_P1, 0, 0, 1000, 100.0, 100.0, 0.0, 0.0, 0, 0);
  // Both fields are moved, so a loop back to the first cell stays outside the sheet too. The
  // marker 77 must survive every update.
  objFirstFrame[800] = objFrame[800] = 20;  // past the 16 cells of the sheet
  objImage[800] = 77;
  Updates(800, 5);
  EXPECT_EQ(objImage[800], 77);
}

// ---- Ground objects --------------------------------------------------------------

TEST_F(EffectsUpdatersTest, GroundObjectScrollsAndLeavesAt600) {
  bgScrollSpeed[0] = 2.0;
  SpawnObject(CAT_GROUND, 1, 0, 5000, 100.0, 595.0, 0.0, 0.0, 1, 1);
  UpdateSlot(0);  // not yet carried: the flag is set in this update
  EXPECT_EQ(objY[0], 595.0);
  EXPECT_EQ(objScrolls[0], 1);
  UpdateSlot(0);
  EXPECT_EQ(objY[0], 597.0);
  // This brings y to 599, still short of the limit; the next step passes 600 and frees the slot.
  UpdateSlot(0);
  UpdateSlot(0);  // 601
  EXPECT_EQ(objAge[0], 0);
}

TEST_F(EffectsUpdatersTest, FadingDecalShrinksFromAge100) {
  SpawnObject(CAT_GROUND, 12, 0, 100000, 100.0, 100.0, 0.0, 0.0, 1, 1);
  ASSERT_EQ(objScale[0], 2.0);
  // Jumps to just before the fade: the first update reaches age 99 and changes nothing, the second
  // takes off the first 0.001.
  objAge[0] = 98;
  UpdateSlot(0);
  EXPECT_EQ(objScale[0], 2.0);
  UpdateSlot(0);  // age 100
  EXPECT_NEAR(objScale[0], 1.999, 1e-12);
  Updates(0, 424);
  EXPECT_GT(objAlpha[0], 0.0);
  // The alpha drops below zero here, yet the object lives on until its scale has run out.
  UpdateSlot(0);
  EXPECT_LT(objAlpha[0], 0.0);
  // Counts the updates made after the one at age 100: the 424 above plus one. The limit of 2100
  // ends the loop even if the slot is never freed.
  int updates = 425;
  while (objAge[0] != 0 && updates < 2100) {
    UpdateSlot(0);
    ++updates;
  }
  // 2000 steps of 0.001, give or take the rounding of the sum.
  EXPECT_GE(updates, 2000);
  EXPECT_LE(updates, 2001);
}

TEST_F(EffectsUpdatersTest, GroundPicturesByKindAndCellsOutsideTheTable) {
  struct Case {
    const char* name;
    int kind, variant, frame;
    int picture;  // after one update; 77 = kept
    double scale;
  };
  const Case cases[] = {
      {"wreck decal", 1, 1, 0, SceneryPic(1, 0), 1.0},
      {"decal, second cell", 2, 1, 1, SceneryPic(2, 1), 1.0},
      {"deck strip", 57, 0, 3, KindPic(57, 3), 1.0},
      {"deck strip, variant 1", 57, 1, 0, KindPic(57, 0), 1.0},
      {"deck strip, other variant", 57, 2, 0, 77, 2.0},
      {"held piece", 56, 2, 5, KindPic(56, 83), 1.0},
      {"kind outside the table", 30, 2, 0, 77, 2.0},
      {"cell outside the table", 1, 2, 4, 77, 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpawnObject(CAT_GROUND, c.variant, 0, 5000, 100.0, 100.0, 0.0, 0.0, 1, c.kind);
    objFirstFrame[0] = objFrame[0] = c.frame;
    objFrameCount[0] = 2;
    objFramePeriod[0] = 4;
    // A start of 2.0 shows whether the update wrote the scale: rows with a picture come back to
    // 1.0, and rows that keep 77 keep 2.0 as well. Variant 1 starts at 1.0 and must stay there.
    objScale[0] = c.variant == 1 ? 1.0 : 2.0;
    objImage[0] = 77;
    UpdateSlot(0);
    EXPECT_EQ(objImage[0], c.picture);
    EXPECT_EQ(objScale[0], c.scale);
    // The held piece trades the period of 4 set above for one long enough to keep its cell in
    // place.
    if (c.kind == 56) {
      EXPECT_EQ(objFramePeriod[0], 10000);
    }
    ClearSlot(0);
  }
}

// ---- Explosions ----------------------------------------------------------------

TEST_F(EffectsUpdatersTest, ExplosionShowsEightCellsAndGoesAt32) {
  // Ground explosions and ordinary ones, in separate ranges, must run through the same pictures.
  for (int slot : {300, 600}) {
    SpawnObject(slot == 300 ? CAT_GROUND_EXPLOSION : CAT_EXPLOSION, 1, 0, 1000, 100.0, 100.0, 0.0,
                0.0, 0, 2);
    std::vector<int> shown;
    for (int age = 2; age <= 31; ++age) {
      UpdateSlot(slot);
      shown.push_back(objImage[slot]);
    }
    std::vector<int> want;
    // Four frames a cell: ages 2 to 5 show cell 0, and the last cell has only ages 30 and 31
    // before the slot is freed at 32.
    for (int age = 2; age <= 31; ++age) want.push_back(ExplosionPic(2, (age - 2) / 4));
    EXPECT_EQ(shown, want) << slot;
    UpdateSlot(slot);
    EXPECT_EQ(objAge[slot], 0) << slot;
  }

  // A kind outside the explosion sheet keeps what it shows.
  SpawnObject(CAT_EXPLOSION, 1, 0, 1000, 100.0, 100.0, 0.0, 0.0, 0, 5);
  objImage[600] = 77;
  // Two cells of one frame each make the animation step often within ten updates, and no step may
  // replace the 77.
  objFrameCount[600] = 2;
  objFramePeriod[600] = 1;
  Updates(600, 10);
  EXPECT_EQ(objImage[600], 77);
}

}  // namespace
