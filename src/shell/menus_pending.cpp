// Weak stand-ins for what menus_pending.h names (stand-ins: the real
// definitions take their place without a clash; remove each one then).
#include "shell/menus_pending.h"

[[gnu::weak]] void StartArea() {}                 // stand-in
[[gnu::weak]] int stageSequenceOn = 0;            // stand-in; its owner registers it
