// Every file the game loads by name, taken from the loaders' own tables, with
// the exact picture size each needs: for the data generator and the tests.
#pragma once

#include <string>
#include <vector>

enum class AssetFileKind { Picture, Sound };

struct AssetFile {
  std::string path;    // relative to the game folder: "dat/chr0.bmp", "t0.bmp"
  AssetFileKind kind;
  int width, height;   // pictures: the exact size (a sheet is across*w x down*h); sounds: 0
  int cells;           // pictures: the cells cut from a sheet, 0 for a picture loaded whole
};

// Each file once, in load order (start-up set, then the scene sets by code),
// then the settings picture "t0.bmp". A path that two tables give different
// sizes would appear twice, so that a size check fails on one of them.
std::vector<AssetFile> ListAssetFiles();
