// velmora-gen --out DIR [--contact-sheet FILE.png]
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#include "gen.h"
#include "platform/png_write.h"

namespace {

// Gathers the steps while static constants are initialised; main then sorts and runs them, checks
// the assets and writes a contact sheet if asked. The list is a function-local static, so it
// exists at the first AddGenStep call, whichever source file is initialised first.
std::vector<GenStep>& Steps() {
  static std::vector<GenStep> steps;
  return steps;
}

std::map<std::string, Canvas>& Saved() {
  static std::map<std::string, Canvas> saved;
  return saved;
}

}  // namespace

bool AddGenStep(const char* name, GenStepFn run) {
  Steps().push_back({name, run});
  return true;
}

const std::vector<GenStep>& GenSteps() {
  // Registration order can differ between source files, so this byte-wise sort fixes it:
  // WriteMusic runs before WriteSoundEffects.
  std::sort(Steps().begin(), Steps().end(),
            [](const GenStep& a, const GenStep& b) { return std::strcmp(a.name, b.name) < 0; });
  return Steps();
}

bool SavePicture(const GenContext& ctx, const std::string& relative, const Canvas& c) {
  // Keyed by path: a later picture of the same name takes the earlier one's place.
  Saved()[relative] = c;
  if (!c.SaveBmp(ctx.Path(relative))) {
    std::fprintf(stderr, "velmora-gen: cannot write %s\n", ctx.Path(relative).c_str());
    return false;
  }
  return true;
}

bool WriteContactSheet(const std::string& path, const std::map<std::string, Canvas>& pictures);
bool CheckAndCompleteAssets(const GenContext& ctx);

int main(int argc, char** argv) {
  GenContext ctx;
  ctx.outDir = ".";
  std::string contactSheet;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--out") && i + 1 < argc) {
      ctx.outDir = argv[++i];
    } else if (!std::strcmp(argv[i], "--contact-sheet") && i + 1 < argc) {
      contactSheet = argv[++i];
    } else {
      std::fprintf(stderr, "usage: velmora-gen --out DIR [--contact-sheet FILE.png]\n");
      return 2;
    }
  }
  bool ok = true;
  for (const GenStep& step : GenSteps()) {
    if (!step.run(ctx)) {
      std::fprintf(stderr, "velmora-gen: step %s failed\n", step.name);
      ok = false;
    }
  }
  // The call stands left of && and so runs even after a failed step, while ok stays false and main
  // returns 1.
  ok = CheckAndCompleteAssets(ctx) && ok;
  if (ok && !contactSheet.empty()) ok = WriteContactSheet(contactSheet, Saved());
  return ok ? 0 : 1;
}
