// velmora-replay: the real game, headless, from a pad script (see replay.h).
#include <cstdio>
#include <string>
#include <vector>

#include "replay.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return ReplayMain(args, stdout, stderr);
}
