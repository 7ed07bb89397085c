/*
 * Runs the replay tool on small input scripts and checks its exit status and its exact output
 * lines. Most tests call ReplayMain inside the test process, where globals keep their values from
 * one run to the next; the comparison of hashes needs equal starting states and so starts the
 * built program twice. Scripts are temporary files, removed at the end of the test that wrote
 * them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "replay.h"
#include "shell/registry.h"
#include "test_support.h"

namespace {

int replayProbe = 0;  // no game code touches it
}  // namespace
REGISTER_GLOBAL(replayProbe);

namespace {

using test_support::WriteTempScript;

std::string ReadAll(std::FILE* f) {
  std::string text;
  // The tool has just written to this file, so reading has to go back to the start.
  std::rewind(f);
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
  return text;
}

struct ToolResult {
  int status;
  std::string out, err;
};

// The temporary files must be read before they are closed, because closing a tmpfile deletes it.
ToolResult RunInProcess(const std::vector<std::string>& args) {
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  ToolResult r;
  r.status = ReplayMain(args, out, err);
  r.out = ReadAll(out);
  r.err = ReadAll(err);
  std::fclose(out);
  std::fclose(err);
  return r;
}

// The built tool in its own process, from the build folder (so each run starts
// from the game's load-time state).
ToolResult RunTool(const std::string& args) {
  test_support::ToolRun run = test_support::RunFromBuildDir(VELMORA_REPLAY_EXE, args, false);
  // Error output is not returned separately here, so callers can check only the status and the
  // normal output.
  return {run.status, run.out, ""};
}

TEST(Replay, TheSameScriptGivesTheSameHashes) {
  std::string script = WriteTempScript("velmora_replay_same.txt",
                                       "# a few of everything\n"
                                       "1 - -\n"
                                       "30 b8 -      # start\n"
                                       "40 - -\n"
                                       "60 up+b1 b8\n"
                                       "200 left+right+b3 down+b2\n"
                                       "300 - -\n");
  // The quotes keep a path with spaces together as one argument.
  std::string args = "--input '" + script + "' --frames 400 --hash 100 --hash 250 --hash 400";
  ToolResult first = RunTool(args);
  ToolResult second = RunTool(args);
  ASSERT_EQ(first.status, 0);
  ASSERT_EQ(second.status, 0);
  EXPECT_EQ(first.out, second.out);
  EXPECT_TRUE(std::regex_match(first.out, std::regex("100 [0-9a-f]{16}\n250 [0-9a-f]{16}\n400 [0-9a-f]{16}\n")))
      << first.out;
  std::remove(script.c_str());
}

TEST(Replay, DumpsTracesSetsAndStopsAfterTheLastPass) {
  // Earlier in-process runs may have left another value, and the trace below expects to start from
  // 0.
  replayProbe = 0;
  // A script line holds until the next one: b1 goes down on pass 3 and is still down on pass 4, so
  // padHeld counts 1, then 2.
  std::string script = WriteTempScript("velmora_replay_pads.txt", "3 b1 -\n5 - -\n");
  // The hash asked for at pass 6 lies beyond the 5 passes to run; it prints nothing and is no
  // error.
  ToolResult r = RunInProcess({"--input", script, "--frames", "5", "--set", "3:replayProbe=41", "--dump",
                               "3:replayProbe,padHeld[4][0]", "--dump", "4:padHeld[4][0]", "--trace", "replayProbe",
                               "--hash", "5", "--hash", "6"});
  EXPECT_EQ(r.status, 0) << r.err;
  // The set takes effect before the dump of the same pass, which already shows 41. Within a pass
  // the dump comes first, then the trace.
  EXPECT_TRUE(std::regex_match(r.out, std::regex("3 replayProbe=41 padHeld\\[4\\]\\[0\\]=1\n"
                                                 "3 replayProbe 0->41\n"
                                                 "4 padHeld\\[4\\]\\[0\\]=2\n"
                                                 "5 [0-9a-f]{16}\n")))
      << r.out;

  // Escape ends the program at the top of its pass: no scene update, but the
  // pass is still hashed.
  std::string escape = WriteTempScript("velmora_replay_esc.txt", "3 esc\n");
  r = RunInProcess({"--input", escape, "--frames", "10", "--dump", "3:gameScene", "--hash", "3", "--hash", "4"});
  EXPECT_EQ(r.status, 0) << r.err;
  // The dump asked for at pass 3 is missing because the pass ends before it, and pass 4 is never
  // reached.
  EXPECT_TRUE(std::regex_match(r.out, std::regex("3 [0-9a-f]{16}\n"))) << r.out;
  std::remove(script.c_str());
  std::remove(escape.c_str());
}

TEST(Replay, BadUsageSaysWhyAndExitsWithTwo) {
  std::vector<std::vector<std::string>> cases = {
      {"--frames", "x"},
      {"--frames", "0"},
      {"--frames"},
      {"--bogus", "1"},
      {"stray"},
      {"--dump", "5:noSuchGlobal"},
      {"--dump", "x:gameScene"},
      {"--dump", "5"},
      {"--dump", "5:padHeld[14][0]"},
      {"--trace", "gameScene,nope"},
      {"--set", "3:gameScene=abc"},
      {"--set", "3:gameScene"},
      {"--set", "3:keyState[1]=256"},
      {"--hash", "-1"},
      {"--shot", "4"},
      {"--input", "/nonexistent/script.txt"},
      {"--settings", "/nonexistent/t0.bmp"},
  };
  // These cover unknown or unfinished button names, button numbers 0 and 11, a wrong number of
  // columns, pass 0, and passes that run backwards.
  const char* badScripts[] = {
      "5 up+fire -\n", "x - -\n", "3 - - -\n", "3 -\n", "5 - -\n4 - -\n", "0 - -\n", "5 b11 -\n", "5 b0 -\n",
      "5 up+ -\n",     "5 esc -\n",
  };
  std::vector<std::string> scripts;
  for (const char* text : badScripts) {
    // The running number keeps the scripts apart, since all of them stay on disk until the loop
    // below is done.
    scripts.push_back(WriteTempScript("velmora_replay_bad" + std::to_string(scripts.size()) + ".txt", text));
    cases.push_back({"--input", scripts.back()});
  }
  for (const auto& args : cases) {
    ToolResult r = RunInProcess(args);
    std::string shown;
    for (const auto& a : args) shown += a + " ";
    EXPECT_EQ(r.status, 2) << shown;
    EXPECT_NE(r.err.find("velmora-replay: "), std::string::npos) << shown;
    // Bad usage is found before anything runs, so no partial output may appear.
    EXPECT_TRUE(r.out.empty()) << shown;
  }
  // The same status has to come out of the real process, not just out of ReplayMain.
  EXPECT_EQ(RunTool("--frames nope").status, 2);
  for (const auto& path : scripts) std::remove(path.c_str());
}

}  // namespace
