// The roster: what each object kind is given when it is spawned (or turned into
// that kind). Kinds 0-19 are common to every stage; kinds 20-99 mean different
// enemies in different stages, so each stage has its own table.
#pragma once

#include <climits>
#include <span>

// A table entry of KEEP leaves the field as the slot holds it.
constexpr int KEEP = INT_MIN;

// The variants a row is for. ALL_VARIANTS stands for "all" and for "every
// variant not listed in an earlier row of the kind": rows are matched in order.
struct VariantSpan {
  int first;
  int last;
};
constexpr VariantSpan ALL_VARIANTS = {INT_MIN, INT_MAX};
constexpr VariantSpan OnlyVariant(int v) { return {v, v}; }
constexpr VariantSpan Variants(int first, int last) { return {first, last}; }

// First cell of the animation loop: base + perVariant * variant, so that the
// digit sheet and the multi-colour enemies pick their cells by variant.
struct FirstCell {
  int base;  // KEEP: objFirstFrame and the picture are not written
  int perVariant;
};
constexpr FirstCell Cell(int cell) { return {cell, 0}; }
constexpr FirstCell CELL_V = {0, 1};
constexpr FirstCell CELL_4V = {0, 4};
constexpr FirstCell KEEP_CELL = {KEEP, 0};

constexpr bool SCROLLS = true;
constexpr bool NO_SCROLL = false;

// The "other" column: fields that only a few kinds write.
struct KindExtras {
  bool hasOffset = false;  // objOffsetX / objOffsetY from the parent
  double offsetX = 0.0;
  double offsetY = 0.0;
  int shadow = KEEP;
  int mirror = KEEP;
  int drawMode = KEEP;     // 3: stretched to drawW x drawH
  double drawW = 0.0;
  double drawH = 0.0;
  double scale = 0.0;      // 0: not written
  int spawnCell = KEEP;    // picture cell shown until the first update, when not the first cell
};

struct KindDefaults {
  int kind;
  VariantSpan variants;
  int hp;
  int score;
  int radius;
  FirstCell firstCell;
  int frameCount;
  int framePeriod;
  bool scrolls;  // NO_SCROLL: objScrolls is not written
  KindExtras other;
};

extern const std::span<const KindDefaults> COMMON_KIND_DEFAULTS;
extern const std::span<const KindDefaults> STAGE1_KIND_DEFAULTS;
extern const std::span<const KindDefaults> STAGE2_KIND_DEFAULTS;
extern const std::span<const KindDefaults> STAGE3_KIND_DEFAULTS;
extern const std::span<const KindDefaults> ENDING_KIND_DEFAULTS;

// The first row of the table for the kind and variant, or nullptr.
const KindDefaults* FindKindDefaults(std::span<const KindDefaults> table, int kind, int variant);

// The common row of the kind, then the row of the current stageNumber (so the
// stage's values win), then objAnimTimer 0 and objFrame = objFirstFrame. A kind
// without a row keeps every field but those two.
void ApplyKindDefaults(int slot, int kind, int variant);

// objImage = kindImages[kind][cell]; a kind or cell outside the picture table
// leaves objImage as it was.
void SetKindPicture(int slot, int kind, int cell);
