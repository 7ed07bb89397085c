// Helpers the test files share: a copy of every registered game global to put
// the game back after a test, the replay tool run in its own process from the
// build folder, and pad scripts written to scratch files.
//
// In their own namespace, so that a test file with helpers of its own under the
// same names still builds when a fixture brings this header in.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "shell/registry.h"

namespace test_support {

// The bytes a registered global takes.
inline std::size_t GlobalBytes(const GlobalInfo& g) {
  std::size_t element = g.type == GlobalType::Double ? sizeof(double) : g.type == GlobalType::Int ? sizeof(int) : 1;
  return element * static_cast<std::size_t>(g.count);
}

// Every registered game global as it stood at Save, put back by Restore.
class GlobalsSnapshot {
 public:
  void Save() {
    saved_.clear();
    for (const GlobalInfo& g : Globals()) {
      const auto* bytes = static_cast<const unsigned char*>(g.data);
      saved_.emplace_back(bytes, bytes + GlobalBytes(g));
    }
  }
  void Restore() const {
    std::size_t i = 0;
    for (const GlobalInfo& g : Globals()) {
      std::memcpy(g.data, saved_[i].data(), saved_[i].size());
      ++i;
    }
  }

 private:
  std::vector<std::vector<unsigned char>> saved_;
};

// Every registered game global set to zero.
inline void ZeroGlobals() {
  for (const GlobalInfo& g : Globals()) std::memset(g.data, 0, GlobalBytes(g));
}

struct ToolRun {
  int status;  // the exit code; -1 when the tool could not be run or did not exit
  std::string out;
};

// `exe args` run through the shell from the build folder, so that each run
// starts from the game's load-time state with its data beside it. The tool's
// error output comes with its standard output when `withErrors`, and is
// dropped otherwise.
inline ToolRun RunFromBuildDir(const std::string& exe, const std::string& args, bool withErrors) {
  std::string command = std::string("cd '") + VELMORA_BUILD_DIR + "' && '" + exe + "' " + args +
                        (withErrors ? " 2>&1" : " 2>/dev/null");
  ToolRun run{-1, ""};
  std::FILE* p = popen(command.c_str(), "r");
  if (!p) return run;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) run.out.append(buf, n);
  int raw = pclose(p);
  run.status = raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

// The replay tool's standard and error output, whatever its exit.
inline std::string RunReplayTool(const std::string& args) {
  return RunFromBuildDir(VELMORA_REPLAY_EXE, args, true).out;
}

// A pad script (or any text) in a scratch file of its own; returns the path.
// The process id keeps the files of builds that run these tests at the same
// time apart.
inline std::string WriteTempScript(const std::string& name, const std::string& text) {
  std::string path = ::testing::TempDir() + std::to_string(getpid()) + "_" + name;
  std::ofstream(path) << text;
  return path;
}

}  // namespace test_support
