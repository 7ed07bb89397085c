// The behaviour routine of every enemy kind that has one, as the kind
// dispatchers call them: slot in, nothing out, once per frame for each live
// slot of the kind. Each follows the behaviour model of enemies/behaviour.h.
#pragma once

// Common kinds, every stage (kind 12 runs UpdateStage1Kind59).
void UpdateCommonKind0(int slot);
void UpdateCommonKind1(int slot);
void UpdateCommonKind7(int slot);
void UpdateCommonKind8(int slot);
void UpdateCommonKind10(int slot);
void UpdateCommonKind11(int slot);
void UpdateCommonKind15(int slot);
void UpdateCommonKind16(int slot);
void UpdateCommonKind17(int slot);
void UpdateCommonKind19(int slot);

// Stage 1.
void UpdateStage1Kind20(int slot);
void UpdateStage1Kind21(int slot);
void UpdateStage1Kind51(int slot);
void UpdateStage1Kind52(int slot);
void UpdateStage1Kind57(int slot);
void UpdateStage1Kind58(int slot);
void UpdateStage1Kind59(int slot);
void UpdateStage1Kind61(int slot);
void UpdateStage1Kind62(int slot);
void UpdateStage1MidBoss(int slot);
void UpdateStage1Boss(int slot);
void UpdateStage1Kind91To93(int slot);

// Stage 2 (kind 54 runs the item crate routine UpdateStage3Kind61).
void UpdateStage2Kind21(int slot);
void UpdateStage2Kind22(int slot);
void UpdateStage2Kind23(int slot);
void UpdateStage2Kind50(int slot);
void UpdateStage2Kind55(int slot);
void UpdateStage2Kind60(int slot);
void UpdateStage2MidBoss(int slot);
void UpdateStage2Kind81(int slot);
void UpdateStage2Kind82(int slot);
void UpdateStage2Kind91(int slot);
void UpdateStage2Kind92And93(int slot);
void UpdateStage2Boss(int slot);
void UpdateStage2Kind95(int slot);
void UpdateStage2Kind96(int slot);
void UpdateStage2Kind98(int slot);

// Stage 3.
void UpdateStage3Kind20(int slot);
void UpdateStage3Kind21(int slot);
void UpdateStage3Kind22(int slot);
void UpdateStage3Kind50(int slot);
void UpdateStage3Kind51(int slot);
void UpdateStage3Kind52(int slot);
void UpdateStage3Kind53(int slot);
void UpdateStage3Kind54(int slot);
void UpdateStage3Kind55(int slot);
void UpdateStage3Kind56(int slot);
void UpdateStage3Kind59(int slot);
void UpdateStage3Kind60(int slot);
void UpdateStage3Kind61(int slot);  // the item crate
void UpdateStage3Kind63(int slot);
void UpdateStage3Kind64(int slot);
void UpdateStage3Kind66(int slot);
void UpdateStage3Kind67(int slot);
void UpdateStage3Kind68(int slot);
void UpdateStage3Kind81(int slot);
void UpdateStage3Kind82(int slot);
void UpdateStage3Boss(int slot);
void UpdateStage3Kind91(int slot);
void UpdateStage3Kind93(int slot);
void UpdateStage3Kind96(int slot);
