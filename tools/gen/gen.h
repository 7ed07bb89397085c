// The data generator: every picture and sound the game loads, plus the
// settings picture, drawn and synthesised by our own code. Each topic file
// registers its steps; main runs them all in name order into the output folder.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "canvas.h"

struct GenContext {
  std::string outDir;  // the build folder: files go to outDir/dat/... and outDir/t0.bmp
  std::string Path(const std::string& relative) const { return outDir + "/" + relative; }
};

using GenStepFn = bool (*)(const GenContext& ctx);

struct GenStep {
  const char* name;
  GenStepFn run;
};

bool AddGenStep(const char* name, GenStepFn run);
const std::vector<GenStep>& GenSteps();

// Saves a picture under the output folder ("dat/chr0.bmp") and remembers it for
// the contact sheet.
bool SavePicture(const GenContext& ctx, const std::string& relative, const Canvas& c);

struct PictureFile {
  const char* relative;  // as for SavePicture
  Canvas (*make)();
};

// Draws and saves each picture in the order given, every one of them even when
// an earlier one failed; true when all were saved.
inline bool SavePictures(const GenContext& ctx, std::initializer_list<PictureFile> files) {
  bool ok = true;
  for (const PictureFile& f : files) ok = SavePicture(ctx, f.relative, f.make()) && ok;
  return ok;
}

#define GEN_STEP(fn) [[maybe_unused]] static const bool velmoraGenStep_##fn = AddGenStep(#fn, fn)
