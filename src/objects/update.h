// The per-slot update: motion, clocks, life, the routine of the slot's range,
// freeing and the fading of the hit tint; and the update of the enemy layers.
#pragma once

// Called only for live slots (objAge above 0).
void UpdateSlot(int slot);

// Slots 100-299 and 500-599: the kind's behaviour, the pinning of parts to
// their parent, the animation step and the picture.
void UpdateEnemy(int slot);

// One animation step without the objAnimTimer increment: when objAnimTimer has
// reached objFramePeriod (exactly), the next cell, wrapping from objFirstFrame +
// objFrameCount back by objFrameCount (exactly, too). The scenery, explosion
// and bomb-piece updaters use it as well.
void AdvanceAnimationCell(int slot);
