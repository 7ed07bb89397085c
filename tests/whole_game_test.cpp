// The whole game through the replay tool, in its own process: a one-player
// game flown with 99 lives through stages 1, 2 and 3 (every boss left to run
// out its time), the ending, the game over, the name entry for its score and
// back to the title, without a crash and in the scenes' order.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

// The changes of one traced global, in order, as "OLD->NEW".
std::vector<std::string> TracedChanges(const std::string& out, const std::string& name) {
  std::vector<std::string> changes;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string pass, global, change;
    if (words >> pass >> global >> change && global == name) changes.push_back(change);
  }
  return changes;
}

}  // namespace

TEST(WholeGame, OnePlayerFromTitleThroughEveryStageAndTheEndingBackToTitle) {
  std::string script = test_support::WriteTempScript(
      "whole_game.txt",
      // Start, take the first ship and option, then fly about firing.
      "30 b8 -\n31 - -\n250 b1 -\n251 - -\n270 b1 -\n271 - -\n"
      // The name entry is left to run out its time.
      "600 b1 -\n700 left+b1 -\n760 up+b1 -\n820 right+b1 -\n900 b1 -\n300000 - -\n");
  std::string args = "--input '" + script + "' --frames 313000 --trace gameScene,stageNumber --set 1:livesSetting=3";
  for (int pass = 5000; pass < 313000; pass += 5000) args += " --set " + std::to_string(pass) + ":playerLives[0]=99";
  std::string out = test_support::RunReplayTool(args + " --dump 312999:gameScene,playerScore[0],hiscoreScore[20]");

  EXPECT_EQ(TracedChanges(out, "stageNumber"), (std::vector<std::string>{"1->2", "2->3", "3->8", "8->1"}));
  EXPECT_EQ(TracedChanges(out, "gameScene"),
            (std::vector<std::string>{"1->2", "2->3", "3->4", "4->5", "5->1"}));
  // The run's score is ranked first on the empty table of its difficulty.
  std::istringstream last(out.substr(out.find("312999 ")));
  std::string pass, scene, score, top;
  last >> pass >> scene >> score >> top;
  EXPECT_EQ(scene, "gameScene=1");
  EXPECT_EQ(top.substr(top.find('=')), score.substr(score.find('=')));
}
