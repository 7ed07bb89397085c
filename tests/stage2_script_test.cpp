/*
 * Plays the stage 2 script frame by frame and checks what it puts into the pool: map rows place
 * ground objects below slot 500, and the area scripts send waves into slots from 500 up. Play
 * notes and frees what each frame spawned, so waves do not meet slots filled by earlier ones, and
 * the tests look the notes up by area and frame. Some tests jump ahead by setting the row, area or
 * frame directly. The boss area is run without Play, and its objects are read from the pool
 * itself.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "enemies/boss_state.h"
#include "objects/pool.h"
#include "objects/spawn.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "play/player.h"
#include "shell/assets.h"
#include "shell/draw_state.h"
#include "shell/overlay.h"
#include "shell/session.h"
#include "stages/scroll.h"
#include "stages/stage2.h"
#include "stages/stage_start.h"
#include "stages_fixture.h"

namespace {

// The stage's part of the play frame: the map rows, then the area's script.
void RunStage2() {
  RunStage2MapRows();
  RunAreaScript({RunStage2Area1, RunStage2Area2, RunStage2Area3, RunStage2Area4});
}

class Stage2ScriptTest : public StageScriptTest {
 protected:
  void SetUp() override {
    StageScriptTest::SetUp();
    stageNumber = 2;
    stageArea = 1;
    sceneFrame = 1;
    lateStart = 0;
    // As the stage start leaves the ground.
    mapRow = 20;
    // A whole row is still to scroll. Its 24 units take 48 frames at 0.5 a frame, so row 21 falls
    // on tick 49.
    rowScrollLeft = MAP_ROW_HEIGHT;
    bgScrollSpeed[0] = 0.5;
    bgLayerOn[0] = 1;
    bgScrollY[0] = 9600.0;
  }

  // Play frames of stage 2; whatever each frame spawns into the pool (below
  // the bullet ranges) is noted and freed, so that the ranges never fill.
  // `before` runs ahead of every frame with its area and frame.
  void Play(int frames, void (*before)(int area, int frame) = nullptr) {
    for (int n = 0; n < frames; ++n) {
      ++tick_;
      // Area and frame are read before the frame runs, because the script may advance both. A
      // spawn is then filed under the frame that made it.
      int area = stageArea;
      int frame = sceneFrame;
      if (before) before(area, frame);
      RunPlayFrame(RunStage2);
      rowOfTick_.push_back(mapRow);
      for (int slot = 0; slot < 600; ++slot) {
        NoteAndFree(slot, area, frame);
      }
    }
  }

  std::vector<int> rowOfTick_;  // mapRow after each tick
};

// An area's frames count from 1 up to its END value, so the sum is the number of ticks played
// before the boss area begins.
constexpr int BOSS_AREA_START = STAGE2_AREA1_END + STAGE2_AREA2_END + STAGE2_AREA3_END;

TEST_F(Stage2ScriptTest, AreasHandOverOnExactFramesAndRowsRaceAfterRow242) {
  std::vector<std::pair<int, int>> lastFrames;  // area, sceneFrame of its last frame
  int area = stageArea;
  for (int n = 0; n < BOSS_AREA_START + 5; ++n) {
    int frame = sceneFrame;
    // Playing one frame at a time lets a change of stageArea pin the last frame of the area just
    // left.
    Play(1);
    if (stageArea != area) {
      lastFrames.push_back({area, frame});
      area = stageArea;
      EXPECT_EQ(sceneFrame, 1);
    }
  }
  std::vector<std::pair<int, int>> want = {{1, 3800}, {2, 2000}, {3, 5000}};
  EXPECT_EQ(lastFrames, want);
  EXPECT_EQ(stageArea, 4);

  // A row every 48 frames up to row 242, then one every 6 frames.
  for (int row : {21, 43, 169, 234, STAGE2_RACE_ROW}) {
    // Row 21 gives tick 49 and row 242 gives 48 * 222 + 1 = 10657. Ticks count from 1 and the
    // vector from 0, so tick t is at index t - 1.
    int t = 48 * (row - 20) + 1;
    EXPECT_EQ(rowOfTick_[t - 1], row) << row;
    EXPECT_EQ(rowOfTick_[t - 2], row - 1) << row;
  }
  int race = 48 * (STAGE2_RACE_ROW - 20) + 1;
  EXPECT_EQ(rowOfTick_[race - 1 + 5], STAGE2_RACE_ROW);
  EXPECT_EQ(rowOfTick_[race - 1 + 6], STAGE2_RACE_ROW + 1);
  // The run ends on tick 10805, 148 ticks into the race. That makes 24 more rows, so the last one
  // is 266. At speed 4.0 the 24 units of a row pass in 6 frames.
  EXPECT_EQ(rowOfTick_.back(), STAGE2_RACE_ROW + (tick_ - race) / 6);
  EXPECT_EQ(bgScrollSpeed[0], 4.0);
  // Objects in slots below 500 come from the map rows, which must place nothing once the race is
  // on.
  for (const SeenSpawn& s : seen_) {
    if (s.tick > race && s.slot < 500) ADD_FAILURE() << "row object at tick " << s.tick;
  }
}

TEST_F(Stage2ScriptTest, WavesOnTheirFramesInTheirSlots) {
  Play(BOSS_AREA_START);

  struct Spawn {
    int slot, kind, variant;
    double x, y, angle, speed;
    int life;
  };
  struct Want {
    int area, frame;
    std::vector<Spawn> spawns;
  };
  // A sample of frames from areas 1 to 3; the counts further down cover the frames between them.
  // The carriers (kind 22) stand in slots such as 590 and 596, which leaves the two slots after
  // each one free for its pods.
  const Want wants[] = {
      {1, 150, {{510, 10, 0, 48, -96, 0, 2, 1000}}},
      {1, 550, {{510, 10, 0, 144, -96, 0, 2, 1000}, {511, 10, 0, 432, -96, 0, 2, 1000}}},
      {1, 900, {{510, 21, 0, 48, -192, 0, 1, 10000}}},
      {1, 2100, {{590, 22, 0, 288, -96, 0, 0.7, 2000}}},
      {1, 3400, {{510, 10, 0, 288, -96, 0, 2, 1000}, {511, 0, 1, 260, -96, 0, 1, 10000}}},
      {1, 3796, {{510, 7, 0, 120, -96, 0, 4, 1000}}},
      {2, 10, {{STAGE2_MIDBOSS_SLOT, 80, 0, 240, -192, 0, 1, 10000}}},
      {2, 1900, {{510, 21, 0, 162, -144, 0, 1, 10000}}},
      {3, 10, {{510, 10, 1, 48, -192, 45, 2, 1000}, {511, 10, 1, -216, -144, -45, 2.5, 1000}}},
      {3, 1100, {{510, 10, 11, -216, -120, -45, 2.5, 1000}, {511, 10, 11, -216, -120, -45, 2.5, 1000}}},
      {3, 3000,
       {{510, 10, 1, 48, -144, -45, 2.5, 1000}, {590, 22, 1, -96, -96, 300, 5.5, 2000},
        {596, 22, 1, 528, -96, 60, 5.5, 2000}}},
      {3, 3600,
       {{510, 8, 1, 140, -96, 0, 3, 1000}, {580, 22, 2, -96, 48, 280, 5, 2000},
        {586, 22, 1, 528, -96, 60, 5.5, 2000}}},
      {3, 4400, {{576, 22, 2, 528, 48, 80, 5, 2000}}},
  };
  for (const Want& w : wants) {
    SCOPED_TRACE(std::to_string(w.area) + ":" + std::to_string(w.frame));
    std::vector<SeenSpawn> got;
    for (const SeenSpawn& s : At(w.area, w.frame)) {
      // A map row may fall on the same frame, so its objects are filtered out by slot.
      if (s.slot >= 500) got.push_back(s);
    }
    ASSERT_EQ(got.size(), w.spawns.size());
    for (size_t i = 0; i < got.size(); ++i) {
      const Spawn& e = w.spawns[i];
      ExpectSpawnAs(got[i], {0, 0, 0, e.slot, e.kind, e.variant, e.x, e.y, e.angle, e.speed, e.life});
    }
  }

  std::map<std::pair<int, int>, int> counts;  // area, kind
  for (const SeenSpawn& s : seen_) {
    if (s.slot >= 500) counts[{s.area, s.kind}] += 1;
  }
  // The maps are compared as a whole, so a kind that should not appear fails just as a wrong total
  // does.
  std::map<std::pair<int, int>, int> want = {
      {{1, 10}, 73}, {{1, 21}, 6},  {{1, 22}, 2},  {{1, 0}, 1},  {{1, 7}, 24},
      {{2, 80}, 1},  {{2, 7}, 20},  {{2, 21}, 8},  {{2, 8}, 20}, {{3, 10}, 58},
      {{3, 21}, 4},  {{3, 12}, 10}, {{3, 7}, 60},  {{3, 22}, 7}, {{3, 8}, 40},
      {{3, 0}, 1},
  };
  EXPECT_EQ(counts, want);
}

TEST_F(Stage2ScriptTest, LateStartGetsPowerCarriersAndEveryStartHandsBackControl) {
  struct Case {
    int lateStart;
    int carriers;
    int after;
  };
  // Only lateStart 1 brings the carriers. It is then moved on to 2, which brings none, so the same
  // start cannot send them twice.
  const Case cases[] = {{1, 2, 2}, {0, 0, 0}, {2, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lateStart);
    // The cases replay the same area and frame, so the notes of the case before would be counted
    // again.
    seen_.clear();
    lateStart = c.lateStart;
    stageArea = 1;
    sceneFrame = 1;
    thrusterOn[0] = 0;
    showPowerGauge[0] = 0;
    stageSequenceOn = 1;
    Play(9);
    EXPECT_EQ(thrusterOn[0], 0);
    Play(1);  // frame 10
    EXPECT_EQ(thrusterOn[0], 1);
    EXPECT_EQ(showPowerGauge[0], 1);
    EXPECT_EQ(stageSequenceOn, 0);
    EXPECT_EQ(lateStart, c.after);
    // Map rows need no filter here: the three cases take 30 ticks together, and the first row
    // comes only on tick 49.
    std::vector<SeenSpawn> got = At(1, 10);
    ASSERT_EQ(static_cast<int>(got.size()), c.carriers);
    for (int i = 0; i < c.carriers; ++i) {
      EXPECT_EQ(got[i].kind, 0);
      EXPECT_EQ(got[i].variant, 1);
      EXPECT_EQ(got[i].x, 216.0 + 48 * i);
      EXPECT_EQ(got[i].y, -96.0);
      EXPECT_EQ(got[i].speed, 1.5);
      EXPECT_EQ(got[i].life, 1000);
    }
  }
}

TEST_F(Stage2ScriptTest, MidBossHoldsBackGunshipsAndSprayersButNotRaidersOrTheAreaEnd) {
  stageArea = 2;
  // Play frees the mid boss as soon as it has spawned, so its hp is set by hand ahead of each
  // frame. The first span costs five of the eight gunships and four of the twenty objects of kind
  // 8. The second, from 1950 on, shows that the area ends on time with the boss still alive.
  Play(STAGE2_AREA2_END + 1, [](int area, int frame) {
    if (area != 2) return;
    bossHp = (frame >= 1200 && frame <= 1600) || frame >= 1950 ? 500 : 0;
  });
  std::map<int, int> kinds;
  for (const SeenSpawn& s : seen_) {
    if (s.area == 2 && s.slot >= 500) kinds[s.kind] += 1;
  }
  EXPECT_EQ(kinds[7], 20);
  EXPECT_EQ(kinds[21], 3);       // 1700, 1800, 1900
  EXPECT_EQ(kinds[8], 6 + 10);   // 1608 on, and the whole second line
  EXPECT_EQ(stageArea, 3);
  // The one frame played beyond the end of area 2 was frame 1 of area 3.
  EXPECT_EQ(sceneFrame, 2);
}

TEST_F(Stage2ScriptTest, BossAreaWarnsSweepsTheFieldBringsTheBossAndLoopsTheGround) {
  stageArea = 4;
  // Starting close to 0 brings the jump back to 960 within the frames played here. The loop below
  // also checks that the position never shows 0 or less.
  bgScrollY[0] = 30.0;
  LogBossAreaCalls();

  bool looped = false;
  std::map<int, double> widths;
  while (sceneFrame < 390) {
    int frame = sceneFrame;
    RunPlayFrame(RunStage2Area4);
    EXPECT_GT(bgScrollY[0], 0.0);
    if (bgScrollY[0] == 960.0) looped = true;
    // Widths are kept by frame so that the banner can be checked after the loop: fully open at 80,
    // still open at 349 and closed by 380.
    widths[frame] = overlayW[5];
    if (frame == 50) {
      EXPECT_TRUE(Logged("StopSoundHandle 801"));
      EXPECT_TRUE(Logged("StartSound 840 1 1"));
      EXPECT_TRUE(Logged("SetSoundVolume 100 840"));
      EXPECT_EQ(overlayMode[5], OVERLAY_BANNER);
      EXPECT_EQ(overlayImage[5], 850);
    }
  }
  EXPECT_TRUE(looped);
  EXPECT_EQ(widths[80], 372.0);
  EXPECT_EQ(widths[349], 372.0);
  EXPECT_EQ(widths[380], 0.0);

  // Whatever is left on the field, ground, items and bullets included.
  const int leftOvers[] = {5, 150, 250, 520, 650, 720, 1150, 1500, 2500, 3500};
  // The slots are spread from the ground objects to the last bullet range. The sweep on frame 390
  // has to empty the whole pool, and the boss is spawned only after it, by frame 400.
  for (int slot : leftOvers) SpawnObject(slot, 0, -1, 1000, 100.0, 100.0, 0.0, 0.0, 0, 7);
  RunPlayFrame(RunStage2Area4);  // frame 390
  for (int slot = 0; slot < POOL_SLOTS; ++slot) ASSERT_EQ(objAge[slot], 0) << slot;

  while (sceneFrame <= 400) RunPlayFrame(RunStage2Area4);
  EXPECT_EQ(objKind[STAGE2_BOSS_SLOT], 94);
  EXPECT_EQ(objVariant[STAGE2_BOSS_SLOT], 0);
  EXPECT_EQ(objX[STAGE2_BOSS_SLOT], 240.0);
  EXPECT_EQ(objY[STAGE2_BOSS_SLOT], -192.0);
  EXPECT_EQ(objSpeed[STAGE2_BOSS_SLOT], 1.0);
  EXPECT_EQ(objLife[STAGE2_BOSS_SLOT], 10000);
  EXPECT_FALSE(Logged("StartSound 802"));
  while (sceneFrame <= 500) RunPlayFrame(RunStage2Area4);
  EXPECT_TRUE(Logged("StartSound 802 3 1"));
  PlatformSetCallLog(false);
}

TEST_F(Stage2ScriptTest, TimeOutBarrageThickensAndStopsAfterFrame88999) {
  stageArea = 4;
  // Runs the script for one chosen frame, which spares the test the tens of thousands of frames
  // before it.
  auto fire = [](int frame) { RunBossAreaOnFrame(RunStage2Area4, frame); };

  struct Case {
    int frame;
    int kind1, kind10;
  };
  // Kind 1 fires in the first 20 frames or so, while kind 10 is still missing at 12490 and there
  // at 12510. At the far end 88990 fires and 89000 is silent.
  const Case cases[] = {
      {12000, 0, 0}, {12020, 6, 0}, {12490, 0, 0}, {12510, 0, 12},
      {12520, 6, 0}, {88980, 6, 0}, {88990, 0, 12}, {89000, 0, 0},
  };
  for (const Case& c : cases) {
    fire(c.frame);
    EXPECT_EQ(CountKind(1200, 1999, 1), c.kind1) << c.frame;
    EXPECT_EQ(CountKind(1100, 1199, 10), c.kind10) << c.frame;
    EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], c.kind1 + c.kind10 > 0 ? 1 : 0) << c.frame;
  }

  // The random volleys of three rows only from frame 13000 on.
  SeedRandom(7);
  // The frames of these volleys are left to chance, so only totals are checked. A frame has either
  // no bullet of kind 11 or a full 18; none may come up to 12999, and more than 10 volleys must
  // come from 13000 to 14999.
  int early = 0;
  int late = 0;
  for (int frame = 12001; frame < 15000; ++frame) {
    fire(frame);
    int n = CountKind(2000, 2999, 11);
    if (n == 0) continue;
    EXPECT_EQ(n, 18) << frame;
    (frame < 13000 ? early : late) += 1;
  }
  EXPECT_EQ(early, 0);
  EXPECT_GT(late, 10);
}

TEST_F(Stage2ScriptTest, MapRowsPlaceTheirObjectsInTheirSlots) {
  struct Placed {
    int slot, kind, variant;
    double x, y, angle, speed;
    int life;
  };
  struct Case {
    int row;
    std::vector<Placed> placed;
  };
  // Each list is in slot order, because the scan below walks the pool upwards and compares by
  // position. Rows 241 and 243 must place nothing.
  const Case cases[] = {
      {43,
       {{100, 15, 12, -48, 24, -90, 0.7, 10000}, {101, 15, 12, -96, 24, -90, 0.7, 10000},
        {102, 15, 12, -144, 24, -90, 0.7, 10000}, {103, 15, 12, -192, 24, -90, 0.7, 10000},
        {104, 15, 12, -240, 24, -90, 0.7, 10000}, {105, 15, 4, 528, -24, 90, 0.7, 10000},
        {106, 15, 4, 576, -24, 90, 0.7, 10000}, {107, 15, 4, 624, -24, 90, 0.7, 10000},
        {108, 15, 4, 672, -24, 90, 0.7, 10000}, {109, 15, 4, 720, -24, 90, 0.7, 10000}}},
      {65, {{120, 15, 0, 72, -24, 0, 0.8, 5000}, {121, 15, 0, 120, -24, 0, 0.8, 5000}}},
      {82, {{122, 15, 0, 384, -24, 0, 0.8, 5000}, {123, 15, 0, 432, -24, 0, 0.8, 5000}}},
      {98, {{112, 15, 0, 24, -24, 0, 0.8, 5000}, {113, 15, 0, 72, -24, 0, 0.8, 5000}}},
      {111, {{150, 52, 0, 520, 96, 90, 2, 1000}}},
      {169, {{160, 50, 0, 156, 520, 180, 1.6, 1000}}},
      {183, {{139, 55, 0, -40, 48, -90, 0.5, 1000}}},
      {198, {{197, 60, 0, 72, -72, 0, 0, 5000}, {198, 57, 3, 216, -72, 0, 0, 5000}}},
      {222,
       {{176, 60, 0, 72, -72, 0, 0, 5000}, {177, 60, 0, 360, -72, 0, 0, 5000},
        {178, 57, 3, 216, -72, 0, 0, 5000}}},
      {234,
       {{0, 57, 1, 264, -36, 0, 0, 10000}, {198, 55, 0, -40, -36, -90, 0.5, 1000},
        {199, 55, 0, 520, -36, 90, 0.5, 1000}}},
      {239,
       {{81, 57, 0, 264, -132, 0, 0, 10000}, {82, 57, 0, 240, -84, 0, 0, 10000},
        {83, 57, 0, 264, -36, 0, 0, 10000}}},
      {241, {}},
      {243, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // Standing one row earlier with nothing left to scroll makes the wanted row due on this very
    // call, which must also set rowScrollLeft back to a full row.
    mapRow = c.row - 1;
    rowScrollLeft = 0.0;
    RunStage2MapRows();
    EXPECT_EQ(mapRow, c.row);
    EXPECT_EQ(rowScrollLeft, MAP_ROW_HEIGHT);
    std::vector<Placed> got;
    for (int slot = 0; slot < POOL_SLOTS; ++slot) {
      if (objAge[slot] == 0) continue;
      got.push_back({slot, objKind[slot], objVariant[slot], objX[slot], objY[slot], objAngle[slot],
                     objSpeed[slot], objLife[slot]});
      ClearSlot(slot);
    }
    ASSERT_EQ(got.size(), c.placed.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].slot, c.placed[i].slot);
      EXPECT_EQ(got[i].kind, c.placed[i].kind);
      EXPECT_EQ(got[i].variant, c.placed[i].variant);
      EXPECT_EQ(got[i].x, c.placed[i].x);
      EXPECT_EQ(got[i].y, c.placed[i].y);
      EXPECT_EQ(got[i].angle, c.placed[i].angle);
      EXPECT_EQ(got[i].speed, c.placed[i].speed);
      EXPECT_EQ(got[i].life, c.placed[i].life);
    }
  }

  // Nothing before the row is reached.
  mapRow = 189;
  rowScrollLeft = 0.5;
  RunStage2MapRows();
  EXPECT_EQ(mapRow, 189);
}

TEST_F(Stage2ScriptTest, RowsReplaceOccupantsAndRow242SpeedsUpEverythingOnTheGround) {
  // A moving object of kind 7 holds slot 110 when row 190 needs it. Finding kind 15 at age 1 shows
  // that the row spawns over the occupant instead of skipping the slot.
  SpawnObject(110, 0, -1, 1000, 10.0, 10.0, 0.0, 3.0, 0, 7);
  mapRow = 189;
  rowScrollLeft = 0.0;
  RunStage2MapRows();
  EXPECT_EQ(objKind[110], 15);
  EXPECT_EQ(objVariant[110], 4);
  EXPECT_EQ(objX[110], 264.0);
  EXPECT_EQ(objAge[110], 1);

  // Slot 399 holds no object and still ends at 2.0, so row 242 writes the speed without asking
  // whether a slot is live. Slot 400 starts from the same value and must keep it, which marks the
  // end of the range.
  objVy[399] = 0.25;  // free
  objVy[400] = 0.25;
  mapRow = STAGE2_RACE_ROW - 1;
  rowScrollLeft = 0.0;
  RunStage2MapRows();
  EXPECT_EQ(bgScrollSpeed[0], 4.0);
  for (int slot : {0, 110, 117, 250, 399}) EXPECT_EQ(objVy[slot], 2.0) << slot;
  EXPECT_EQ(objVy[400], 0.25);
}

}  // namespace
