// Stage 1 from end to end through the replay tool, in its own process from the
// build folder: the title, the ship select, the four areas with the mid-boss
// and the boss, the stage clear and the start of stage 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

std::string WriteScript(const std::string& name, const std::string& text) {
  std::string path = ::testing::TempDir() + std::to_string(getpid()) + "_" + name;
  std::ofstream(path) << text;
  return path;
}

std::string RunTool(const std::string& exe, const std::string& args) {
  std::string command = std::string("cd '") + VELMORA_BUILD_DIR + "' && '" + exe + "' " + args + " 2>/dev/null";
  std::string out;
  std::FILE* p = popen(command.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  pclose(p);
  return out;
}

// Start on pad 1, take the first ship and option, then leave the pads alone:
// nothing is shot down unless a test says so.
constexpr const char* START_AND_SELECT =
    "30 b8 -\n31 - -\n"
    "200 b1 -\n201 - -\n"
    "210 b1 -\n211 - -\n";

// The largest number of lives the settings give.
constexpr const char* NINETY_NINE_LIVES = " --set 1:livesSetting=3";

class Stage1EndToEnd : public ::testing::Test {
 protected:
  void SetUp() override { script_ = WriteScript("stage1_e2e.txt", START_AND_SELECT); }
  void TearDown() override { std::remove(script_.c_str()); }

  std::string Run(const std::string& args, const std::string& exe = VELMORA_REPLAY_EXE) {
    return RunTool(exe, "--input '" + script_ + "'" + NINETY_NINE_LIVES + " " + args);
  }

  // The pass on which play begins; the stage timeline counts from there.
  int PlayStart() {
    std::string out = Run("--frames 600 --trace gameScene");
    std::size_t at = out.find(" gameScene 2->3");
    if (at == std::string::npos) return -1;
    std::size_t line = out.rfind('\n', at);
    return std::stoi(out.substr(line == std::string::npos ? 0 : line + 1, at));
  }

  std::string script_;
};

std::string Line(int pass, const std::string& text) { return std::to_string(pass) + " " + text + "\n"; }

// The area scripts hand over on their last frames, the mid-boss and boss come
// 100 and 400 frames into their areas, and the boss area runs its stage clear
// from sceneFrame 90000 whether or not the boss was beaten. The time-out
// barrage would take all 99 lives long before that, so they are topped up.
TEST_F(Stage1EndToEnd, FromTheTitleToStage2WithoutAKill) {
  int p = PlayStart();
  ASSERT_GT(p, 0);
  int area4 = p + 3100 + 1800 + 2750;
  int clear = area4 + 90000;  // the pass whose script sees sceneFrame 90000
  std::ostringstream args;
  args << "--frames " << area4 + 90730 << " --trace stageArea,stageNumber,currentBossSlot";
  for (int pass = p + 10000; pass < area4 + 90000; pass += 5000) args << " --set " << pass << ":playerLives[0]=99";
  args << " --dump " << clear - 1 << ":sceneFrame,playerFreeze[0]";
  args << " --dump " << clear << ":sceneFrame,playerFreeze[0],stageSequenceOn,gameScene";
  EXPECT_EQ(Run(args.str()),
            Line(p + 3100, "stageArea 1->2") +
            Line(p + 3200, "currentBossSlot 0->500") +
            Line(p + 4900, "stageArea 2->3") +
            Line(area4, "stageArea 3->4") +
            Line(area4 + 400, "currentBossSlot 500->509") +
            Line(clear - 1, "sceneFrame=90000 playerFreeze[0]=0") +
            Line(clear, "sceneFrame=90001 playerFreeze[0]=10000 stageSequenceOn=1 gameScene=3") +
            Line(clear + 720, "stageArea 4->1") +
            Line(clear + 720, "stageNumber 1->2"));
}

// The boss is beaten early in its first phase: 72 frames of death sequence,
// every enemy bullet cancelled and the stage timeline moved on to 89800 on its
// last frame (the play frame then counts that frame, hence 89801 after it),
// the clear from 200 frames later with its tally, and stage 2.
TEST_F(Stage1EndToEnd, BossKilledAndTheStageClearHandsOverToStage2) {
  int p = PlayStart();
  ASSERT_GT(p, 0);
  int boss = p + 3100 + 1800 + 2750 + 400;
  int kill = boss + 162;
  int last = kill + 71;  // death age 72
  int clear = last + 200;
  std::ostringstream args;
  args << "--frames " << clear + 730 << " --set " << kill << ":objHp[509]=0"
       << " --trace objVariant[509],stageNumber"
       << " --dump " << last - 1 << ":objVariant[509],objAge[509],bossHpMax"
       << " --dump " << last << ":sceneFrame,objAge[509],objKind[1100],objKind[1999],objKind[2999],objAge[2999]"
       << " --dump " << clear << ":sceneFrame,playerFreeze[0]"
       << " --dump " << clear + 500 << ":objKind[700],objVariant[700],objKind[710],objVariant[710]";
  EXPECT_EQ(Run(args.str()),
            Line(kill, "objVariant[509] 0->100") +
            Line(last - 1, "objVariant[509]=100 objAge[509]=71 bossHpMax=0") +
            Line(last, "sceneFrame=89801 objAge[509]=0 objKind[1100]=100 objKind[1999]=100 "
                       "objKind[2999]=100 objAge[2999]=2") +
            Line(last, "objVariant[509] 100->0") +
            Line(clear, "sceneFrame=90001 playerFreeze[0]=10000") +
            Line(clear + 500, "objKind[700]=0 objVariant[700]=100 objKind[710]=10 objVariant[710]=100") +
            Line(clear + 720, "stageNumber 1->2"));
}

// The other build type's replay tool, when the build was configured with one.
std::string OtherReplayTool() {
  std::ifstream cache(std::string(VELMORA_BUILD_DIR) + "/CMakeCache.txt");
  const std::string key = "VELMORA_OTHER_REPLAY:FILEPATH=";
  for (std::string line; std::getline(cache, line);) {
    if (line.rfind(key, 0) == 0) return line.substr(key.size());
  }
  return "";
}

TEST_F(Stage1EndToEnd, DebugAndReleaseBuildsEndOnTheSameHash) {
  std::string other = OtherReplayTool();
  if (other.empty() || access(other.c_str(), X_OK) != 0) {
    GTEST_SKIP() << "no replay tool of the other build type (configure with VELMORA_OTHER_REPLAY)";
  }
  int p = PlayStart();
  ASSERT_GT(p, 0);
  int kill = p + 3100 + 1800 + 2750 + 400 + 162;
  int end = kill + 71 + 200 + 760;
  std::ostringstream args;
  args << "--frames " << end << " --set " << kill << ":objHp[509]=0 --hash " << kill << " --hash " << end;
  std::string mine = Run(args.str());
  EXPECT_EQ(std::count(mine.begin(), mine.end(), '\n'), 2) << mine;
  EXPECT_EQ(Run(args.str(), other), mine);
}

}  // namespace
