/*
 * Runs the stage 1 script while the objects it spawns stand still, and compares the results with
 * tables: area changes, map rows, spawns, opening overlays and the boss area. Play runs whole
 * frames and moves each spawn out of the pool into seen_, where the tests look it up by area,
 * frame or tick. Tests that enter the stage midway, or call one part of the script directly, first
 * set the scroll, row or frame state that earlier frames would have left.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "enemies/boss_state.h"
#include "objects/pool.h"
#include "platform/headless.h"
#include "play/player.h"
#include "shell/assets.h"
#include "shell/draw_state.h"
#include "shell/overlay.h"
#include "shell/session.h"
#include "stages/scroll.h"
#include "stages/stage1.h"
#include "stages/stage_start.h"
#include "stages_fixture.h"

namespace {

// Keeps two records of the frames played: the spawns in seen_ and the map row in rowOfTick_. Ticks
// count from 1 and run on across areas, so tick t is found at rowOfTick_[t - 1].
class StagesStage1Test : public StageScriptTest {
 protected:
  void SetUp() override {
    StageScriptTest::SetUp();
    stageNumber = 1;
    stageArea = 1;
    sceneFrame = 1;  // as the select scene hands over
    difficulty = 2;
  }

  // Play frames of stage 1; whatever each frame spawns into the enemy layers
  // is noted and freed, so that the ranges never fill. `before` runs ahead of
  // every frame with its area and frame.
  void Play(int frames, void (*before)(int area, int frame) = nullptr) {
    for (int n = 0; n < frames; ++n) {
      ++tick_;
      // Read before the frame runs, because the script may change stageArea and RunPlayFrame moves
      // sceneFrame on. Read afterwards, spawns would be filed one frame late, or under the next
      // area.
      int area = stageArea;
      int frame = sceneFrame;
      if (before) before(area, frame);
      RunPlayFrame(RunStage1);
      rowOfTick_.push_back(mapRow);
      // Slots are visited in ascending order, so spawns of one tick are noted by slot. Emptying
      // them also lets the next frame fill its layer from the start again, which is why the tables
      // can expect 110 or 510 whatever came earlier.
      for (int slot : EnemySlots()) {
        NoteAndFree(slot, area, frame);
      }
    }
  }

  std::vector<int> rowOfTick_;  // mapRow after each tick
};

// The sceneFrame on which each of the first three areas ends. Together they make 7650 frames,
// after which area 4 begins.
constexpr int AREA1_FRAMES = 3100;
constexpr int AREA2_FRAMES = 1800;
constexpr int AREA3_FRAMES = 2750;

TEST_F(StagesStage1Test, AreasHandOverOnTheirFramesAndEveryAreaStartsAtFrameOne) {
  std::vector<std::pair<int, int>> lastFrames;  // area, sceneFrame of its last frame
  int area = stageArea;
  int frame = sceneFrame;
  for (int n = 0; n < AREA1_FRAMES + AREA2_FRAMES + AREA3_FRAMES + 10; ++n) {
    frame = sceneFrame;
    RunPlayFrame(RunStage1);
    for (int slot : EnemySlots()) ClearSlot(slot);
    if (stageArea != area) {
      lastFrames.push_back({area, frame});
      area = stageArea;
      // RunPlayFrame adds 1 after the script, so the script has to leave sceneFrame at 0 when it
      // hands over.
      EXPECT_EQ(sceneFrame, 1);
    }
  }
  std::vector<std::pair<int, int>> want = {{1, 3100}, {2, 1800}, {3, 2750}};
  EXPECT_EQ(lastFrames, want);
  EXPECT_EQ(stageArea, 4);
}

TEST_F(StagesStage1Test, MapRowsArriveEveryNinetySixFramesAcrossTheAreas) {
  Play(96 * 64 + 10);
  for (int row = 21; row <= 84; ++row) {
    // A row lasts 24 units of countdown at 0.25 a frame, which is 96 frames, and the next row is
    // taken on the frame after the countdown runs out. Row 21 is therefore due on tick 97, and
    // tick 96 must still show row 20.
    int tick = 96 * (row - 20) + 1;
    ASSERT_EQ(rowOfTick_[tick - 1], row) << row;
    ASSERT_EQ(rowOfTick_[tick - 2], row - 1) << row;
  }

  // Row 30: ten blocks across the field.
  int rowThirty = 96 * 10 + 1;
  // Takes everything noted on that tick, so a wave enemy spawned on the same frame would break the
  // count of ten.
  std::vector<SeenSpawn> blocks;
  for (const SeenSpawn& s : seen_) {
    if (s.tick == rowThirty) blocks.push_back(s);
  }
  ASSERT_EQ(blocks.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(blocks[i].slot, 110 + i);
    EXPECT_EQ(blocks[i].kind, 58);
    EXPECT_EQ(blocks[i].x, 24.0 + 48 * i);
    EXPECT_EQ(blocks[i].y, -24.0);
    EXPECT_EQ(blocks[i].speed, 0.0);
    EXPECT_EQ(blocks[i].life, 5000);
  }
}

TEST_F(StagesStage1Test, WavesBossesAndTheirSlots) {
  Play(AREA1_FRAMES + AREA2_FRAMES + AREA3_FRAMES + 500);

  struct Want {
    int area, frame;
    std::vector<SeenSpawn> spawns;  // tick and frame fields unused
  };
  // After the three unused fields come slot, kind, variant, x, y, angle, speed and life. In the
  // entry for area 1, frame 1224, slot 510 gets kind 20, variant 1, at (0, 164), heading 270 at
  // speed 3 with life 1000.
  const Want wants[] = {
      {1, 300, {{0, 0, 0, 510, 20, 0, 96, -96, 0, 6, 1000}}},
      {1, 1224, {{0, 0, 0, 510, 20, 1, 0, 164, 270, 3, 1000}}},
      {1, 2012, {{0, 0, 0, 510, 7, 0, 240, -96, 0, 4, 5000}}},
      {1, 2150, {{0, 0, 0, 510, 0, 1, 260, -96, 0, 1, 10000}}},
      {1, 2900, {{0, 0, 0, 510, 21, 0, 262, -144, 0, 1, 10000}}},
      {2, 100, {{0, 0, 0, STAGE1_MIDBOSS_SLOT, 80, 0, 240, -192, 0, 3, 3000}}},
      {2, 1600, {{0, 0, 0, 510, 21, 0, 362, -144, 0, 1, 1000}, {0, 0, 0, 511, 7, 0, 68, -96, 0, 4, 5000}}},
      {3, 2150, {{0, 0, 0, 510, 20, 0, 96, -96, 0, 6, 1000}, {0, 0, 0, 511, 20, 0, 336, -96, 0, 6, 1000}}},
      {4, 400, {{0, 0, 0, STAGE1_BOSS_SLOT, 90, 0, 240, -192, 0, 1, 90000}}},
  };
  for (const Want& w : wants) {
    std::vector<SeenSpawn> got = At(w.area, w.frame);
    // The size covers both enemy layers, so an unexpected ground object on one of these frames
    // fails here too.
    ASSERT_EQ(got.size(), w.spawns.size()) << w.area << ":" << w.frame;
    for (size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE(std::to_string(w.area) + ":" + std::to_string(w.frame));
      ExpectSpawnAs(got[i], w.spawns[i], 1e-9);
    }
  }

  // Every wave of the flying layer, counted by area and kind (the map rows'
  // mines of kind 11 land in that layer too and are left out).
  std::map<std::pair<int, int>, int> counts;
  for (const SeenSpawn& s : seen_) {
    if (s.slot >= 500 && s.kind != 11) counts[{s.area, s.kind}] += 1;
  }
  std::map<std::pair<int, int>, int> want = {
      {{1, 20}, 42}, {{1, 7}, 80}, {{1, 0}, 1},  {{1, 21}, 5},  {{2, 80}, 1}, {{2, 21}, 7},
      {{2, 7}, 40},  {{3, 7}, 50}, {{3, 21}, 3}, {{3, 20}, 72}, {{3, 0}, 1},  {{4, 90}, 1},
  };
  // Comparing whole maps also catches a kind that turns up in an area where the table has none.
  EXPECT_EQ(counts, want);
}

TEST_F(StagesStage1Test, MidBossHoldsBackTheWavesDueWhileItLivesButNotTheAreaEnd) {
  // The test enters at area 2, so it sets the row and scroll values that area 1 would have left
  // behind.
  stageArea = 2;
  mapRow = 20;
  rowScrollLeft = 24.0;
  bgScrollSpeed[0] = 0.25;
  Play(AREA2_FRAMES + 2, [](int area, int frame) {
    if (area != 2) return;
    // The script sees a living boss in frames 1000 to 1350 and from 1701 on. The second stretch
    // lasts to the end of the area, to show that the hand-over at 1800 does not wait for the boss.
    bossHp = (frame >= 1000 && frame <= 1350) || frame > 1700 ? 500 : 0;
  });
  std::map<int, int> kinds;
  for (const SeenSpawn& s : seen_) {
    if (s.area == 2 && s.slot >= 510) kinds[s.kind] += 1;
  }
  // Fortresses of 1000-1300 and raiders of 1300-1348 are lost for good.
  EXPECT_EQ(kinds[21], 3);
  EXPECT_EQ(kinds[7], 34);  // and the last of the 1600 stream, due at 1708
  EXPECT_EQ(stageArea, 3);
  // Frame 1800 hands over at sceneFrame 1, and the two extra frames bring it to 3.
  EXPECT_EQ(sceneFrame, 3);
}

TEST_F(StagesStage1Test, MapRowsByDifficulty) {
  struct Placed {
    int slot, kind, variant;
    double x, y;
  };
  struct Case {
    int difficulty, row;
    std::vector<Placed> placed;
  };
  // An empty list means that the row places nothing at that difficulty, though mapRow must still
  // advance. Two objects on the same spot, as in row 58 at difficulty 3, are both expected.
  const Case cases[] = {
      {2, 58, {}},
      {3, 58, {{110, 59, 0, 72, -24}, {111, 59, 0, 72, -24}, {510, 57, 0, 72, -48}, {511, 57, 0, 72, -48}}},
      {2, 63, {}},
      {4, 63, {{110, 52, 4, 168, -24}}},
      {1, 71, {{110, 60, 0, 168, -24}, {111, 52, 3, 240, -24}}},
      {2, 80, {{150, 51, 0, 240, -72}}},
      {4, 80, {{150, 51, 0, 120, -72}, {160, 51, 0, 360, -72}}},
      {1, 81, {{110, 12, 0, 72, -24}, {111, 12, 0, 384, -24}, {510, 11, 0, 72, -48}, {511, 11, 0, 384, -48}}},
      {3, 83, {{110, 12, 0, 216, -24}, {111, 12, 0, 264, -24}, {510, 11, 0, 216, -48}, {511, 11, 0, 264, -48}}},
      {2, 84, {}},
  };
  for (const Case& c : cases) {
    difficulty = c.difficulty;
    // One row short with the countdown at zero, so that a single call steps onto the wanted row.
    mapRow = c.row - 1;
    rowScrollLeft = 0.0;
    RunStage1MapRows();
    EXPECT_EQ(mapRow, c.row);
    std::vector<Placed> got;
    for (int slot : EnemySlots()) {
      if (objAge[slot] == 0) continue;
      got.push_back({slot, objKind[slot], objVariant[slot], objX[slot], objY[slot]});
      EXPECT_EQ(objLife[slot], 5000);
      ClearSlot(slot);
    }
    ASSERT_EQ(got.size(), c.placed.size()) << c.difficulty << " row " << c.row;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].slot, c.placed[i].slot) << c.row;
      EXPECT_EQ(got[i].kind, c.placed[i].kind) << c.row;
      EXPECT_EQ(got[i].variant, c.placed[i].variant) << c.row;
      EXPECT_EQ(got[i].x, c.placed[i].x) << c.row;
      EXPECT_EQ(got[i].y, c.placed[i].y) << c.row;
    }
  }
}

// The pictures StartArea would have loaded, as recognisable numbers.
void GiveOpeningPictures() {
  // Each set has its own range, so an expected handle names its picture: 925 is messageImages[5]
  // and 942 is goImages[2].
  messageFrameImage = 900;
  for (int i = 0; i < 2; ++i) stageMsgImages[i] = 910 + i;
  for (int i = 0; i < 14; ++i) messageImages[i] = 920 + i;
  for (int i = 0; i < 3; ++i) goImages[i] = 940 + i;
}

TEST_F(StagesStage1Test, OpeningPicturesByPlayModeThenControlAtFrame350) {
  struct Placed {
    int entry, image;
    double x, y;
  };
  struct Case {
    int playMode;
    int active[2];
    std::vector<Placed> placed;  // after frame 90
    int slideFrame;
    std::vector<std::pair<int, double>> slides;
  };
  const Case cases[] = {
      // Player index 1 alone, ship 1 with option 2: the right half of the field.
      {1, {0, 1},
       {{5, 900, 0, 384}, {0, 911, 180, 216}, {6, 925, 0, 384}, {2, 942, 180, 312}, {7, 931, 0, 432}},
       230, {{0, 3.8}, {2, 4.2}, {5, 5.2}, {6, 5.2}, {7, 5.2}}},
      {2, {1, 1},
       {{5, 900, 0, 384}, {0, 910, 0, 216}, {1, 911, 180, 216}, {6, 932, 0, 384}, {2, 940, 0, 312},
        {3, 941, 144, 312}, {4, 942, 288, 312}, {7, 933, 0, 432}},
       250, {{0, 3.8}, {1, 3.8}, {2, 4.2}, {3, 4.2}, {4, 4.2}, {5, 5.2}, {6, 5.2}, {7, 5.2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.playMode);
    // Blanks the table, so that no entry of the previous case can pass for one of this case.
    for (int e = 0; e < OVERLAY_ENTRIES; ++e) SpawnOverlaySprite(e, 0, -1, 0.0, 0.0, 0.0, 0.0);
    playMode = c.playMode;
    playerActive[0] = c.active[0];
    playerActive[1] = c.active[1];
    playerShip[0] = 0;
    playerShip[1] = 1;
    optionMode[0] = 0;
    optionMode[1] = 2;
    thrusterOn[0] = thrusterOn[1] = 0;
    stageArea = 1;
    sceneFrame = 1;
    Play(1);
    // Given after the first frame, so that the start of the area cannot replace these numbers.
    GiveOpeningPictures();
    EXPECT_EQ(stageSequenceOn, 1);
    EXPECT_EQ(thrusterOn[1], 0);
    EXPECT_EQ(showPowerGauge[1], 0);

    Play(35);  // through frame 36
    if (c.playMode == 1) {
      EXPECT_EQ(overlayImage[5], 900);
      // Overlays are moved after the script in the same frame, so a window put at 480 on frame 36
      // already stands one step of 5.2 higher.
      EXPECT_NEAR(overlayY[5], 480.0 - 5.2, 1e-9);  // rising from the bottom edge
    }
    Play(90 - 36);
    for (const Placed& p : c.placed) {
      EXPECT_EQ(overlayImage[p.entry], p.image) << p.entry;
      EXPECT_EQ(overlayMode[p.entry], 1);
      EXPECT_EQ(overlayX[p.entry], p.x) << p.entry;
      EXPECT_EQ(overlayY[p.entry], p.y) << p.entry;
    }
    Play(c.slideFrame - 90);
    // Positive overlayVy is downwards, so the pictures leave through the bottom edge, at a speed
    // that depends on the kind of picture.
    for (const auto& [entry, vy] : c.slides) EXPECT_EQ(overlayVy[entry], vy) << entry;
    Play(349 - c.slideFrame);
    EXPECT_EQ(stageSequenceOn, 1);
    Play(1);  // frame 350
    EXPECT_EQ(stageSequenceOn, 0);
    EXPECT_EQ(thrusterOn[1], 1);
    EXPECT_EQ(showLives[1], 1);
    EXPECT_EQ(showPowerGauge[1], 1);
    // The switch was cleared before the case, so a player who is not in play must still have 0
    // here.
    EXPECT_EQ(thrusterOn[0], c.active[0]);
  }
}

TEST_F(StagesStage1Test, BossAreaWarningBannerMusicAndGroundLoop) {
  stageArea = 4;
  bgScrollSpeed[0] = 0.25;
  bgLayerOn[0] = 1;
  bgScrollY[0] = 1000.0;
  LogBossAreaCalls();

  double lowest = 10000.0;
  // Starting from 1000 at 0.25 a frame, the ground reaches 960 after 160 frames. Without the jump
  // to 1440 it would be at 875 after 500 frames.
  bool looped = false;
  std::map<int, double> widths;
  for (int n = 0; n < 500; ++n) {
    int frame = sceneFrame;
    RunPlayFrame(RunStage1Area4);
    lowest = std::min(lowest, bgScrollY[0]);
    if (bgScrollY[0] == 1440.0) looped = true;
    widths[frame] = overlayW[5];
    if (frame == 50) {
      EXPECT_TRUE(Logged("StopSoundHandle 801"));
      EXPECT_TRUE(Logged("StartSound 840 1 1"));
      EXPECT_TRUE(Logged("SetSoundVolume 100 840"));
      // Logged compares only the start of a line, so this rules out the boss music with any
      // arguments.
      EXPECT_FALSE(Logged("StartSound 802"));
      EXPECT_EQ(overlayMode[5], OVERLAY_BANNER);
      EXPECT_EQ(overlayImage[5], 850);
      EXPECT_EQ(overlayH[5], 80.0);
    }
  }
  EXPECT_TRUE(Logged("StartSound 802 3 1"));
  PlatformSetCallLog(false);

  // The width changes by 12 a frame: 31 frames from 50 to 80 give 372, and 31 more from 350 to 380
  // take it back to 0.
  EXPECT_EQ(widths[50], 12.0);
  EXPECT_EQ(widths[80], 372.0);
  EXPECT_EQ(widths[349], 372.0);
  EXPECT_EQ(widths[380], 0.0);
  EXPECT_EQ(widths[400], 0.0);
  EXPECT_GE(lowest, 960.0);
  EXPECT_TRUE(looped);
}

TEST_F(StagesStage1Test, TimeOutBarrageThickensAndStopsAfterFrame88999) {
  stageArea = 4;
  // Each call empties the bullet layers first, so a count holds the shots of that one frame and
  // nothing older.
  auto fire = [](int frame) { RunBossAreaOnFrame(RunStage1Area4, frame); };
  auto kindCount = [](int kind) { return CountKind(1100, 2999, kind); };

  struct Case {
    int frame;
    int kind1, kind11;
  };
  const Case cases[] = {
      {10480, 0, 0}, {10500, 6, 0}, {10510, 0, 0}, {11010, 0, 6}, {88980, 6, 0}, {89000, 0, 0},
  };
  for (const Case& c : cases) {
    fire(c.frame);
    EXPECT_EQ(kindCount(1), c.kind1) << c.frame;
    EXPECT_EQ(kindCount(11), c.kind11) << c.frame;
  }

  // A row of six, 128 apart around a random x in 240..360, straight down.
  fire(10500);
  EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], 1);
  std::vector<double> xs;
  for (int s = 1200; s <= 1999; ++s) {
    if (objAge[s] == 0) continue;
    xs.push_back(objX[s]);
    EXPECT_EQ(objY[s], -64.0);
    EXPECT_EQ(objSpeed[s], 4.0);
    EXPECT_EQ(objLife[s], 300);
  }
  // Six shots 128 apart span 640, so the leftmost is 320 left of the centre and adding 320 gives
  // the centre back. A centre of 300 puts them at -20, 108, 236, 364, 492 and 620.
  ASSERT_EQ(xs.size(), 6u);
  for (size_t i = 1; i < xs.size(); ++i) EXPECT_EQ(xs[i] - xs[i - 1], 128.0);
  EXPECT_GE(xs[0] + 320.0, 240.0);
  EXPECT_LE(xs[0] + 320.0, 360.0);

  // The random volleys: three rows, 2 slower each.
  int randomVolleys = 0;
  for (int frame = 12000; frame < 14000; ++frame) {
    fire(frame);
    int n = kindCount(10);
    // Whether a frame fires is random, so silent frames are passed over; one that does fire must
    // give three full rows of six.
    if (n == 0) continue;
    ++randomVolleys;
    EXPECT_EQ(n, 18);
  }
  // Keeps the loop from passing with hardly a volley seen.
  EXPECT_GT(randomVolleys, 10);
  fire(89001);
  EXPECT_EQ(kindCount(0) + kindCount(10), 0);
}

}  // namespace
