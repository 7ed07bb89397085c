// The stage-3 script: the waves of its four areas on their frames, the map
// rows by area and difficulty, the area changes made by rows and by frames,
// and the boss area.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "objects/pool.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "play/player.h"
#include "shell/assets.h"
#include "shell/overlay.h"
#include "shell/session.h"
#include "stages/scroll.h"
#include "stages/stage3.h"
#include "stages/stage_start.h"
#include "stages_fixture.h"

namespace {

// What the area script of a frame saw: the area and frame after the map rows.
int scriptArea = 0;
int scriptFrame = 0;

// The stage-3 part of the play frame.
void RunStage3Frame() {
  if (stageArea == 1 && sceneFrame == 1) StartArea();
  // The rows go first because a row can change stageArea, and the script chosen below must be that
  // of the new area. Row 53 ends area 1, for instance, and area 2's script then runs in the same
  // frame.
  RunStage3MapRows();
  // Read between the two calls, since both can change the area: rows 53 and 178 do, and so does
  // area 2's script at its frame 2000. After the frame sceneFrame has already advanced, too late
  // to label the spawns.
  scriptArea = stageArea;
  scriptFrame = sceneFrame;
  RunAreaScript({RunStage3Area1, RunStage3Area2, RunStage3Area3, RunStage3Area4});
}

class Stage3Script : public StageScriptTest {
 protected:
  void SetUp() override {
    StageScriptTest::SetUp();
    stageNumber = 3;
    stageArea = 1;
    sceneFrame = 1;
    lateStart = 0;
    SeedRandom(5);
  }

  // Play frames of stage 3; whatever each frame put into the enemy layers is
  // noted and freed, so that the ranges never fill. `before` runs ahead of
  // every frame.
  void Play(int frames, void (*before)(int area, int frame) = nullptr) {
    for (int n = 0; n < frames; ++n) {
      // Counted before the frame runs, so the first frame is tick 1, the value TickOfRow gives for
      // row 20.
      ++tick_;
      if (before) before(stageArea, sceneFrame);
      int area = stageArea;
      RunPlayFrame(RunStage3Frame);
      // Row and sceneFrame are read after the frame, so a change shows sceneFrame 1: the new area
      // has already used up its frame 0.
      if (stageArea != area) changes_.push_back({area, stageArea, tick_, mapRow, sceneFrame});
      for (int slot : EnemySlots()) {
        // Freeing at once leaves the ranges empty for the next frame, which is why waves of
        // different frames start again at slot 510. It also means that no enemy outlives its frame
        // here, so a test that needs a survivor has to fake it through `before`.
        NoteAndFree(slot, scriptArea, scriptFrame);
      }
    }
  }

  struct Change {
    int from, to, tick, row, frameAfter;
    bool operator==(const Change&) const = default;
  };

  std::vector<Change> changes_;
};

// Row r comes 96 frames after row r - 1, from row 20 at the stage start.
constexpr int TickOfRow(int row) { return 96 * (row - 20) + 1; }

// The extra 300 frames carry the run past frame 200 of area 4, where the boss comes.
constexpr int STAGE_FRAMES = TickOfRow(STAGE3_AREA4_ROW) + 300;

TEST_F(Stage3Script, RowsMoveTheStageToAreasTwoAndFourAndAreaTwoEndsAtItsFrame2000) {
  Play(STAGE_FRAMES);
  // Each new area's script runs on the frame of the change, from frame 0.
  std::vector<Change> want = {
      {1, 2, TickOfRow(53), 53, 1},
      {2, 3, TickOfRow(53) + 2000, 73, 1},
      {3, 4, TickOfRow(178), 178, 1},
  };
  // Row 53 falls on tick 96 * 33 + 1 = 3169, so area 2 ends on tick 5169. Those 2000 frames hold
  // 20 whole rows of 96, which puts the map at row 73 when area 3 begins.
  EXPECT_EQ(changes_, want);
  EXPECT_EQ(TickOfRow(178) - (TickOfRow(53) + 2000), 10000);  // area 3's length
}

TEST_F(Stage3Script, WavesOnTheirFramesInTheirSlots) {
  lateStart = 1;
  Play(STAGE_FRAMES);
  EXPECT_EQ(lateStart, 2);

  struct Want {
    int area, frame;
    std::vector<SeenSpawn> spawns;  // tick, area, frame and timer unused
  };
  // After the slot come kind, variant, x, y, heading, speed and life. Heading 0 points down the
  // screen and 180 up, so the boss enters at y 480 and rises.
  const Want wants[] = {
      {1, 10,
       {{0, 0, 0, 510, 0, 1, 144, -96, 0, 1.5, 1000, 0}, {0, 0, 0, 511, 0, 1, 192, -96, 0, 1.5, 1000, 0},
        {0, 0, 0, 512, 0, 1, 240, -96, 0, 1.5, 1000, 0}, {0, 0, 0, 513, 0, 1, 288, -96, 0, 1.5, 1000, 0}}},
      {1, 1000, {{0, 0, 0, 510, 7, 0, 264, -96, 0, 3, 5000, 0}, {0, 0, 0, 511, 7, 0, 72, -96, 0, 3, 5000, 0}}},
      {1, 1600,
       {{0, 0, 0, 510, 7, 0, 336, -96, 0, 4, 5000, 0}, {0, 0, 0, 511, 7, 0, 120, -96, 0, 2, 5000, 0},
        {0, 0, 0, 512, 7, 2, 240, -96, 0, 3, 1000, 0}, {0, 0, 0, 513, 7, 2, 288, -96, 0, 3, 1000, 0},
        {0, 0, 0, 514, 22, 0, 48, -144, 0, 1, 10000, 0}}},
      {2, 100,
       {{0, 0, 0, 100, 52, 0, 120, -192, 0, 3, 3000, 0}, {0, 0, 0, 110, 52, 10, 360, -192, 0, 3, 3000, 0}}},
      {3, 1200,
       {{0, 0, 0, 510, 7, 2, 360, -96, 0, 3, 1000, 0}, {0, 0, 0, 591, 21, 0, 348, -144, 0, 1, 10000, 0}}},
      {3, 1500, {{0, 0, 0, 594, 21, 0, 232, -144, 0, 1, 10000, 0}}},
      {3, 3096, {{0, 0, 0, 510, 17, 20, 0, -96, 0, 0, 5000, 0}}},  // the left edge
      {3, 4700, {{0, 0, 0, 581, 21, 0, 448, -144, 0, 1, 10000, 0}}},
      {3, 8800,
       {{0, 0, 0, 576, 21, 0, 180, -144, 10, 1, 10000, 0}, {0, 0, 0, 577, 21, 0, 300, -144, -10, 1, 10000, 0}}},
      {4, 200, {{0, 0, 0, STAGE3_BOSS_SLOT, 90, 0, 240, 480, 180, 0.5, 30000, 0}}},
  };
  for (const Want& w : wants) {
    SCOPED_TRACE(std::to_string(w.area) + ":" + std::to_string(w.frame));
    std::vector<SeenSpawn> got;
    for (const SeenSpawn& s : At(w.area, w.frame)) {
      // Map rows use some slots above 500 too: row 104 fills 521 and 523 at frame 2896 of area 3.
      // A frame added to the table must not fall on such a row, or its spawns would be counted
      // here.
      if (s.slot >= 500 || s.kind == 52 || s.kind == 90) got.push_back(s);  // not the map rows'
    }
    ASSERT_EQ(got.size(), w.spawns.size());
    for (size_t i = 0; i < got.size(); ++i) {
      ExpectSpawnAs(got[i], w.spawns[i]);
    }
  }

  // Every wave, counted by area and kind. Slot 100 is freed every frame
  // here, so the gunners held back for the carrier all come.
  std::map<std::pair<int, int>, int> counts;
  for (const SeenSpawn& s : seen_) {
    if (s.kind == 0 || s.kind == 7 || s.kind == 8 || s.kind == 17 || s.kind == 21 || s.kind == 22 ||
        s.kind == 52 || s.kind == 90) {
      counts[{s.area, s.kind}] += 1;
    }
  }
  std::map<std::pair<int, int>, int> want = {
      {{1, 0}, 5},   {{1, 7}, 360},  {{1, 21}, 2},  {{1, 22}, 5},  {{2, 52}, 2}, {{2, 21}, 11},
      {{3, 7}, 560}, {{3, 8}, 90},   {{3, 17}, 60}, {{3, 21}, 37}, {{3, 22}, 8}, {{4, 90}, 1},
  };
  // Whole maps are compared, so a listed kind turning up in an area without an entry fails just as
  // a wrong total does.
  EXPECT_EQ(counts, want);
}

TEST_F(Stage3Script, LateStartCarriersComeOnlyOnceAndOnlyForAGameStartedHere) {
  for (int late : {0, 1, 2}) {
    SCOPED_TRACE(late);
    lateStart = late;
    sceneFrame = 10;
    for (int s = 510; s <= 513; ++s) objTimer[s] = 777;  // left by an earlier occupant
    RunStage3Area1();
    if (late == 1) {
      for (int s = 510; s <= 513; ++s) EXPECT_EQ(objTimer[s], 0);
    }
    int carriers = 0;
    // Kind 0 is a real kind, so a live carrier is told from an empty slot by its age being above
    // 0.
    for (int s = 510; s <= 599; ++s) carriers += objAge[s] > 0 && objKind[s] == 0;
    EXPECT_EQ(carriers, late == 1 ? 4 : 0);
    EXPECT_EQ(lateStart, late == 1 ? 2 : late);
    for (int s = 510; s <= 599; ++s) ClearSlot(s);
  }
}

TEST_F(Stage3Script, CarrierInSlot100HoldsBackTheLaterGunnersButNotTheAreaEnd) {
  stageArea = 2;
  sceneFrame = 0;
  mapRow = 53;
  // 24 units at 0.25 a frame take 96 frames, the usual gap between rows, so the map keeps its pace
  // although the test starts at row 53.
  rowScrollLeft = 24.0;
  bgScrollSpeed[0] = 0.25;
  // The carrier survives until frame 1650.
  Play(2001, [](int area, int frame) {
    // Play frees the slot after every frame, so the age has to be written back before the next
    // one. The carrier itself spawns on frame 100, hence the start at 101; after 1650 the slot
    // stays empty and the gunners come again from 1700.
    if (area == 2 && frame > 100 && frame <= 1650) objAge[STAGE3_CARRIER_SLOT] = 5;
  });
  std::vector<int> frames;
  for (const SeenSpawn& s : seen_) {
    if (s.area == 2 && s.kind == 21 && s.frame >= 1400) frames.push_back(s.frame);
  }
  EXPECT_EQ(frames, (std::vector<int>{1700, 1800, 1900}));
  EXPECT_EQ(stageArea, 3);
  EXPECT_EQ(sceneFrame, 1);
}

TEST_F(Stage3Script, MapRowsByAreaAndDifficulty) {
  struct Placed {
    int slot, kind, variant;
    double x, y;
  };
  struct Case {
    int area, difficulty, row;
    std::vector<Placed> placed;  // in slot order
  };
  // The same row is tried under several settings. Row 138 of area 3 places six of kind 60 on
  // difficulty 1, three of kind 55 from the left edge on 3, and three more from the right edge on
  // 4.
  const Case cases[] = {
      {1, 2, 22, {{101, 50, 0, 108, -24}, {103, 50, 0, 204, -48}, {104, 50, 0, 300, -48}}},
      {1, 3, 22,
       {{101, 50, 0, 108, -24}, {102, 50, 0, 204, -24}, {103, 50, 0, 300, -48}, {104, 50, 0, 156, -48},
        {105, 50, 0, 444, -48}, {106, 50, 0, 60, -64}, {107, 50, 0, 156, -64}, {108, 50, 0, 396, -64}}},
      {1, 2, 30, {}},
      {1, 4, 30, {{101, 60, 0, 60, -48}}},
      {1, 1, 32, {}},
      {1, 3, 32, {{103, 60, 0, 156, -48}, {111, 60, 1, 348, 520}}},  // the second rises from below
      {1, 1, 50,
       {{113, 60, 1, 348, 520}, {191, 60, 0, 60, -48}, {192, 60, 0, 108, -48}, {193, 60, 0, 156, -48},
        {194, 60, 0, 300, -48}, {195, 60, 0, 348, -48}, {196, 60, 0, 396, -48}}},
      {1, 2, 78, {}},  // an area 3 row
      {3, 2, 70, {}},  // an area 2 row
      {3, 1, 138,
       {{151, 60, 0, 36, -48}, {152, 60, 0, 84, -48}, {153, 60, 0, 132, -48}, {154, 60, 0, 348, -48},
        {155, 60, 0, 396, -48}, {156, 60, 0, 444, -48}}},
      {3, 3, 138, {{151, 55, 10, -24, 72}, {152, 55, 10, -24, 240}, {153, 55, 10, -24, 384}}},
      {3, 4, 138,
       {{151, 55, 10, -24, 72}, {152, 55, 10, -24, 240}, {153, 55, 10, -24, 384}, {154, 55, 20, 504, 72},
        {155, 55, 20, 504, 240}, {156, 55, 20, 504, 384}}},
      {3, 2, 104,
       {{136, 58, 1, 48, -72}, {146, 58, 1, 432, -72}, {521, 56, 4, 380, -96}, {523, 56, 7, 528, 120}}},
      {4, 2, 138, {}},  // the boss area places nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "area " << c.area << " difficulty " << c.difficulty << " row "
                                      << c.row);
    stageArea = c.area;
    difficulty = c.difficulty;
    // Standing one row earlier with no distance left makes the wanted row due at the next call,
    // without playing the frames that lead to it.
    mapRow = c.row - 1;
    rowScrollLeft = 0.0;
    RunStage3MapRows();
    EXPECT_EQ(mapRow, c.row);
    EXPECT_EQ(stageArea, c.area);
    std::vector<Placed> got;
    for (int slot : EnemySlots()) {
      if (objAge[slot] == 0) continue;
      got.push_back({slot, objKind[slot], objVariant[slot], objX[slot], objY[slot]});
      ClearSlot(slot);
    }
    ASSERT_EQ(got.size(), c.placed.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].slot, c.placed[i].slot);
      EXPECT_EQ(got[i].kind, c.placed[i].kind);
      EXPECT_EQ(got[i].variant, c.placed[i].variant);
      EXPECT_EQ(got[i].x, c.placed[i].x);
      EXPECT_EQ(got[i].y, c.placed[i].y);
    }
  }
}

TEST_F(Stage3Script, MapRowFieldWritesFollowTheirSpawns) {
  stageArea = 3;
  auto row = [](int r) {
    mapRow = r - 1;
    rowScrollLeft = 0.0;
    RunStage3MapRows();
  };

  // A slot taken again is taken whatever it holds, and counts from 0 again.
  objTimer[521] = 1234;
  // The leftovers differ from what the row must leave behind: the shadow has to go from 1 to -1
  // and the timer from 1234 to 0.
  objShadow[521] = 1;
  row(85);
  for (int s : {520, 521, 522}) {
    EXPECT_EQ(objKind[s], 56);
    EXPECT_EQ(objShadow[s], -1);
    EXPECT_EQ(objTimer[s], 0);
  }
  row(99);
  EXPECT_EQ(objKind[137], 58);
  EXPECT_EQ(objMirror[137], 1);
  EXPECT_EQ(objMirror[147], 0);

  // The fortresses are steered by their own vertical speed.
  row(100);
  row(108);
  row(116);
  struct Step {
    int row;
    double vy;
  };
  // Rows in between are skipped, as the helper jumps straight to its target. The upward speed
  // grows from 0.1 to 0.4, eases to 0.2 and ends at 0, and slots 100 to 102 must share it after
  // each listed row.
  for (Step step : {Step{117, -0.1}, Step{121, -0.3}, Step{123, -0.4}, Step{138, -0.2}, Step{142, 0.0}}) {
    row(step.row);
    for (int s : {100, 101, 102}) EXPECT_EQ(objVy[s], step.vy) << step.row;
  }
}

TEST_F(Stage3Script, BossAreaWarningBossFromBelowMusicAndGroundLoop) {
  stageArea = 4;
  sceneFrame = 0;
  bgScrollSpeed[0] = 0.25;
  bgLayerOn[0] = 1;
  // At 0.25 a frame the ground needs 160 frames from 1000 down to the bound of 960, so the 501
  // frames played here are enough to see it jump to 4944.
  bgScrollY[0] = 1000.0;
  LogBossAreaCalls();

  bool looped = false;
  std::map<int, double> widths;
  for (int n = 0; n <= 500; ++n) {
    int frame = sceneFrame;
    RunPlayFrame(RunStage3Area4);
    if (bgScrollY[0] == 4944.0) looped = true;
    EXPECT_GE(bgScrollY[0], 960.0);
    widths[frame] = overlayW[5];
    if (frame == 50) {
      EXPECT_TRUE(Logged("StopSoundHandle 801"));
      EXPECT_TRUE(Logged("StartSound 840 1 1"));
      EXPECT_EQ(overlayMode[5], OVERLAY_BANNER);
      EXPECT_EQ(overlayImage[5], 850);
    }
    if (frame == 200) {
      EXPECT_EQ(objKind[STAGE3_BOSS_SLOT], 90);
      EXPECT_EQ(objY[STAGE3_BOSS_SLOT], 480.0);
      EXPECT_NEAR(objVy[STAGE3_BOSS_SLOT], -0.5, 1e-9);  // rising
      EXPECT_EQ(objLife[STAGE3_BOSS_SLOT], 30000);
    }
    if (frame == 499) {
      // Not started by frame 499 but found in the log after the loop, the music is pinned to frame
      // 500, the last one played.
      EXPECT_FALSE(Logged("StartSound 802"));
    }
  }
  EXPECT_TRUE(Logged("StartSound 802 3 1"));
  PlatformSetCallLog(false);
  EXPECT_TRUE(looped);
  EXPECT_EQ(widths[80], 372.0);
  EXPECT_EQ(widths[380], 0.0);
}

TEST_F(Stage3Script, TimeOutBarrageFromFrame12001UntilFrame88999) {
  stageArea = 4;
  auto fire = [](int frame) { RunBossAreaOnFrame(RunStage3Area4, frame); };
  struct Case {
    int frame;
    int kind1InB, kind10InA;
  };
  // Frames 12000 and 89000 lie just outside the barrage, 12020 and 88980 inside it. The zeros at
  // 12490 fall between volleys and also need the bullets of the frame fired before to be gone.
  const Case cases[] = {
      {12000, 0, 0}, {12020, 6, 0}, {12490, 0, 0}, {12510, 0, 12}, {88980, 6, 0}, {89000, 0, 0},
  };
  for (const Case& c : cases) {
    fire(c.frame);
    EXPECT_EQ(CountKind(1200, 1999, 1), c.kind1InB) << c.frame;
    EXPECT_EQ(CountKind(1100, 1199, 10), c.kind10InA) << c.frame;
    EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], c.kind1InB + c.kind10InA > 0 ? 1 : 0) << c.frame;
  }

  // From 13000 the random volleys of three rows join in.
  int before = 0, after = 0;
  // The 400 frames before 13000 are the control: the same count must find no volley there.
  for (int frame = 12600; frame < 14000; ++frame) {
    fire(frame);
    int n = CountKind(2000, 2999, 11);
    if (n == 0) continue;
    EXPECT_EQ(n, 18);
    (frame < 13000 ? before : after) += 1;
  }
  EXPECT_EQ(before, 0);
  // How many volleys come depends on the random draws, so only a lower bound is asked for, while
  // the size of a volley is fixed at 18 above.
  EXPECT_GT(after, 5);
}

}  // namespace
