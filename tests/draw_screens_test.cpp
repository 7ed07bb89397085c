// One picture of every screen, drawn by the replay tool from the real game and
// kept in the build folder under artefacts/draw/ for a reviewer to look at.
// The pictures are not compared with anything.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

const std::string ARTEFACTS = std::string(VELMORA_BUILD_DIR) + "/artefacts/draw";

// The tool's standard output, empty when it failed.
std::string RunReplay(const std::string& args) {
  test_support::ToolRun run = test_support::RunFromBuildDir(VELMORA_REPLAY_EXE, args, true);
  return run.status == 0 ? run.out : "";
}

// Picture handles as the game loaded them, by table entry.
std::map<std::string, std::string> DumpHandles(const std::vector<std::string>& entries) {
  std::string list;
  for (const std::string& e : entries) list += (list.empty() ? "" : ",") + e;
  std::istringstream out(RunReplay("--frames 1 --dump 1:" + list));
  std::map<std::string, std::string> values;
  std::string word;
  while (out >> word) {
    std::size_t eq = word.find('=');
    if (eq != std::string::npos) values[word.substr(0, eq)] = word.substr(eq + 1);
  }
  return values;
}

struct Screen {
  const char* name;
  std::string sets;
  int pass;
};

std::string Sets(const std::vector<std::string>& assignments, int pass = 1) {
  std::string args;
  for (const std::string& a : assignments) args += " --set " + std::to_string(pass) + ":" + a;
  return args;
}

// A live pool object of the kind at full size and opacity (the pool starts all
// zero), with a long life.
void AddObject(std::vector<std::string>& s, int slot, int kind, double x, double y, const std::string& image) {
  std::string at = "[";
  at += std::to_string(slot);
  at += "]=";
  s.push_back("objAge" + at + "10");
  s.push_back("objLife" + at + "1000");
  s.push_back("objKind" + at + std::to_string(kind));
  s.push_back("objX" + at + std::to_string(x));
  s.push_back("objY" + at + std::to_string(y));
  s.push_back("objScale" + at + "1");
  s.push_back("objAlpha" + at + "255");
  s.push_back("objImage" + at + image);
}

// A play frame with ground and flying enemies, their shadows, bullets, an
// explosion, a ship with its option and flame, the boss bar and the HUD. The
// play frame runs from pass 1; the objects are placed on the pass of the
// picture, so that they have made one step when it is drawn.
std::string PlayFrameSets(std::map<std::string, std::string>& h, int shotPass) {
  std::vector<std::string> scene = {
      "gameScene=3", "fieldLeft=140", "cameraX=50", "playMode=1", "bgLayerOn[1]=1", "bgAlpha[1]=255", "bgScrollY[1]=0",
      "playerActive[0]=1", "shipVisible[0]=1", "thrusterOn[0]=1", "playerX[0]=200", "playerY[0]=400",
      "shipScale[0]=1", "playerImage[0]=" + h["shipImages[0][0]"], "optionImage[0]=" + h["optionImages[0][0][0]"],
      "playerLives[0]=3",
      "bombStock[0]=2", "itemGauge[0]=23", "playerScore[0]=123450", "showLives[0]=1", "showPowerGauge[0]=1",
      "bossGauge=260", "bossHp=42000", "bossHpMax=60000", "showStageLabel=0", "showDifficulty=0",
  };
  std::vector<std::string> s = {"playerPaused[0]=1", "optionX[0]=168", "optionY[0]=428"};
  for (int i = 0; i < 6; ++i) {
    AddObject(s, 510 + i, 7, 110 + 52 * i, 90 + (i % 2) * 50, h["kindImages[7][0]"]);
    s.push_back("objShadow[" + std::to_string(510 + i) + "]=60");
  }
  s.push_back("objHitFlash[512]=2");
  for (int i = 0; i < 3; ++i) AddObject(s, 150 + i, 10, 150 + 90 * i, 260, h["kindImages[10][0]"]);
  for (int i = 0; i < 24; ++i) {
    AddObject(s, 1200 + i, i % 2 ? 2 : 12, 120 + 10 * i, 180 + (i % 6) * 14,
              h[i % 2 ? "bulletImages[2][0]" : "bulletImages[12][1]"]);
    s.push_back("objAngle[" + std::to_string(1200 + i) + "]=" + std::to_string(15 * i));
  }
  AddObject(s, 600, 0, 300, 330, h["explosionImages[0][3]"]);
  s.push_back("objFrame[600]=3");
  return Sets(scene) + Sets(s, shotPass);
}

// A ranking of the current difficulty (2) with names and both ship types.
std::string RankingSets() {
  std::vector<std::string> s;
  for (int place = 0; place < 10; ++place) {
    std::string at = "[";
    at += std::to_string(20 + place);
    at += "]=";
    s.push_back("hiscoreScore" + at + std::to_string(500000 - 45000 * place));
    s.push_back("hiscoreShip" + at + std::to_string(place % 2));
    s.push_back("hiscoreOption" + at + std::to_string(place % 3));
    s.push_back("hiscoreInitial1" + at + std::to_string(1 + (place * 7) % 26));
    s.push_back("hiscoreInitial2" + at + std::to_string(1 + (place * 11 + 4) % 26));
    s.push_back("hiscoreInitial3" + at + std::to_string(1 + (place * 5 + 9) % 26));
  }
  return Sets(s);
}

TEST(DrawScreens, OnePicturePerScreen) {
  std::map<std::string, std::string> h =
      DumpHandles({"shipImages[0][0]", "optionImages[0][0][0]", "kindImages[7][0]",
                   "kindImages[10][0]", "bulletImages[2][0]", "bulletImages[12][1]", "explosionImages[0][3]"});
  ASSERT_EQ(h.size(), 7u) << "the tool did not report the picture handles";
  const std::string quiet = Sets({"fieldLeft=140", "showHiScore=1", "showDifficulty=1", "showStageLabel=1"});
  const Screen screens[] = {
      {"title", quiet + RankingSets() + Sets({"sceneFrame=700", "showPlayerLabel[0]=1", "showPlayerLabel[1]=1"}), 10},
      {"select",
       // After the scene's own set-up: player 1 ready, player 2 choosing an option.
       Sets({"gameScene=2", "fieldLeft=140", "credits=2", "playerActive[0]=1", "playerActive[1]=1",
             "playerShip[1]=1"}) +
           Sets({"selectStep[0]=2", "optionMode[0]=1", "selectStep[1]=1", "optionMode[1]=2"}, 5),
       10},
      {"play", PlayFrameSets(h, 70), 70},
      {"game_over", quiet + Sets({"gameScene=4", "playerScore[0]=123450", "showPlayerLabel[0]=1"}), 10},
      {"name_entry",
       quiet + RankingSets() + Sets({"gameScene=5", "sceneFrame=3000", "newHiscorePlace=2", "selectStep[0]=1"}), 10},
  };
  std::filesystem::create_directories(ARTEFACTS);
  for (const Screen& screen : screens) {
    std::string png = ARTEFACTS + "/" + screen.name + ".png";
    std::filesystem::remove(png);
    std::string pass = std::to_string(screen.pass);
    RunReplay("--frames " + pass + screen.sets + " --shot " + pass + ":'" + png + "'");
    EXPECT_TRUE(std::filesystem::exists(png)) << screen.name;
  }
}

}  // namespace
