// The stage-1 mid-boss: entry, gauge, path, departure, death and volleys.
#include <map>
#include <vector>

#include "enemies/behaviour.h"
#include "enemies/behaviours.h"
#include "stage1_fixture.h"

namespace {

using Stage1MidBoss = Stage1Test;

constexpr int MB = 500;

// As the area-2 script places it: straight down at 3 pixels a frame.
void PlaceMidBoss() { SpawnObject(MB, 0, -1, 3000, 240, -192, 0.0, 3.0, 0, 80); }

TEST_F(Stage1MidBoss, GaugeFillsThenFollowsHitPointsWithoutRecolouring) {
  PlaceMidBoss();
  RunFrames(1);
  EXPECT_EQ(currentBossSlot, MB);
  EXPECT_EQ(bossGauge, 6);
  EXPECT_EQ(objHp[MB], 4200);
  EXPECT_EQ(bossHpMax, 4200);
  EXPECT_EQ(objRadius[MB], 0.0);
  RunFrames(58);  // age 60
  EXPECT_EQ(bossGauge, 352);
  RunFrames(39);  // age 99: shots still pass through
  EXPECT_EQ(objRadius[MB], 0.0);
  RunFrames(1);
  EXPECT_EQ(objRadius[MB], 70.0);

  objHp[MB] = 2100;
  RunFrames(1);
  EXPECT_EQ(bossGauge, 176);
  EXPECT_EQ(bossHp, 4200);
  objHp[MB] = 2;  // near death the gauge holds still
  RunFrames(1);
  EXPECT_EQ(bossGauge, 176);
}

TEST_F(Stage1MidBoss, SweepsAcrossTheFieldAndLeavesUnbeatenWithoutAWreck) {
  PlaceMidBoss();
  struct Point {
    int age;
    double x, y;
  };
  const Point path[] = {{100, 240, 105}, {250, 15, 105}, {550, 465, 105},
                        {850, 15, 105},  {1000, 240, 105}, {1999, 240, 105}};
  int age = 1;
  for (const Point& p : path) {
    RunFrames(p.age - age);
    age = p.age;
    EXPECT_NEAR(objX[MB], p.x, 1e-3) << p.age;
    EXPECT_NEAR(objY[MB], p.y, 1e-3) << p.age;
  }
  RunFrames(1);  // age 2000: the gauge goes and the craft climbs
  EXPECT_EQ(bossHpMax, 0);
  EXPECT_EQ(bossGauge, 0);
  RunFrames(299);
  EXPECT_GT(objAge[MB], 0);
  RunFrames(1);  // age 2300
  EXPECT_EQ(objAge[MB], 0);
  EXPECT_EQ(CountLive(600, 699), 0);
  EXPECT_EQ(CountLive(700, 799), 0);
}

TEST_F(Stage1MidBoss, ShotDownItSinksAndBlowsUpWithoutItems) {
  PlaceMidBoss();
  RunFrames(300);
  objHp[MB] = -40;
  RunFrames(1);
  EXPECT_EQ(objVariant[MB], DYING_VARIANT);
  EXPECT_EQ(objHp[MB], 0);
  EXPECT_EQ(objRadius[MB], 0.0);
  EXPECT_EQ(objImage[MB], KindPic(80, 1));
  EXPECT_EQ(bossHpMax, 0);
  EXPECT_EQ(bossHp, 0);
  EXPECT_EQ(bossGauge, 0);
  // The frame after the hit still carries it on; from then on it only sinks.
  double x = objX[MB] + objVx[MB];
  double y = objY[MB] + objVy[MB];
  ClearRange(BULLETS_A_FIRST, BULLETS_C_LAST);
  RunFrames(10);
  EXPECT_DOUBLE_EQ(objX[MB], x);
  EXPECT_DOUBLE_EQ(objY[MB], y + 5.0);
  EXPECT_EQ(CountLive(BULLETS_A_FIRST, BULLETS_C_LAST), 0);  // the wreck fires nothing
  RunFrames(45);
  EXPECT_EQ(objAge[MB], 0);
  EXPECT_EQ(CountLive(700, 799), 0);
}

TEST_F(Stage1MidBoss, FirstVolleysByDifficulty) {
  struct Case {
    int difficulty, age, first, last, kind, count;
  };
  const Case cases[] = {
      {1, 99, BULLETS_A_FIRST, BULLETS_C_LAST, 6, 0},     // nothing before age 100
      {1, 150, BULLETS_C_FIRST, BULLETS_C_LAST, 6, 8},    // the centre ring
      {1, 150, BULLETS_C_FIRST, BULLETS_C_LAST, 2, 4},    // and both guns
      {1, 1000, BULLETS_C_FIRST, BULLETS_C_LAST, 6, 10},  // ring and one random shot a gun
      {1, 1005, BULLETS_C_FIRST, BULLETS_C_LAST, 6, 1},   // the left gun twice as often
      {2, 120, BULLETS_C_FIRST, BULLETS_C_LAST, 7, 4},
      {2, 120, BULLETS_B_FIRST, BULLETS_B_LAST, 3, 1},
      {2, 212, BULLETS_C_FIRST, BULLETS_C_LAST, 7, 4},
      {2, 208, BULLETS_C_FIRST, BULLETS_C_LAST, 7, 2},    // the right gun waits until 212
      {2, 1200, BULLETS_B_FIRST, BULLETS_B_LAST, 6, 1},
      {3, 1000, BULLETS_C_FIRST, BULLETS_C_LAST, 6, 2},   // both guns every 4
      {3, 1004, BULLETS_C_FIRST, BULLETS_C_LAST, 6, 2},
      {4, 125, BULLETS_C_FIRST, BULLETS_C_LAST, 6, 9},
      {4, 900, BULLETS_B_FIRST, BULLETS_B_LAST, 2, 8},
      {4, 1310, BULLETS_B_FIRST, BULLETS_B_LAST, 6, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " age " << c.age);
    ClearRange(BULLETS_A_FIRST, BULLETS_C_LAST);
    soundRequest[SE_ENEMY_SHOT] = 0;
    difficulty = c.difficulty;
    PlaceMidBoss();
    objX[MB] = 240;
    objY[MB] = 105;
    objHp[MB] = 4200;
    CallAt(UpdateStage1MidBoss, MB, c.age);
    EXPECT_EQ(CountKind(c.first, c.last, c.kind), c.count);
    if (c.count > 0) {
      EXPECT_EQ(soundRequest[SE_ENEMY_SHOT], 1);
    }
  }
}

TEST_F(Stage1MidBoss, GunsFireFromNinetySixPixelsEachSide) {
  PlaceMidBoss();
  objX[MB] = 200;
  objY[MB] = 105;
  CallAt(UpdateStage1MidBoss, MB, 610);
  std::vector<Spawned> shots;
  for (const Spawned& b : LiveIn(BULLETS_C_FIRST, BULLETS_C_LAST)) {
    if (b.kind == 2) shots.push_back(b);
  }
  ASSERT_EQ(shots.size(), 4u);
  EXPECT_EQ(shots[0].x, 104);
  EXPECT_EQ(shots[0].angle, -6);
  EXPECT_EQ(shots[1].angle, 6);
  EXPECT_EQ(shots[2].x, 296);
  EXPECT_EQ(shots[0].speed, 4.5);
  EXPECT_EQ(shots[0].life, 400);
}

// The heading of each spiral fan, by age, over one whole schedule. No frame
// fires more than a few dozen bullets, so the start of the range holds them.
constexpr int SPIRAL_SCAN_LAST = BULLETS_C_FIRST + 99;

std::map<int, std::pair<int, double>> SpiralFans() {
  std::map<int, std::pair<int, double>> fans;
  for (int age = 2; age <= 1110; ++age) {
    for (int s = BULLETS_C_FIRST; s <= SPIRAL_SCAN_LAST; ++s) ClearSlot(s);
    objAge[MB] = age;
    objX[MB] = 240;
    objHp[MB] = 4200;
    UpdateStage1MidBoss(MB);
    std::vector<Spawned> centre;
    for (const Spawned& b : LiveIn(BULLETS_C_FIRST, SPIRAL_SCAN_LAST)) {
      if ((b.kind == 2 || b.kind == 12) && b.x == 240) centre.push_back(b);
    }
    if (centre.empty()) continue;
    EXPECT_EQ(centre.size(), 7u) << age;
    fans[age] = {centre[0].kind, centre[3].angle};  // the middle bullet heads H
  }
  return fans;
}

TEST_F(Stage1MidBoss, SpiralScheduleOnDifficulties2And4) {
  struct Expect {
    int age, kind;
    double heading;
  };
  const Expect expected[] = {
      {220, 2, 20},    {256, 2, 20},   {264, 2, 20},    {268, 2, 40},   {304, 2, 220},
      {320, 12, -20},  {404, 12, -440}, {420, 2, 20},   {504, 2, 440},  {604, 12, -440},
      {720, 2, -420},  {804, 2, 0},    {820, 12, -20},  {1004, 2, 440}, {1104, 12, -440},
  };
  for (int d : {2, 4}) {
    difficulty = d;
    for (int encounter = 0; encounter < 2; ++encounter) {
      SCOPED_TRACE(testing::Message() << "difficulty " << d << " encounter " << encounter);
      PlaceMidBoss();
      std::map<int, std::pair<int, double>> fans = SpiralFans();
      for (const Expect& e : expected) {
        ASSERT_TRUE(fans.count(e.age)) << e.age;
        EXPECT_EQ(fans[e.age].first, e.kind) << e.age;
        EXPECT_DOUBLE_EQ(fans[e.age].second, e.heading) << e.age;
      }
      EXPECT_FALSE(fans.count(260));  // the hold's last frame fires nothing
      EXPECT_FALSE(fans.count(608));
      EXPECT_FALSE(fans.count(1108));
      EXPECT_EQ(fans.size(), 10u + 11u + 7u * 22u);  // 220-256, 264-304, then seven runs of 22
    }
  }
}

}  // namespace
