/*
 * Maps an enemy's kind number to what it does when dispatched. Each entry point hands its own
 * table to Dispatch, which looks up the slot's kind and then either calls the row's routine or
 * applies a small rule written here. A kind without a row is left untouched. The tables are
 * constant and all changing state sits in the pool arrays, so nothing has to be set up first.
 */
#include "enemies/dispatch.h"

#include "enemies/behaviours.h"
#include "objects/destroy.h"
#include "objects/pool.h"
#include "objects/updaters.h"

namespace {

// The rule and bound are mere fillers here, because Dispatch ignores both once a row has a
// routine.
constexpr KindHandling Runs(int kind, void (*behaviour)(int)) {
  return {kind, behaviour, InlineRule::None, 0.0};
}
// The null routine is what sends Dispatch on to the rule. The bound stays 0 for rules that do not
// read it.
constexpr KindHandling Inline(int kind, InlineRule rule, double bound = 0.0) {
  return {kind, nullptr, rule, bound};
}

// Kinds 2-6, 9, 13, 14 and 18 have no behaviour.
constexpr KindHandling COMMON_ROWS[] = {
    Runs(0, UpdateCommonKind0),
    Runs(1, UpdateCommonKind1),
    Runs(7, UpdateCommonKind7),
    Runs(8, UpdateCommonKind8),
    Runs(10, UpdateCommonKind10),
    Runs(11, UpdateCommonKind11),
    Runs(12, UpdateStage1Kind59),  // the same routine in every stage
    Runs(15, UpdateCommonKind15),
    Runs(16, UpdateCommonKind16),
    Runs(17, UpdateCommonKind17),
    Runs(19, UpdateCommonKind19),
};

// Kinds 91 to 93 each need a row of their own even though they share a routine, since the lookup
// matches one exact number.
constexpr KindHandling STAGE1_ROWS[] = {
    Runs(20, UpdateStage1Kind20),
    Runs(21, UpdateStage1Kind21),
    Runs(51, UpdateStage1Kind51),
    Runs(52, UpdateStage1Kind52),
    Runs(57, UpdateStage1Kind57),
    Runs(58, UpdateStage1Kind58),
    Runs(59, UpdateStage1Kind59),
    Inline(60, InlineRule::FreeBelow, 500),
    Runs(61, UpdateStage1Kind61),
    Runs(62, UpdateStage1Kind62),
    Runs(80, UpdateStage1MidBoss),
    Runs(90, UpdateStage1Boss),
    Runs(91, UpdateStage1Kind91To93),
    Runs(92, UpdateStage1Kind91To93),
    Runs(93, UpdateStage1Kind91To93),
};

// Rows need not be in numerical order, but a kind should appear once per table: the search stops
// at the first match, so a second row would have no effect.
constexpr KindHandling STAGE2_ROWS[] = {
    Runs(21, UpdateStage2Kind21),
    Runs(22, UpdateStage2Kind22),
    Runs(23, UpdateStage2Kind23),
    Runs(50, UpdateStage2Kind50),
    Runs(55, UpdateStage2Kind55),
    Runs(60, UpdateStage2Kind60),
    Inline(51, InlineRule::FreeBelow, 540),
    Inline(52, InlineRule::FreeLeftOf, -120),
    Runs(54, UpdateStage3Kind61),  // the item crates share one routine
    Inline(57, InlineRule::FreeBelow, 520),
    Inline(61, InlineRule::FreeBelow, 520),
    Runs(80, UpdateStage2MidBoss),
    Runs(81, UpdateStage2Kind81),
    Runs(82, UpdateStage2Kind82),
    Inline(90, InlineRule::DestroyWhenBeaten),
    Runs(91, UpdateStage2Kind91),
    Runs(92, UpdateStage2Kind92And93),
    Runs(93, UpdateStage2Kind92And93),
    Runs(94, UpdateStage2Boss),
    Runs(95, UpdateStage2Kind95),
    Runs(96, UpdateStage2Kind96),
    Runs(98, UpdateStage2Kind98),
};

// Kind 65 (the ornaments of the item mount) has no behaviour.
constexpr KindHandling STAGE3_ROWS[] = {
    Runs(20, UpdateStage3Kind20),
    Runs(21, UpdateStage3Kind21),
    Runs(22, UpdateStage3Kind22),
    Runs(50, UpdateStage3Kind50),
    Runs(51, UpdateStage3Kind51),
    Runs(60, UpdateStage3Kind60),
    Runs(52, UpdateStage3Kind52),
    Runs(53, UpdateStage3Kind53),
    Runs(54, UpdateStage3Kind54),
    Runs(66, UpdateStage3Kind66),
    Runs(55, UpdateStage3Kind55),
    Runs(56, UpdateStage3Kind56),
    Inline(58, InlineRule::FreeBelow, 540),
    Runs(59, UpdateStage3Kind59),
    Runs(81, UpdateStage3Kind81),
    Runs(82, UpdateStage3Kind82),
    Runs(63, UpdateStage3Kind63),
    Runs(64, UpdateStage3Kind64),
    Runs(67, UpdateStage3Kind67),
    Runs(68, UpdateStage3Kind68),
    Runs(90, UpdateStage3Boss),
    Runs(91, UpdateStage3Kind91),
    Inline(92, InlineRule::ParentScaleThenDestroy),
    Inline(94, InlineRule::ParentScaleThenDestroy),
    Inline(95, InlineRule::ParentScaleThenDestroy),
    Runs(93, UpdateStage3Kind93),
    Runs(96, UpdateStage3Kind96),
};

void RunInlineRule(int slot, const KindHandling& row) {
  switch (row.rule) {
    case InlineRule::None:
      break;
    case InlineRule::FreeBelow:
      // The bound itself counts as outside: with a bound of 500, an object at objY 500 is freed
      // and one at 499.9 stays.
      if (objY[slot] >= row.bound) ClearSlot(slot);
      break;
    case InlineRule::FreeLeftOf:
      // Bounds here may be negative, so that an object is well past the left edge first: with
      // -120, it stays at -119 and is freed at -120.
      if (objX[slot] <= row.bound) ClearSlot(slot);
      break;
    case InlineRule::ParentScaleThenDestroy: {
      // A parent number outside the pool counts as none.
      int parent = objParent[slot];
      // Copied on every dispatch, so the part follows a parent that changes size. Without a valid
      // parent it keeps its own scale.
      if (IsPoolSlot(parent)) objScale[slot] = objScale[parent];
      if (objHp[slot] <= 0) DestroyEnemy(slot);
      break;
    }
    case InlineRule::DestroyWhenBeaten:
      if (objHp[slot] <= 0) DestroyEnemy(slot);
      break;
  }
}

void Dispatch(int slot, std::span<const KindHandling> table) {
  // This test must come before the lookup, which uses the slot to index objKind.
  if (!IsPoolSlot(slot)) return;
  const KindHandling* row = FindKindHandling(table, objKind[slot]);
  if (row == nullptr) return;
  if (row->behaviour != nullptr) {
    row->behaviour(slot);
  } else {
    RunInlineRule(slot, *row);
  }
}

}  // namespace

// With constinit the compiler refuses any start-up code for these views, so they are valid even
// while other files' globals are being initialised. They do not copy the rows, only point at the
// arrays above.
constinit const std::span<const KindHandling> COMMON_KIND_HANDLING = COMMON_ROWS;
constinit const std::span<const KindHandling> STAGE1_KIND_HANDLING = STAGE1_ROWS;
constinit const std::span<const KindHandling> STAGE2_KIND_HANDLING = STAGE2_ROWS;
constinit const std::span<const KindHandling> STAGE3_KIND_HANDLING = STAGE3_ROWS;

// The result points into the caller's table, so it lasts as long as that table does. Callers must
// handle null, which means the kind has no row.
const KindHandling* FindKindHandling(std::span<const KindHandling> table, int kind) {
  for (const KindHandling& row : table) {
    if (row.kind == kind) return &row;
  }
  return nullptr;
}

// The entry point chosen decides what a number means: kind 21 runs UpdateStage1Kind21 through the
// stage 1 table and UpdateStage2Kind21 through the stage 2 table. No entry point falls back on
// another table.
void DispatchCommonEnemyKind(int slot) { Dispatch(slot, COMMON_KIND_HANDLING); }
void DispatchStage1EnemyKind(int slot) { Dispatch(slot, STAGE1_KIND_HANDLING); }
void DispatchStage2EnemyKind(int slot) { Dispatch(slot, STAGE2_KIND_HANDLING); }
void DispatchStage3EnemyKind(int slot) { Dispatch(slot, STAGE3_KIND_HANDLING); }
