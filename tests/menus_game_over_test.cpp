/*
 * Follows a finished game from the game-over scene through the ranking to the name entry and back
 * to the title. GameOverTest empties the ranking and sets the frame at which UpdateGameOverScene
 * decides, so one call yields a place or the title. NameEntryTest builds on it: Begin picks a
 * place by hand and runs the set-up frame, after which each call of UpdateNameEntryScene edits
 * that entry's initials. The scenes share newHiscorePlace, the hiscore tables and sceneFrame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus_fixture.h"
#include "play/player.h"
#include "shell/assets.h"
#include "shell/game_over.h"
#include "shell/session.h"

namespace {

class GameOverTest : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    Reset();
  }
  // Must run before Fill: it clears the tables and sets the difficulty from which Fill works out
  // its indexes.
  void Reset() {
    for (int i = 0; i < HISCORE_ENTRIES; ++i) {
      hiscoreScore[i] = hiscoreShip[i] = hiscoreOption[i] = 0;
      hiscoreInitial1[i] = hiscoreInitial2[i] = hiscoreInitial3[i] = 0;
    }
    difficulty = 3;
    gameScene = 4;
    sceneFrame = GAME_OVER_RANKING_FRAME;
    credits = 0;
    playerScore[0] = 0;
    playerScore[1] = 0;
    // Ship 1 and option 2 differ from the cleared 0, so a test can see that they were copied into
    // the ranking.
    playerShip[0] = 1;
    optionMode[0] = 2;
  }
  // Stored scores of the current difficulty, best first, each entry marked by
  // its ship = its old place, so that moves can be followed.
  static void Fill(const std::vector<int>& scores) {
    for (int i = 0; i < static_cast<int>(scores.size()); ++i) {
      // Each difficulty owns ten entries in a row: with difficulty 3, place 0 is index 30 and
      // place 9 is index 39.
      hiscoreScore[difficulty * 10 + i] = scores[i];
      hiscoreShip[difficulty * 10 + i] = 100 + i;
      hiscoreInitial3[difficulty * 10 + i] = 200 + i;
    }
  }
  static int Place(int i) { return difficulty * 10 + i; }
};

struct RankCase {
  const char* name;
  std::vector<int> stored;
  int score;
  int place;  // NO_HISCORE_PLACE: straight to the title
};

TEST_F(GameOverTest, RankingCheckFindsThePlaceAndPushesTheRestDown) {
  // Ten scores fill the table. A new 600 meets the old 600 at place 3 and goes in above it, so the
  // old one, marked 103, must turn up at place 4.
  const std::vector<int> full = {900, 800, 700, 600, 500, 400, 300, 200, 100, 50};
  const RankCase cases[] = {
      {"empty table takes a 0", {}, 0, 0},
      {"equal to place 3 ranks above it", full, 600, 3},
      {"better than all", full, 1000, 0},
      {"equal to the last place", full, 50, 9},
      {"below place 9", full, 49, NO_HISCORE_PLACE},
      {"first empty place", {900, 800}, 10, 2},
  };
  for (const RankCase& c : cases) {
    Reset();
    Fill(c.stored);
    playerScore[0] = c.score;
    playerScore[1] = 999999;  // player index 1 is never ranked
    Frame(UpdateGameOverScene);
    EXPECT_EQ(newHiscorePlace, c.place) << c.name;
    if (c.place == NO_HISCORE_PLACE) {
      EXPECT_EQ(gameScene, 1) << c.name;
      EXPECT_EQ(sceneFrame, 1) << c.name;
      // With no place won the table must be unchanged. Comparing with full works because the one
      // case that ends here is the one with score 49.
      for (int i = 0; i < 10; ++i) EXPECT_EQ(hiscoreScore[Place(i)], full[i]) << c.name;
      continue;
    }
    EXPECT_EQ(gameScene, 5) << c.name;
    EXPECT_EQ(sceneFrame, 1) << c.name;
    EXPECT_EQ(hiscoreScore[Place(c.place)], c.score) << c.name;
    EXPECT_EQ(hiscoreShip[Place(c.place)], 1) << c.name;
    EXPECT_EQ(hiscoreOption[Place(c.place)], 2) << c.name;
    for (int i = 0; i < c.place; ++i) EXPECT_EQ(hiscoreShip[Place(i)], 100 + i) << c.name;
    // The rest moved down one place in every table; the old place 9 is gone.
    for (int i = c.place + 1; i < 10 && i - 1 < static_cast<int>(c.stored.size()); ++i) {
      // Place i now holds what was at i - 1: after the 600 goes in at place 3, place 4 holds
      // stored[3]. For the two short tables and for place 9 the loop has no entry to check.
      EXPECT_EQ(hiscoreScore[Place(i)], c.stored[i - 1]) << c.name << " " << i;
      EXPECT_EQ(hiscoreShip[Place(i)], 100 + i - 1) << c.name << " " << i;
      EXPECT_EQ(hiscoreInitial3[Place(i)], 200 + i - 1) << c.name << " " << i;
    }
    // Other difficulties are untouched.
    for (int d = 0; d < 10; ++d) {
      if (d != difficulty) {
        for (int i = 0; i < 10; ++i) EXPECT_EQ(hiscoreScore[d * 10 + i], 0);
      }
    }
  }
}

TEST_F(GameOverTest, GameOverSetsUpAtFrame3AndDecidesAt200) {
  StartPlatform();
  sceneFrame = 1;
  while (sceneFrame < GAME_OVER_RANKING_FRAME) {
    int before = sceneFrame;
    Frame(UpdateGameOverScene);
    // The counter must grow by one per call. The fatal check also ends the loop if the frame ever
    // stood still.
    ASSERT_EQ(sceneFrame, before + 1);
    ASSERT_EQ(gameScene, 4);
    if (before == GAME_OVER_SETUP_FRAME) {
      EXPECT_EQ(credits, 9);
      EXPECT_EQ(soundRequest[SE_GAME_OVER], 1);
      EXPECT_GT(bgImage[1], 0);
      // Cleared after the set-up frame, so that the check behind the loop catches a second request
      // on a later frame.
      soundRequest[SE_GAME_OVER] = 0;
    }
  }
  EXPECT_EQ(soundRequest[SE_GAME_OVER], 0);  // set once
  Frame(UpdateGameOverScene);
  // The tables are empty and the score is 0, which still takes place 0, so the name entry follows
  // and not the title.
  EXPECT_EQ(gameScene, 5);
}

TEST_F(GameOverTest, BadDifficultyRanksNothing) {
  // Used as an index, -3 would start at entry -30. The score of 5000 would win a place in the
  // empty tables, so only the difficulty can be what keeps it out.
  for (int d : {0, 5, 12, -3}) {
    Reset();
    difficulty = d;
    playerScore[0] = 5000;
    Frame(UpdateGameOverScene);
    EXPECT_EQ(newHiscorePlace, NO_HISCORE_PLACE) << d;
    EXPECT_EQ(gameScene, 1) << d;
  }
}

class NameEntryTest : public GameOverTest {
 protected:
  void SetUp() override {
    GameOverTest::SetUp();
    StartPlatform();
    Begin();
  }
  // Enters the name entry for place 4 and runs its set-up frame.
  void Begin() {
    // Reset comes first because it sets scene 4 and its frame, which the lines below replace, and
    // wipes the initials of the case before.
    Reset();
    newHiscorePlace = 4;
    slot = Place(4);
    gameScene = 5;
    sceneFrame = 1;
    Frame(UpdateNameEntryScene);
  }
  std::string Initials() const {
    return std::to_string(hiscoreInitial1[slot]) + "," + std::to_string(hiscoreInitial2[slot]) + "," +
           std::to_string(hiscoreInitial3[slot]);
  }
  // Index of the entry being named; place 4 at difficulty 3 makes it 34.
  int slot = 0;
};

struct EditCase {
  const char* name;
  const char* presses;  // l r s (shot) b (bomb), one per frame
  const char* initials;
  int cursor;
};

// Symbols run from 0 to 28 and wrap both ways, so two lefts go from 1 to 0 to 28. Shot moves the
// cursor on and gives the next initial symbol 1; bomb sets the current one back to 0 and steps
// back. For "rsrrb" that is 2,0,0, then 2,1,0, then 2,3,0, and at last 2,0,0.
TEST_F(NameEntryTest, EditingTheInitials) {
  const EditCase cases[] = {
      {"starts at 1,0,0", "", "1,0,0", 0},
      {"left twice wraps", "ll", "28,0,0", 0},
      {"right from 28 wraps", "llr", "0,0,0", 0},
      {"shot moves on with symbol 1", "rs", "2,1,0", 1},
      {"bomb back resets the second", "rsrrb", "2,0,0", 0},
      {"confirming again gives 1", "rsrrbs", "2,1,0", 1},
      {"third initial starts at 1", "ss", "1,1,1", 2},
      {"bomb back from the third", "ssrb", "1,1,0", 1},
      {"bomb at the first stays", "bb", "1,0,0", 0},
  };
  for (const EditCase& c : cases) {
    Begin();
    for (const char* k = c.presses; *k; ++k) {
      if (*k == 'l') Press(PAD_LEFT, 0);
      if (*k == 'r') Press(PAD_RIGHT, 0);
      if (*k == 's') PressAction(ACTION_SHOT, 0);
      if (*k == 'b') PressAction(ACTION_BOMB, 0);
      Press(PAD_RIGHT, 1);  // pad 2 never names the entry
      Frame(UpdateNameEntryScene);
    }
    EXPECT_EQ(Initials(), c.initials) << c.name;
    EXPECT_EQ(selectStep[0], c.cursor) << c.name;
  }
}

TEST_F(NameEntryTest, MusicRestartsOnceAndStopsWhenDone) {
  bgmVolume = 77;
  // Begin has already loaded the music and pictures once, so a second set-up frame must leave the
  // same number of live handles.
  int live = PlatformLiveHandleCount();
  PlatformSetCallLog(true);
  sceneFrame = 1;
  Frame(UpdateNameEntryScene);
  EXPECT_EQ(PlatformLiveHandleCount(), live);  // the reloads release what they replace
  EXPECT_EQ(gameScene, 5);
  EXPECT_EQ(sceneFrame, 2);
  int music = bgmHandle[0];
  ASSERT_GT(music, 0);
  // Loaded afresh with its loop point, set to the music volume, then started looped.
  std::vector<std::string> wanted = {
      "LoadSoundMemBase dat/bgm01.wav 3 -1 -> " + std::to_string(music),
      "SetSoundLoopPoint 500 " + std::to_string(music) + " -> 0",
      "SetSoundVolume 77 " + std::to_string(music) + " -> 0",
      "StartSound " + std::to_string(music) + " 3 1 -> 0",
  };
  std::size_t at = 0;
  for (const std::string& line : PlatformCallLog()) {
    // The wanted calls must come in this order, but other calls may stand between them. The index
    // moves on only at a match, so it also names the first call not found.
    if (at < wanted.size() && line == wanted[at]) ++at;
  }
  EXPECT_EQ(at, wanted.size()) << (at < wanted.size() ? wanted[at] : "");
  EXPECT_EQ(HeadlessVoiceCount(music), 1);
  Frame(UpdateNameEntryScene);  // frame 2 starts it again
  // A second start must not put another voice on top of the first.
  EXPECT_EQ(HeadlessVoiceCount(music), 1);
  EXPECT_EQ(credits, 9);

  // The three shots confirm one initial each. The third jumps straight to the time-up, which also
  // silences the music.
  for (int i = 0; i < 3; ++i) {
    PressAction(ACTION_SHOT, 0);
    Frame(UpdateNameEntryScene);
  }
  EXPECT_EQ(sceneFrame, NAME_ENTRY_TIME_UP + 1);
  EXPECT_EQ(HeadlessVoiceCount(music), 0);
  EXPECT_EQ(Initials(), "1,1,1");
  Press(PAD_LEFT, 0);  // editing is over
  while (gameScene == 5) Frame(UpdateNameEntryScene);
  EXPECT_EQ(Initials(), "1,1,1");
  EXPECT_EQ(sceneFrame, 0);
  EXPECT_EQ(gameScene, 1);
}

TEST_F(NameEntryTest, TimeUpKeepsTheInitialsChosenSoFar) {
  Press(PAD_RIGHT, 0);
  Frame(UpdateNameEntryScene);
  PressAction(ACTION_SHOT, 0);
  Frame(UpdateNameEntryScene);
  int frames = 3;  // set-up, right, shot
  while (gameScene == 5 && frames < 5000) {
    Frame(UpdateNameEntryScene);
    ++frames;
  }
  // The set-up ran at frame 1 and each call counts one on, so the number of calls equals the last
  // frame number. The limit of 5000 only ends a loop that would hang.
  EXPECT_EQ(frames, NAME_ENTRY_TO_TITLE);
  EXPECT_EQ(Initials(), "2,1,0");
}

TEST_F(NameEntryTest, WithoutAPlaceNothingIsWritten) {
  newHiscorePlace = NO_HISCORE_PLACE;
  sceneFrame = 1;
  Frame(UpdateNameEntryScene);
  for (int i = 0; i < 3; ++i) {
    Press(PAD_LEFT, 0);
    PressAction(ACTION_SHOT, 0);
    Frame(UpdateNameEntryScene);
  }
  EXPECT_EQ(sceneFrame, NAME_ENTRY_TIME_UP + 1);
  for (int i = 0; i < HISCORE_ENTRIES; ++i) {
    // The single 1 comes from the Begin in SetUp, which still had place 4. Everything after the
    // place was taken away must leave the initials as they were, although the shots still bring
    // the scene to its end.
    EXPECT_EQ(hiscoreInitial1[i] + hiscoreInitial2[i] + hiscoreInitial3[i], i == slot ? 1 : 0) << i;
  }
}

}  // namespace
