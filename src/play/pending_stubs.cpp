// Weak stand-ins for the routines of pending.h: each does nothing, and the
// real definition replaces it without a clash when it lands. Remove each one
// then.
#include "play/pending.h"

[[gnu::weak]] void RunStage2MapRows() {}  // pending: stage 2 script
[[gnu::weak]] void RunStage2Area1() {}    // pending: stage 2 script
[[gnu::weak]] void RunStage2Area2() {}    // pending: stage 2 script
[[gnu::weak]] void RunStage2Area3() {}    // pending: stage 2 script
[[gnu::weak]] void RunStage2Area4() {}    // pending: stage 2 script
