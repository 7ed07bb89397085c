// PENDING: stand-ins for the behaviours still to be written. Each is weak and
// does nothing, which is what a kind without a behaviour does: the pool still
// moves, animates and ages it and frees it when its life runs out. A real
// behaviour defined in its own file takes the place of its stand-in at link
// time; delete the stand-in here when it lands.
#include "enemies/behaviours.h"

[[gnu::weak]] void UpdateStage2Kind21(int) {}
[[gnu::weak]] void UpdateStage2Kind22(int) {}
[[gnu::weak]] void UpdateStage2Kind23(int) {}
[[gnu::weak]] void UpdateStage2Kind50(int) {}
[[gnu::weak]] void UpdateStage2Kind55(int) {}
[[gnu::weak]] void UpdateStage2Kind60(int) {}
[[gnu::weak]] void UpdateStage2MidBoss(int) {}
[[gnu::weak]] void UpdateStage2Kind81(int) {}
[[gnu::weak]] void UpdateStage2Kind82(int) {}
[[gnu::weak]] void UpdateStage2Kind91(int) {}
[[gnu::weak]] void UpdateStage2Kind92And93(int) {}
[[gnu::weak]] void UpdateStage2Boss(int) {}
[[gnu::weak]] void UpdateStage2Kind95(int) {}
[[gnu::weak]] void UpdateStage2Kind96(int) {}
[[gnu::weak]] void UpdateStage2Kind98(int) {}
