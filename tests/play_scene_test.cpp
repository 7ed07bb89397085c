/*
 * Runs whole frames of UpdatePlayScene and checks what the parts of play do to each other: hits,
 * falls, barrier, items, pause, extra lives, music and scrolling. A test joins its players, places
 * pool objects in the slot range that gives them their role, sets button counts and then steps
 * frames. Within a frame timers count down before hits are tested, so starting values are often
 * one higher than the value under test. Sound calls are checked through the platform call log,
 * while effect requests are read from soundRequest. Loops over cases must undo what a frame leaves
 * behind, such as sparks, signs, lives and playMode.
 */
#include <string>
#include <vector>

#include "platform/headless.h"
#include "play/play_scene.h"
#include "play_fixture.h"
#include "stages/scroll.h"

namespace {

class PlayScene : public PlayTest {
 protected:
  // The call log is not one of the saved globals, so it is switched off here before the base class
  // restores the rest.
  void TearDown() override {
    PlatformSetCallLog(false);
    PlayTest::TearDown();
  }

  // The sound calls of the frames run since the log was switched on.
  static std::vector<std::string> SoundCalls() {
    std::vector<std::string> calls;
    for (const std::string& line : PlatformCallLog()) {
      if (line.rfind("StartSound", 0) == 0 || line.rfind("SetSoundVolume", 0) == 0) {
        // The part from " ->" on is cut off, so the tests compare just the call and its arguments.
        calls.push_back(line.substr(0, line.find(" ->")));
      }
    }
    return calls;
  }

  // The slot decides that the object acts as an enemy bullet, so callers pass slots from 1100 up.
  static void BulletAt(int slot, double x, double y) { Place(slot, 0, x, y, 3); }
};

// The fall starts at 1200 and is already 1199 after the frame of the hit. The frame that begins at
// 1001 ends play, which is the 199th after it.
TEST_F(PlayScene, OnePlayerFallsFor199FramesThenTheGameStops) {
  Join(0, 0, 0, 240.0, 300.0);
  playerLives[0] = 1;
  BulletAt(1100, 240.0, 300.0);
  UpdatePlayScene();
  EXPECT_EQ(playerLives[0], 0);
  EXPECT_EQ(gameOverTimer[0], 1199);
  EXPECT_EQ(playerImage[0], ShipPic(0, 25));
  EXPECT_EQ(playerFreeze[0], 600);
  EXPECT_EQ(soundRequest[SE_SHIP_DOWN], 1);
  EXPECT_EQ(playerInvincible[0], 0);  // no respawn with no lives left
  // The bullet is removed so that the frames counted below contain the fall alone.
  ClearSlot(1100);

  int frames = 0;
  // The limit of 1000 keeps a fall that never ends from hanging the test.
  while (playMode == 1 && frames < 1000) {
    UpdatePlayScene();
    ++frames;
  }
  EXPECT_EQ(frames, 199);
  EXPECT_EQ(playerActive[0], 0);
  EXPECT_DOUBLE_EQ(playerY[0], 300.0 + 4.0 * 199);  // it falls and spins unclamped
  EXPECT_DOUBLE_EQ(shipSpin[0], 8.0 * 199);

  // The next frame is the continue prompt's, and nothing else runs: with no
  // credit the game is over.
  double y = playerY[0];
  UpdatePlayScene();
  EXPECT_EQ(gameScene, 4);
  EXPECT_EQ(playerY[0], y);
}

// A fresh press of shot, bomb or slow takes 60 off before the usual countdown of 1, so 1100
// becomes 1039. One player's play ends only when the timer is exactly 1001 before that countdown:
// 1030 jumps to 970 and runs on. A timer that has run out with no lives left starts again at 1200
// and shows 1199.
TEST_F(PlayScene, HurryingTheFall) {
  struct Case {
    const char* name;
    int action, count, before, after, playModeAfter;
  } cases[] = {
      {"shot takes 60 off", ACTION_SHOT, 1, 1100, 1039, 1},
      {"bomb landing on 1001 ends it", ACTION_BOMB, 1, 1061, 1000, 0},
      {"jumping past 1001 runs on", ACTION_SLOW, 1, 1030, 969, 1},
      {"below 60 starts over", ACTION_SHOT, 1, 59, 1199, 1},
      {"landing on 1 starts over", ACTION_SHOT, 1, 61, 1199, 1},
      {"landing on 0 goes down again", ACTION_SHOT, 1, 60, 1199, 1},
      {"held, not pressed", ACTION_SHOT, 2, 1100, 1099, 1},
      {"start does not hurry", ACTION_START, 1, 1100, 1099, 1},
  };
  for (const Case& c : cases) {
    // The row that lands on 1001 leaves playMode at 0, so it is set again for each row.
    playMode = 1;
    Join(0, 0, 0, 240.0, 300.0);
    playerLives[0] = 0;
    gameOverTimer[0] = c.before;
    // InitPlayer resets only actions 0 to 6, so the whole set is cleared here to keep one row's
    // press out of the next.
    for (int a = 0; a < ACTION_COUNT; ++a) Act(a, 0, 0);
    Act(c.action, 0, c.count);
    soundRequest[SE_COUNT] = 0;
    UpdatePlayScene();
    EXPECT_EQ(gameOverTimer[0], c.after) << c.name;
    EXPECT_EQ(playMode, c.playModeAfter) << c.name;
    EXPECT_EQ(soundRequest[SE_COUNT], c.count == 1 && c.action != ACTION_START ? 1 : 0) << c.name;
  }
}

// Only player 0 is hit, but player 1 loses all four lives as well and both fall together. With two
// players the timer starts at 600, so it reads 599 after this frame.
TEST_F(PlayScene, TwoPlayersGoDownTogether) {
  playMode = 2;
  Join(0, 0, 0, 200.0, 300.0);
  Join(1, 1, 1, 300.0, 300.0);
  playerLives[0] = 1;
  playerLives[1] = 4;
  BulletAt(1100, 200.0, 300.0);
  UpdatePlayScene();
  ClearSlot(1100);
  for (int p = 0; p < 2; ++p) {
    EXPECT_EQ(playerLives[p], 0) << p;
    EXPECT_EQ(gameOverTimer[p], 599) << p;
    EXPECT_EQ(mainShotCooldown[p], 600) << p;
    EXPECT_EQ(optionShotCooldown[p], 600) << p;
    EXPECT_EQ(bombCooldown[p], 600) << p;
    EXPECT_EQ(playerFreeze[p], 600) << p;
  }
  EXPECT_EQ(playerImage[1], ShipPic(1, 25));

  int frames = 0;
  while (playMode == 2 && frames < 1000) {
    UpdatePlayScene();
    ++frames;
  }
  EXPECT_EQ(frames, 599);  // the first timer to reach 1 ends play
  EXPECT_EQ(playerActive[0], 0);
}

TEST_F(PlayScene, EnemyAndBulletInOneFrameCostTwoLives) {
  struct Case {
    int invincible, lives, livesAfter;
    bool respawned;
  } cases[] = {{0, 3, 1, true}, {5, 3, 3, false}, {0, 1, -1, false}};
  // The enemy is 5 away with radius 8 and the bullet 2 away with radius 3, so both touch the ship.
  // Three lives drop to 1 and a single life to -1, since the second hit is charged too. At 6 the
  // invincibility is still 5 when hits are tested, and no life is lost.
  for (const Case& c : cases) {
    Join(0, 0, 0, 240.0, 300.0);
    playerInvincible[0] = c.invincible + 1;  // counted down before the hit passes
    playerLives[0] = c.lives;
    Place(520, 30, 240.0, 305.0, 8);
    BulletAt(1500, 238.0, 300.0);
    UpdatePlayScene();
    EXPECT_EQ(playerLives[0], c.livesAfter) << c.lives << "/" << c.invincible;
    EXPECT_EQ(playerInvincible[0] == 180, c.respawned) << c.lives << "/" << c.invincible;
    EXPECT_EQ(objAge[520] > 0 && objAge[1500] > 0, true);  // neither is touched
    // The last hit of a row may start a fall, so mode and timer are put back.
    playMode = 1;
    gameOverTimer[0] = 0;
  }
}

// Cancels add up over frames, and the bonus needs a total above 100: 0 + 100 pays nothing and is
// carried on, 100 + 1 pays and resets the count to 0.
TEST_F(PlayScene, BarrierPaysOnlyAbove100Cancels) {
  struct Case {
    int p, carried, bullets;
    bool pays;
  } cases[] = {{0, 0, 100, false}, {0, 100, 1, true}, {1, 0, 101, true}, {1, 40, 60, false}};
  for (const Case& c : cases) {
    // Sparks and the bonus sign stay in the pool after a row, and a used slot 700 would change
    // where the next sign appears.
    for (int s = 0; s < POOL_SLOTS; ++s) ClearSlot(s);
    playMode = 2;
    Join(0, 0, 0, 100.0, 400.0);
    Join(1, 1, 1, 380.0, 400.0);
    playerScore[c.p] = 0;
    cancelCount[c.p] = c.carried;
    barrierTimer[c.p] = 2;  // 1 once the frame's timers have run
    // Slots from 800 belong to player 0 and from 850 to player 1. The bullets lie at most 19 below
    // the centre, inside the radius of 28, and the ships are far away at y 400.
    Place(800 + 50 * c.p, 0, 240.0, 100.0, 28);
    for (int i = 0; i < c.bullets; ++i) BulletAt(1100 + i, 240.0, 100.0 + (i % 20));
    UpdatePlayScene();

    int total = c.carried + c.bullets;
    SCOPED_TRACE(total);
    EXPECT_EQ(objKind[1100], 100);  // a cancel spark in place
    EXPECT_EQ(objRadius[1100], 0.0);
    EXPECT_EQ(objImage[1100], EffectPicture(0));
    EXPECT_EQ(objY[1100], 100.0);
    if (c.pays) {
      // Each bullet pays 10 and the bonus 100 for every cancel in the total. Carried 100 plus 1
      // bullet gives 10 + 10100 = 10110.
      EXPECT_EQ(playerScore[c.p], 10 * c.bullets + 100 * total);
      EXPECT_EQ(cancelCount[c.p], 0);
      EXPECT_GT(objAge[700], 0);
      EXPECT_EQ(objX[700], 240.0 * c.p);
      EXPECT_EQ(objY[700], 72.0);
      EXPECT_EQ(objLife[700], 1000);
    } else {
      EXPECT_EQ(playerScore[c.p], 10 * c.bullets);
      EXPECT_EQ(cancelCount[c.p], total);
      EXPECT_EQ(objAge[700], 0);
    }
  }
}

// The 36th gauge point turns into a bomb and the gauge returns to 0. Kind 11 depends on its
// variant: 1 raises the shot level, or pays 10000 at level 7, and 3 gives a life. Bonus items
// leave a sign whose kind is the item's plus 20.
TEST_F(PlayScene, ItemEffects) {
  struct Case {
    const char* name;
    int kind, variant;
    int level, gauge, stock;
    int score, levelAfter, gaugeAfter, stockAfter, livesAfter;
    int sound, sign;  // sign: the item kind of the mark left, -1 none
  } cases[] = {
      {"gauge item", 0, 0, 1, 10, 1, 10, 1, 11, 1, 3, SE_GAUGE_ITEM, -1},
      {"36th gauge item", 0, 0, 1, 35, 1, 10, 1, 0, 2, 3, SE_GAUGE_ITEM, -1},
      {"bonus item", 4, 0, 1, 10, 1, 10, 1, 11, 1, 3, SE_ITEM, 24},
      {"bonus item 10", 10, 0, 1, 10, 1, 10, 1, 11, 1, 3, SE_ITEM, 30},
      {"power item", 11, 1, 3, 10, 1, 0, 4, 10, 1, 3, SE_POWER_UP, 32},
      {"power item at 7", 11, 1, 7, 10, 1, 10000, 7, 10, 1, 3, SE_POWER_UP, 30},
      {"life item", 11, 3, 3, 10, 1, 0, 3, 10, 1, 4, SE_EXTEND, -1},
      {"plain kind 11", 11, 0, 3, 10, 1, 0, 3, 10, 1, 3, -1, -1},
      {"no effect", 15, 0, 3, 10, 1, 0, 3, 10, 1, 3, -1, -1},
  };
  for (const Case& c : cases) {
    // Slots 700 to 799 are emptied so that the sign goes to slot 700, where it is looked for.
    for (int s = 700; s < 800; ++s) ClearSlot(s);
    for (int& r : soundRequest) r = 0;
    Join(0, 0, 0, 240.0, 300.0);
    playerLives[0] = 3;
    shotPowerLevel[0] = c.level;
    itemGauge[0] = c.gauge;
    bombStock[0] = c.stock;
    Place(750, c.kind, 250.0, 300.0, 24, c.variant);
    UpdatePlayScene();
    SCOPED_TRACE(c.name);
    EXPECT_EQ(objAge[750], 0);
    EXPECT_EQ(objKind[750], 0);  // cleared, not just let go
    EXPECT_EQ(playerScore[0], c.score);
    EXPECT_EQ(shotPowerLevel[0], c.levelAfter);
    EXPECT_EQ(itemGauge[0], c.gaugeAfter);
    EXPECT_EQ(bombStock[0], c.stockAfter);
    EXPECT_EQ(playerLives[0], c.livesAfter);
    // The rows without a sound hold -1, which must not be used as an index.
    if (c.sound >= 0) {
      EXPECT_EQ(soundRequest[c.sound], 1);
    }
    // Only kinds 0 to 10 are counted by kind in these cases, so the check skips the higher ones.
    if (c.kind <= 10) {
      EXPECT_EQ(itemCount[0][c.kind], 1);
    }
    if (c.sign >= 0) {
      EXPECT_EQ(objKind[700], c.sign);
      EXPECT_NEAR(objX[700], 250.0 - 24.0, 1e-9);  // player index 0's signs drift left
      EXPECT_EQ(objVx[700], -1.0);
    } else {
      EXPECT_EQ(objAge[700], 0);
    }
  }
}

// Items are handled in slot order. The frozen ship takes 705, stops at the power item in 710 and
// so never gets to 720, which leaves the count at 1.
TEST_F(PlayScene, FrozenShipStopsAtAPowerItem) {
  Join(1, 0, 0, 240.0, 300.0);
  playerFreeze[1] = 10;
  Place(705, 0, 240.0, 300.0, 34);
  Place(710, 11, 240.0, 300.0, 24, 1);
  Place(720, 0, 240.0, 300.0, 34);
  playMode = 1;
  UpdatePlayScene();
  EXPECT_EQ(objAge[705], 0);
  EXPECT_GT(objAge[710], 0);
  EXPECT_GT(objAge[720], 0);  // not reached this frame
  EXPECT_EQ(itemCount[1][0], 1);
}

// Exactly 490 is still inside, 490.5 is not. The dropped item keeps its y although it has a speed,
// so the removal comes before the movement.
TEST_F(PlayScene, ItemsBelowTheFieldAreLetGoBeforeTheUpdate) {
  Join(0, 0, 0, 240.0, 300.0);
  Place(730, 3, 100.0, 490.5, 34);
  objVy[730] = 2.0;
  Place(731, 3, 200.0, 490.0, 34);
  objVy[731] = 2.0;
  UpdatePlayScene();
  EXPECT_EQ(objAge[730], 0);
  EXPECT_EQ(objKind[730], 3);  // the other fields stay
  EXPECT_EQ(objY[730], 490.5);
  EXPECT_GT(objAge[731], 0);
  EXPECT_GT(objY[731], 490.0);
}

// Slot 4010 is the control: it moves by its speed of 1, while the other four keep their place.
TEST_F(PlayScene, PoolRangesOutsideTheOrderNeverRun) {
  Join(0, 0, 0, 240.0, 300.0);
  for (int slot : {450, 950, 3500, 4050, 4010}) {
    Place(slot, 0, 100.0, 100.0, 0);
    objVx[slot] = 1.0;
  }
  UpdatePlayScene();
  EXPECT_EQ(objX[450], 100.0);
  EXPECT_EQ(objX[950], 100.0);
  EXPECT_EQ(objX[3500], 100.0);
  EXPECT_EQ(objX[4050], 100.0);
  EXPECT_EQ(objX[4010], 101.0);
}

TEST_F(PlayScene, PauseFreezesEverythingAndDimsTheMusic) {
  Join(0, 0, 0, 240.0, 300.0);
  Place(1200, 0, 100.0, 100.0, 3);
  objVy[1200] = 2.0;
  bgLayerOn[0] = 1;
  bgScrollSpeed[0] = 0.5;
  PlatformSetCallLog(true);
  PlatformClearCallLog();
  Act(ACTION_START, 0, 1);
  UpdatePlayScene();
  EXPECT_EQ(playerPaused[0], 1);
  // The fixture numbers sound handles from 700 and music from 800, so 724 is effect 24. The music
  // falls from 100 to 10.
  EXPECT_EQ(SoundCalls(), (std::vector<std::string>{
                              "StartSound 724 1 1", "SetSoundVolume 255 724",
                              "SetSoundVolume 10 800", "SetSoundVolume 10 801",
                              "SetSoundVolume 10 802"}));

  // A count of 2 means start is held, not pressed again, so the game stays paused. Left is held to
  // show that input does not move the ship either.
  Act(ACTION_START, 0, 2);
  Hold(PAD_LEFT, 0, 5);
  for (int i = 0; i < 5; ++i) UpdatePlayScene();
  EXPECT_EQ(sceneFrame, 100);
  EXPECT_EQ(playerX[0], 240.0);
  EXPECT_EQ(objY[1200], 100.0);
  EXPECT_EQ(objAge[1200], 1);
  EXPECT_EQ(bgScrollY[0], 0.0);

  PlatformClearCallLog();
  // A new press ends the pause, and the same frame already runs play: the scene frame and the
  // scroll advance once.
  Act(ACTION_START, 0, 1);
  UpdatePlayScene();
  EXPECT_EQ(playerPaused[0], 0);
  EXPECT_EQ(sceneFrame, 101);
  EXPECT_EQ(bgScrollY[0], -0.5);
  EXPECT_EQ(SoundCalls(), (std::vector<std::string>{
                              "StartSound 724 1 1", "SetSoundVolume 255 724",
                              "SetSoundVolume 100 800", "SetSoundVolume 100 801",
                              "SetSoundVolume 100 802"}));
}

TEST_F(PlayScene, PauseInTwoPlayerPlayKeepsTheEffectVolume) {
  playMode = 2;
  Join(0, 0, 0, 200.0, 300.0);
  Join(1, 1, 1, 300.0, 300.0);
  PlatformSetCallLog(true);
  PlatformClearCallLog();
  Act(ACTION_START, 1, 1);
  UpdatePlayScene();
  EXPECT_EQ(playerPaused[1], 1);
  EXPECT_EQ(SoundCalls().front(), "StartSound 724 1 1");
  // The music volume follows the start of the effect directly, with no volume call for 724 in
  // between as in one-player play.
  EXPECT_EQ(SoundCalls()[1], "SetSoundVolume 10 800");

  // A falling ship cannot pause.
  Act(ACTION_START, 1, 0);
  // Player 1's press and pause are undone first, otherwise the game would still be stopped and
  // player 0's press would prove nothing.
  playerPaused[1] = 0;
  gameOverTimer[0] = 50;
  Act(ACTION_START, 0, 1);
  UpdatePlayScene();
  EXPECT_EQ(playerPaused[0], 0);
}

// The number of lives already awarded is compared with the millions in the score. At 3500000 with
// none awarded three are due, but one frame gives one.
TEST_F(PlayScene, ExtraLifeEveryMillionAtMostOnePerFrame) {
  struct Case {
    int score, extends, livesAfter, extendsAfter;
  } cases[] = {
      {999999, 0, 3, 0}, {1000000, 0, 4, 1}, {3500000, 0, 4, 1}, {3500000, 2, 4, 3}, {3500000, 3, 3, 3},
  };
  for (const Case& c : cases) {
    playMode = 0;  // awarded even with nobody in play
    playerLives[1] = 3;
    playerScore[1] = c.score;
    playerExtends[1] = c.extends;
    soundRequest[SE_EXTEND] = 0;
    UpdatePlayScene();
    EXPECT_EQ(playerLives[1], c.livesAfter) << c.score << "/" << c.extends;
    EXPECT_EQ(playerExtends[1], c.extendsAfter) << c.score << "/" << c.extends;
    EXPECT_EQ(soundRequest[SE_EXTEND], c.livesAfter > 3 ? 1 : 0);
  }
}

// Music starts only in area 1 on scene frame 1, so frame 2 and area 2 stay silent.
TEST_F(PlayScene, LaterStagesStartTheirMusicOnTheFirstFrame) {
  struct Case {
    int stage, area, frame;
    bool starts;
  } cases[] = {{2, 1, 1, true}, {3, 1, 1, true}, {8, 1, 1, true}, {2, 1, 2, false}, {3, 2, 1, false}};
  for (const Case& c : cases) {
    Join(0, 0, 0, 240.0, 300.0);
    stageNumber = c.stage;
    stageArea = c.area;
    sceneFrame = c.frame;
    PlatformSetCallLog(true);
    // The log is emptied for each row, or a start from an earlier row would be found again.
    PlatformClearCallLog();
    UpdatePlayScene();
    // The handle is read after the frame, so the text matches whatever the table holds by then.
    std::string music = "StartSound " + std::to_string(bgmHandle[0]) + " 3 1";
    bool started = false;
    for (const std::string& call : SoundCalls()) started = started || call == music;
    EXPECT_EQ(started, c.starts) << c.stage << " " << c.area << " " << c.frame;
  }
}

// The distance falls by the ground's scroll speed, 10 - 0.25 = 9.75, and stays at 0 once it is
// there.
TEST_F(PlayScene, RowDistanceCountsDownWithTheGround) {
  Join(0, 0, 0, 240.0, 300.0);
  bgScrollSpeed[0] = 0.25;
  rowScrollLeft = 10.0;
  UpdatePlayScene();
  EXPECT_EQ(rowScrollLeft, 9.75);
  rowScrollLeft = 0.0;
  UpdatePlayScene();
  EXPECT_EQ(rowScrollLeft, 0.0);
}

}  // namespace
