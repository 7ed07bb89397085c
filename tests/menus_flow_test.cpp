// The whole game flow through the replay tool, in its own process from the
// build folder: the real main loop, scene by scene.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "test_support.h"

namespace {

using test_support::RunReplayTool;
using test_support::WriteTempScript;

// Start on pad 1 at pass 30, take the first ship and option with two shots.
constexpr const char* START_AND_SELECT =
    "30 b8 -\n31 - -\n"
    "200 b1 -\n201 - -\n"
    "210 b1 -\n211 - -\n";

TEST(MenusFlow, TitleSelectAndPlay) {
  std::string script = WriteTempScript("menus_flow_start.txt", START_AND_SELECT);
  // The title hands over 127 passes after the start; play begins 178 passes
  // after the second shot.
  EXPECT_EQ(RunReplayTool("--input '" + script + "' --frames 400 --trace gameScene --dump 400:playMode,credits,playerActive[0]"),
            "157 gameScene 1->2\n"
            "388 gameScene 2->3\n"
            "400 playMode=1 credits=8 playerActive[0]=1\n");
  std::remove(script.c_str());
}

TEST(MenusFlow, GameOverNameEntryAndBackToTheTitle) {
  // Enter the game over directly, with a score for the empty ranking, and
  // confirm three initials.
  std::string script = WriteTempScript("menus_flow_name.txt", "220 b1 -\n221 - -\n230 b1 -\n231 - -\n240 b1 -\n241 - -\n");
  EXPECT_EQ(RunReplayTool("--input '" + script +
                          "' --frames 545 --set 10:gameScene=4 --set 10:sceneFrame=1 --set 10:playerScore[0]=777"
                          " --trace gameScene --dump 545:hiscoreScore[20],hiscoreInitial1[20],hiscoreInitial2[20],"
                          "hiscoreInitial3[20],credits,sceneFrame"),
            "10 gameScene 1->4\n"
            "209 gameScene 4->5\n"
            "540 gameScene 5->1\n"
            "545 hiscoreScore[20]=777 hiscoreInitial1[20]=1 hiscoreInitial2[20]=1 hiscoreInitial3[20]=1 credits=9 "
            "sceneFrame=5\n");
  std::remove(script.c_str());
}

// A whole game: title, start, select, play, every life lost, game over, name
// entry, title.
TEST(MenusFlow, WholeGameFromTitleToTitle) {
  std::string script = WriteTempScript("menus_flow_whole.txt",
                                       std::string(START_AND_SELECT) +
                                           "820 b1 -\n821 - -\n830 b1 -\n831 - -\n840 b1 -\n841 - -\n");
  std::string out = RunReplayTool("--input '" + script + "' --frames 1300 --set 400:playerLives[0]=0 --trace gameScene");
  std::string scenes;
  for (std::size_t at = 0; (at = out.find("gameScene ", at)) != std::string::npos; at += 10) {
    scenes += out.substr(at + 10, out.find('\n', at) - at - 10) + " ";
  }
  EXPECT_EQ(scenes, "1->2 2->3 3->4 4->5 5->1 ") << out;
  std::remove(script.c_str());
}

}  // namespace
