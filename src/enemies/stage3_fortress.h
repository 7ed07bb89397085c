// What the stage-3 carrier, fortress and item-dispenser files share: the
// picture cell of a turning core, and the one item a dispenser hands out each
// time it is shot through.
#pragma once

// The cell (0-15) of a 16-cell turret row for a heading: the game angle is cut
// to whole degrees, taken into 0..359 and sorted into 22.5-degree sectors
// (HeadingSector).
// Cell 8 looks down, 12 left, 0 up and 4 right.
int TurretCellForHeading(double heading);

// The item a dispenser drops for its killer: the killer's drop kind, popped
// upward from the dispenser with a sideways drift of -0.5 to 0.5.
void DropDispenserItem(int slot);

// The slot shows one picture cell and holds it (no animation).
void HoldCell(int slot, int cell);
