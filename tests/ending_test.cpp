// The ending through the replay tool, in its own process from the build
// folder: a one-player game turned to the ending, played out to the game-over
// scene.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::string WriteScript(const std::string& name, const std::string& text) {
  std::string path = ::testing::TempDir() + std::to_string(getpid()) + "_" + name;
  std::ofstream(path) << text;
  return path;
}

std::string RunReplayTool(const std::string& args) {
  std::string command = std::string("cd '") + VELMORA_BUILD_DIR + "' && '" + VELMORA_REPLAY_EXE + "' " + args + " 2>&1";
  std::string out;
  std::FILE* p = popen(command.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  pclose(p);
  return out;
}

// The value a dump printed for `name` on `pass`, or NaN when it is missing.
double DumpedValue(const std::string& out, int pass, const std::string& name) {
  std::string head = std::to_string(pass) + " ";
  for (std::size_t at = 0; at < out.size();) {
    std::size_t end = out.find('\n', at);
    if (end == std::string::npos) end = out.size();
    std::string line = out.substr(at, end - at);
    if (line.rfind(head, 0) == 0) {
      // The fields after the pass, "NAME=VALUE" each, one space apart.
      for (std::size_t field = head.size(); field < line.size();) {
        std::size_t space = line.find(' ', field);
        if (space == std::string::npos) space = line.size();
        if (line.compare(field, name.size() + 1, name + "=") == 0) {
          return std::strtod(line.c_str() + field + name.size() + 1, nullptr);
        }
        field = space + 1;
      }
    }
    at = end + 1;
  }
  return std::nan("");
}

// The game starts on the first ship and option; the ending takes over at
// ENDING_PASS. The ship then holds left, shot and bomb, which the ending must
// ignore.
constexpr int ENDING_PASS = 400;
constexpr int Pass(int endingFrame) { return ENDING_PASS - 1 + endingFrame; }

TEST(Ending, PicturesOnTheirFramesThenTheGameOverScene) {
  std::string script = WriteScript("ending_start.txt", "30 b8 -\n31 - -\n200 b1 -\n201 - -\n210 b1 -\n211 - -\n" +
                                                           std::to_string(Pass(20)) + " left+b1+b2 -\n");
  auto at = [](int frame) { return std::to_string(Pass(frame)); };
  std::string out = RunReplayTool(
      "--input '" + script + "' --frames " + at(2002) + " --set " + std::to_string(ENDING_PASS) +
      ":stageNumber=8 --set " + std::to_string(ENDING_PASS) + ":sceneFrame=1" +
      " --trace gameScene,objKind[200],objKind[100],objVariant[100],objKind[110],objKind[500],objVariant[500]" +
      " --dump " + at(2) + ":objY[100] --dump " + at(61) + ":objY[100] --dump " + at(62) + ":objY[100],objVy[100]" +
      " --dump " + at(300) + ":objY[100]" +
      " --dump " + at(10) + ":mainShotCooldown[0],bombCooldown[0],optionShotCooldown[0],playerFreeze[0]," +
      "thrusterOn[0],showLives[0],showPowerGauge[0],stageSequenceOn" +
      " --dump " + at(1000) + ":playerX[0],playerY[0],optionX[0],optionY[0],bombStock[0]" +
      " --dump " + at(1352) + ":objAge[110] --dump " + at(2002) + ":gameScene,sceneFrame");
  std::remove(script.c_str());

  // Every picture change, and the hand-over on frame 2000.
  std::string changes;
  for (std::size_t line = 0; line < out.size();) {
    std::size_t end = out.find('\n', line);
    std::string text = out.substr(line, end - line);
    if (text.find("->") != std::string::npos) changes += text + "\n";
    line = end + 1;
  }
  EXPECT_EQ(changes, "157 gameScene 1->2\n"
                     "388 gameScene 2->3\n" +
                         at(2) + " objKind[200] 0->50\n" + at(2) + " objKind[100] 0->70\n" + at(2) +
                         " objKind[500] 0->80\n" +
                         at(302) + " objKind[100] 70->71\n" + at(302) + " objVariant[500] 0->1\n" +
                         at(502) + " objVariant[100] 0->1\n" + at(502) + " objVariant[500] 1->2\n" +
                         at(702) + " objVariant[500] 2->3\n" +
                         at(902) + " objVariant[100] 1->2\n" + at(902) + " objVariant[500] 3->4\n" +
                         at(1102) + " objVariant[100] 2->3\n" + at(1102) + " objVariant[500] 4->5\n" +
                         at(1302) + " objVariant[100] 3->4\n" + at(1302) + " objKind[110] 0->55\n" + at(1302) +
                         " objKind[500] 80->0\n" + at(1302) + " objVariant[500] 5->0\n" +
                         at(1352) + " objVariant[100] 4->5\n" +
                         at(1502) + " objVariant[100] 5->6\n" + at(1502) + " objKind[500] 0->80\n" + at(1502) +
                         " objVariant[500] 0->6\n" +
                         at(1702) + " objVariant[100] 6->7\n" + at(1702) + " objKind[110] 55->0\n" + at(1702) +
                         " objVariant[500] 6->7\n" +
                         at(2000) + " gameScene 3->4\n")
      << out;

  // The first picture slides down 2.5 pixels a frame from y 96 (and is moved
  // once on its spawn frame), then stands where it was on frame 62.
  EXPECT_NEAR(DumpedValue(out, Pass(2), "objY[100]"), 98.5, 1e-6);
  EXPECT_NEAR(DumpedValue(out, Pass(61), "objY[100]"), 246.0, 1e-6);
  EXPECT_NEAR(DumpedValue(out, Pass(62), "objY[100]"), 246.0, 1e-6);
  EXPECT_EQ(DumpedValue(out, Pass(62), "objVy[100]"), 0.0);
  EXPECT_NEAR(DumpedValue(out, Pass(300), "objY[100]"), 246.0, 1e-6);
  // Spawned anew on frame 1352: its age starts again.
  EXPECT_EQ(DumpedValue(out, Pass(1352), "objAge[110]"), 2.0);

  // From frame 10 the ship is frozen and its HUD pieces hidden: the held bomb
  // button spends no bomb, and the ship stays parked below the field.
  for (const char* name : {"mainShotCooldown[0]", "bombCooldown[0]", "optionShotCooldown[0]", "playerFreeze[0]"}) {
    EXPECT_EQ(DumpedValue(out, Pass(10), name), 10000.0) << name;
  }
  for (const char* name : {"thrusterOn[0]", "showLives[0]", "showPowerGauge[0]", "stageSequenceOn"}) {
    EXPECT_EQ(DumpedValue(out, Pass(10), name), 0.0) << name;
  }
  EXPECT_EQ(DumpedValue(out, Pass(1000), "playerX[0]"), 240.0);
  EXPECT_EQ(DumpedValue(out, Pass(1000), "playerY[0]"), 1840.0);
  EXPECT_EQ(DumpedValue(out, Pass(1000), "optionX[0]"), 240.0);
  EXPECT_EQ(DumpedValue(out, Pass(1000), "optionY[0]"), 1840.0);
  EXPECT_EQ(DumpedValue(out, Pass(1000), "bombStock[0]"), 1.0);

  // The game-over scene runs on from there.
  EXPECT_EQ(DumpedValue(out, Pass(2002), "gameScene"), 4.0);
  EXPECT_EQ(DumpedValue(out, Pass(2002), "sceneFrame"), 4.0);
}

}  // namespace
