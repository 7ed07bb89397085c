// Stage 1 under load, headless, from the build folder (the game loads dat/):
// - one play frame (update and draw) at the most crowded moment of the boss
//   fight on the hardest difficulty;
// - a whole stage-1 replay of about 9,600 passes through the replay tool, from
//   the title to the start of stage 2, with the boss killed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "objects/pool.h"
#include "platform/headless.h"
#include "play/play_scene.h"
#include "replay.h"
#include "shell/draw_frame.h"
#include "shell/pass_hook.h"
#include "shell/registry.h"
#include "shell/session.h"

namespace {

// Start on pad 1, take the first ship and option; nobody fires.
constexpr const char* START_AND_SELECT =
    "30 b8 -\n31 - -\n"
    "200 b1 -\n201 - -\n"
    "210 b1 -\n211 - -\n";

constexpr int BOSS_PASS = 8438;  // the boss's first frame with this script
constexpr int FIGHT_PASSES = 1200;
constexpr int KILL_PASS = 8600;
constexpr int WHOLE_STAGE_PASSES = 9600;  // stage 2 starts at 9591

// A copy of every registered global, to put the game back into one frame.
struct Snapshot {
  std::vector<std::vector<unsigned char>> bytes;

  static std::size_t SizeOf(const GlobalInfo& g) {
    std::size_t element = g.type == GlobalType::Double ? sizeof(double) : g.type == GlobalType::Int ? sizeof(int) : 1;
    return element * static_cast<std::size_t>(g.count);
  }
  void Take() {
    const std::vector<GlobalInfo>& globals = Globals();
    bytes.resize(globals.size());
    for (std::size_t i = 0; i < globals.size(); ++i) {
      const auto* data = static_cast<const unsigned char*>(globals[i].data);
      bytes[i].assign(data, data + SizeOf(globals[i]));
    }
  }
  void Restore() const {
    const std::vector<GlobalInfo>& globals = Globals();
    for (std::size_t i = 0; i < globals.size() && i < bytes.size(); ++i) {
      std::memcpy(globals[i].data, bytes[i].data(), bytes[i].size());
    }
  }
};

struct Set {
  int pass;
  const char* expr;
  const char* value;
};

// The crowded-frame run: play on the hardest difficulty with lives to spare,
// the fight watched for its most crowded frame, then that frame measured over
// and over before the game is let go.
struct FrameRun {
  benchmark::State* state = nullptr;
  std::vector<PadScriptLine> script;
  std::size_t next = 0;
  int pass = 0;
  int mostLive = -1;
  int mostLivePass = 0;
  Snapshot crowded;
};

FrameRun* frameRun = nullptr;

constexpr Set FRAME_SETS[] = {{1, "livesSetting", "3"}, {400, "difficulty", "4"}};

int LiveEnemiesAndBullets() {
  int n = 0;
  for (int s = 500; s <= 599; ++s) n += objAge[s] > 0;
  for (int s = 1100; s <= 2999; ++s) n += objAge[s] > 0;
  return n;
}

void MeasureCrowdedFrame(FrameRun& run) {
  for (auto _ : *run.state) {
    run.state->PauseTiming();
    run.crowded.Restore();
    run.state->ResumeTiming();
    UpdatePlayScene();
    DrawFrame();
    benchmark::ClobberMemory();
  }
  run.state->counters["pass"] = run.mostLivePass;
  run.state->counters["live"] = run.mostLive;
}

void OnFramePass(int point) {
  FrameRun& run = *frameRun;
  if (point == PASS_BEGIN) {
    run.pass += 1;
    while (run.next < run.script.size() && run.script[run.next].frame <= run.pass) {
      HeadlessSetPad(1, run.script[run.next].pad1);
      HeadlessSetPad(2, run.script[run.next].pad2);
      ++run.next;
    }
  } else if (point == PASS_BEFORE_SCENE) {
    for (const Set& s : FRAME_SETS) {
      GlobalRef ref;
      if (s.pass == run.pass && ResolveGlobal(s.expr, &ref, nullptr)) SetGlobal(ref, s.value, nullptr);
    }
  } else if (point == PASS_END && run.pass >= BOSS_PASS) {
    // The state at the end of a pass is the state the next frame starts from.
    int live = LiveEnemiesAndBullets();
    if (live > run.mostLive) {
      run.mostLive = live;
      run.mostLivePass = run.pass + 1;
      run.crowded.Take();
    }
    if (run.pass == BOSS_PASS + FIGHT_PASSES) {
      MeasureCrowdedFrame(run);
      HeadlessRequestQuit();
    }
  }
}

void BM_Stage1BossFrameHardest(benchmark::State& state) {
  FrameRun run;
  run.state = &state;
  std::istringstream in(START_AND_SELECT);
  std::string error;
  if (!ParsePadScript(in, "script", &run.script, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  PlatformSetHeadless(true);
  HeadlessSetRender(false);
  HeadlessSetPad(1, 0);
  HeadlessSetPad(2, 0);
  frameRun = &run;
  void (*savedHook)(int) = passHook;
  passHook = OnFramePass;
  RunGame();
  passHook = savedHook;
  frameRun = nullptr;
  if (run.mostLive < 0) state.SkipWithError("the boss fight was never reached");
}

void BM_Stage1WholeReplay(benchmark::State& state) {
  std::string script = "/tmp/velmora_stage1_bench_" + std::to_string(getpid()) + ".txt";
  if (std::FILE* f = std::fopen(script.c_str(), "w")) {
    std::fputs(START_AND_SELECT, f);
    std::fclose(f);
  }
  std::vector<std::string> args = {"--input", script, "--frames", std::to_string(WHOLE_STAGE_PASSES),
                                   "--set", "1:livesSetting=3", "--set",
                                   std::to_string(KILL_PASS) + ":objHp[509]=0"};
  std::FILE* sink = std::fopen("/dev/null", "w");
  for (auto _ : state) {
    if (ReplayMain(args, sink, sink) != 0) {
      state.SkipWithError("the replay did not run");
      break;
    }
  }
  state.counters["passes"] = WHOLE_STAGE_PASSES;
  std::fclose(sink);
  std::remove(script.c_str());
}

}  // namespace

BENCHMARK(BM_Stage1BossFrameHardest)->Unit(benchmark::kMicrosecond)->Iterations(2000)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Stage1WholeReplay)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
