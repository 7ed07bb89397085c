// Weak stand-ins for the globals of draw_pending.h. Each one is replaced
// without a clash by its owner's definition when that lands; delete it then.
// They are not registered: the owner registers the real one.
#include "shell/draw_pending.h"

// PENDING: overlay sprites.
[[gnu::weak]] int overlayAge[10] = {};
[[gnu::weak]] int overlayMode[10] = {};
[[gnu::weak]] double overlayX[10] = {};
[[gnu::weak]] double overlayY[10] = {};
[[gnu::weak]] double overlayW[10] = {};
[[gnu::weak]] double overlayH[10] = {};
[[gnu::weak]] int overlayImage[10] = {};
