/*
 * Builds a flat list, without duplicates, of the files named in the loaders' tables.
 * ListAssetFiles walks the spans of AssetLoads() in load order and turns each picture or sound row
 * into an AssetFile, which AddFile appends unless an identical entry is already there. No file is
 * opened here, so a new table row shows up in the list by itself.
 */
#include "shell/asset_files.h"

#include <span>

#include "shell/assets.h"

namespace {

void AddFile(std::vector<AssetFile>& files, const AssetFile& file) {
  for (const AssetFile& known : files) {
    if (known.path == file.path && known.kind == file.kind && known.width == file.width &&
        known.height == file.height && known.cells == file.cells) {
      return;
    }
  }
  files.push_back(file);
}

void AddPictures(std::vector<AssetFile>& files, std::span<const PictureLoad> rows) {
  for (const PictureLoad& row : rows) {
    if (row.count == 0) {
      AddFile(files, {row.path, AssetFileKind::Picture, row.w, row.h, 0});
    } else {
      // The file size is grid times cell: dat/chr0.bmp has 5 x 6 cells of 48 x 72, so it must be
      // 240 x 432. Whole pictures have across and down 0 and need the other branch.
      AddFile(files, {row.path, AssetFileKind::Picture, row.across * row.w, row.down * row.h, row.count});
    }
  }
}

void AddSounds(std::vector<AssetFile>& files, std::span<const SoundLoad> rows) {
  for (const SoundLoad& row : rows) AddFile(files, {row.path, AssetFileKind::Sound, 0, 0, 0});
}

}  // namespace

std::vector<AssetFile> ListAssetFiles() {
  const AssetLoadTables& t = AssetLoads();
  std::vector<AssetFile> files;
  AddPictures(files, t.commonPictures);
  AddPictures(files, t.wallpapers);
  AddPictures(files, t.menuPictures);
  AddSounds(files, t.effects);
  AddSounds(files, t.commonMusic);
  AddSounds(files, t.lateStartMusic);
  for (const SceneSet& set : t.scenes) {
    AddSounds(files, set.musicFirst);
    AddPictures(files, set.pictures);
    AddPictures(files, set.overlays);
    AddPictures(files, set.kindRows);
    AddSounds(files, set.music);
    AddPictures(files, set.kindRowsLast);
  }
  // Read by the settings loader as raw pixels, not through the tables; the
  // pixels it reads reach (564, 300).
  AddFile(files, {"t0.bmp", AssetFileKind::Picture, 640, 480, 0});
  return files;
}
