// The kind tables of the four enemy dispatchers (DispatchCommonEnemyKind and
// the three stage dispatchers, declared in objects/updaters.h). Each table row
// names a kind's behaviour routine, or the one simple thing the dispatcher
// does for a kind itself; a kind without a row is left to the pool.
#pragma once

#include <span>

enum class InlineRule {
  None,              // the behaviour routine does everything
  FreeBelow,         // ClearSlot when objY >= bound
  FreeLeftOf,        // ClearSlot when objX <= bound
  DestroyWhenBeaten, // DestroyEnemy when objHp <= 0
  ParentScaleThenDestroy,  // objScale = the parent's, then DestroyWhenBeaten
};

struct KindHandling {
  int kind;
  void (*behaviour)(int slot);  // nullptr for an inline kind
  InlineRule rule;
  double bound;
};

extern const std::span<const KindHandling> COMMON_KIND_HANDLING;
extern const std::span<const KindHandling> STAGE1_KIND_HANDLING;
extern const std::span<const KindHandling> STAGE2_KIND_HANDLING;
extern const std::span<const KindHandling> STAGE3_KIND_HANDLING;

// The row of the kind, or nullptr.
const KindHandling* FindKindHandling(std::span<const KindHandling> table, int kind);
