// Stage 3's map rows: the bouncers, escorts, tanks, hunters, fortresses and
// the rest of the ground war, placed row by row into fixed slots. The same
// row number means different things in different areas, so each area has its
// own table; rows 53 and 178 move the stage on to the next area.
#include <array>
#include <initializer_list>
#include <span>

#include "objects/pool.h"
#include "objects/spawn.h"
#include "shell/session.h"
#include "stages/scroll.h"
#include "stages/stage3.h"
#include "stages/stage_script.h"
#include "stages/stage_start.h"

namespace {

// One object's pool slot and start position. Starts outside the field are normal: within a row, y
// values of -24, -48 and -64 set a group up in ranks, the later ones farther above the top edge.
struct Placement {
  int slot;
  double x;
  double y;
};

// Two rows use all sixteen places: area 1 row 28 on difficulties 3 and 4 (slots 121 to 136) and
// area 2 row 70 (slots 151 to 166). A longer list needs this raised, or Place leaves out its tail.
constexpr int MAX_PLACEMENTS = 16;

// A fixed-size list, so that the tables can be built at compile time although their rows differ in
// length. Entries from count on stay zero and would read as slot 0 at 0, 0, so a loop has to stop
// at count.
struct Placements {
  int count = 0;
  std::array<Placement, MAX_PLACEMENTS> at{};
};

// Copies in list order and leaves out whatever exceeds MAX_PLACEMENTS, without failing the build.
// A list of three gives count 3 with thirteen zeroed entries behind it.
constexpr Placements Place(std::initializer_list<Placement> list) {
  Placements p;
  for (const Placement& one : list) {
    if (p.count < MAX_PLACEMENTS) p.at[p.count++] = one;
  }
  return p;
}

// Both ends of a difficulty range are inclusive. Entries for 1, 2 and 3, 4 give one row two forms,
// as on area 1 row 22; a row with only a 3, 4 entry, such as row 30, places nothing on
// difficulties 1 and 2.
constexpr int ALL_FIRST = 1;
constexpr int ALL_LAST = 4;

// On the row, for difficulties firstDifficulty..lastDifficulty: one object
// of the kind into each slot listed, whatever the slot holds, with parent -1
// and velocity mode 0.
struct MapRowSpawn {
  int row;
  int firstDifficulty;
  int lastDifficulty;
  int kind;
  int variant;
  // In degrees, paired with the start position: among the spawns with a speed, heading 0 goes with
  // starts above the field, 180 with y 520 below it, -90 with x -24 and 90 with x 504. Moving a
  // start to another edge means changing the heading with it.
  double heading;
  double speed;
  int life;
  Placements places;
};

// Picks the pool array that a MapRowWrite goes to. A new member needs its own case in WriteField,
// which has no default and would otherwise drop the write silently.
enum class Field { Mirror, Shadow, Vy };

// Written after the spawns of the row: the field of every slot listed.
struct MapRowWrite {
  int row;
  int firstDifficulty;
  int lastDifficulty;
  Field field;
  // One column serves all three fields, hence the double: Vy needs fractions such as -0.1, while
  // the Mirror and Shadow values are whole numbers that WriteField casts to int.
  double value;
  // Has to equal the number of slots listed. The unused entries are zero, so a count too high
  // would name slot 0, and one too low would leave out the last slots.
  int count;
  // Rows 156 and 159 of area 3 fill all eight. Unlike Place, a ninth value here does not compile.
  std::array<int, 8> slots;
};

constexpr double NO_SHADOW = -1;

// ---- Area 1 ---------------------------------------------------------------------

constexpr MapRowSpawn AREA1_SPAWNS[] = {
    {22, 1, 2, 50, 0, 0, 3.1, 10000, Place({{103, 204, -48}, {104, 300, -48}, {101, 108, -24}})},
    {22, 3, 4, 50, 0, 0, 3.1, 10000,
     Place({{101, 108, -24}, {102, 204, -24}, {103, 300, -48}, {104, 156, -48}, {105, 444, -48},
            {106, 60, -64}, {107, 156, -64}, {108, 396, -64}})},
    {24, 1, 2, 50, 0, 0, 3.1, 10000, Place({{111, 252, -24}, {112, 348, -24}, {113, 444, -48}})},
    {24, 3, 4, 50, 0, 0, 3.1, 10000,
     Place({{111, 156, -24}, {112, 204, -24}, {113, 420, -48}, {114, 60, -48}, {115, 444, -48},
            {116, 108, -64}, {117, 228, -64}, {118, 324, -64}})},
    {26, ALL_FIRST, ALL_LAST, 50, 0, 0, 3.1, 10000,
     Place({{121, 300, -24}, {122, 348, -24}, {123, 396, -24}, {125, 300, -48}, {126, 252, -48},
            {127, 300, -48}, {128, 348, -48}, {131, 252, -64}, {132, 348, -64}, {133, 396, -64},
            {134, 444, -64}})},
    {28, 1, 2, 50, 0, 0, 3.1, 10000,
     Place({{141, 300, -24}, {142, 348, -24}, {143, 396, -24}, {145, 300, -48}, {146, 252, -48},
            {147, 300, -48}, {148, 348, -48}, {151, 252, -64}, {152, 348, -64}, {153, 396, -64},
            {154, 444, -64}})},
    {28, 3, 4, 50, 0, 0, 3.1, 10000,
     Place({{121, 300, -24}, {122, 348, -24}, {123, 396, -24}, {124, 444, -24}, {125, 300, -48},
            {126, 252, -48}, {127, 300, -48}, {128, 348, -48}, {129, 396, -48}, {130, 444, -48},
            {131, 252, -64}, {132, 348, -64}, {133, 396, -64}, {134, 444, -64}, {135, 492, -64},
            {136, 300, -64}})},
    {30, 3, 4, 60, 0, 0, 0.8, 5000, Place({{101, 60, -48}})},
    {31, 3, 4, 60, 0, 0, 0.8, 5000, Place({{102, 108, -48}})},
    {32, 3, 4, 60, 0, 0, 0.8, 5000, Place({{103, 156, -48}})},
    {32, 3, 4, 60, 1, 180, 1.1, 5000, Place({{111, 348, 520}})},
    {33, 3, 4, 60, 0, 0, 0.8, 5000, Place({{104, 60, -48}})},
    {34, 3, 4, 60, 0, 0, 0.8, 5000, Place({{105, 108, -48}})},
    {34, 3, 4, 60, 1, 180, 1.1, 5000, Place({{112, 348, 520}})},
    {35, 3, 4, 60, 0, 0, 0.8, 5000, Place({{106, 156, -48}})},
    {36, 3, 4, 60, 1, 180, 1.1, 5000, Place({{113, 348, 520}})},
    {42, ALL_FIRST, ALL_LAST, 60, 0, 0, 0.8, 5000, Place({{101, 60, -48}})},
    {43, ALL_FIRST, ALL_LAST, 60, 0, 0, 0.8, 5000, Place({{102, 108, -48}})},
    {44, ALL_FIRST, ALL_LAST, 60, 0, 0, 0.8, 5000, Place({{103, 156, -48}})},
    {45, ALL_FIRST, ALL_LAST, 60, 0, 0, 0.8, 5000, Place({{104, 60, -48}})},
    {46, ALL_FIRST, ALL_LAST, 60, 0, 0, 0.8, 5000, Place({{105, 108, -48}})},
    {46, ALL_FIRST, ALL_LAST, 60, 1, 180, 1.1, 5000, Place({{111, 348, 520}})},
    {47, ALL_FIRST, ALL_LAST, 60, 0, 0, 0.8, 5000, Place({{106, 156, -48}})},
    {48, ALL_FIRST, ALL_LAST, 60, 1, 180, 1.1, 5000, Place({{112, 348, 520}})},
    {50, ALL_FIRST, ALL_LAST, 60, 1, 180, 1.1, 5000, Place({{113, 348, 520}})},
    {50, ALL_FIRST, ALL_LAST, 60, 0, 0, 0.8, 5000,
     Place({{191, 60, -48}, {192, 108, -48}, {193, 156, -48}, {194, 300, -48}, {195, 348, -48},
            {196, 396, -48}})},
};

// ---- Area 2 ---------------------------------------------------------------------

constexpr MapRowSpawn AREA2_SPAWNS[] = {
    {70, ALL_FIRST, ALL_LAST, 50, 1, 0, 3.1, 10000,
     Place({{151, 108, -24}, {152, 156, -24}, {153, 204, -24}, {154, 252, -24}, {155, 60, -48},
            {156, 108, -48}, {157, 156, -48}, {158, 204, -48}, {159, 252, -48}, {160, 300, -48},
            {161, 60, -64}, {162, 108, -64}, {163, 156, -64}, {164, 204, -64}, {165, 252, -64},
            {166, 300, -64}})},
};

// ---- Area 3 ---------------------------------------------------------------------

constexpr MapRowSpawn AREA3_SPAWNS[] = {
    {78, ALL_FIRST, ALL_LAST, 50, 0, 0, 3.1, 10000,
     Place({{141, 300, -24}, {142, 348, -24}, {143, 396, -24}, {145, 300, -48}, {146, 252, -48},
            {147, 300, -48}, {148, 348, -48}, {151, 252, -64}, {152, 348, -64}, {153, 396, -64},
            {154, 444, -64}})},
    {79, ALL_FIRST, ALL_LAST, 63, 10, 0, 0, 2500, Place({{140, 396, -72}})},
    {80, ALL_FIRST, ALL_LAST, 63, 1, 70, 0.7, 10000, Place({{180, 732, 24}, {190, 684, 216}})},
    {80, ALL_FIRST, ALL_LAST, 63, 0, 70, 0.7, 10000, Place({{185, 564, 120}})},
    {84, ALL_FIRST, ALL_LAST, 58, 0, 0, 0, 5000, Place({{151, 336, -72}, {150, 504, -72}})},
    {85, ALL_FIRST, ALL_LAST, 56, 0, 0, 0, 5000,
     Place({{520, 312, -48}, {521, 384, -48}, {522, 456, -48}})},
    {89, ALL_FIRST, ALL_LAST, 63, 10, 0, 0, 2500, Place({{141, 396, -72}})},
    {92, ALL_FIRST, ALL_LAST, 59, 0, 0, 1.1, 5000, Place({{130, 60, -48}})},
    {92, ALL_FIRST, ALL_LAST, 56, 6, 0, 0, 5000, Place({{510, -48, -96}, {511, 48, -96}})},
    {94, ALL_FIRST, ALL_LAST, 58, 0, 0, 0, 5000,
     Place({{157, 72, -72}, {156, 144, -72}, {155, 216, -72}, {154, 288, -72}, {153, 360, -72},
            {152, 432, -72}})},
    {94, ALL_FIRST, ALL_LAST, 56, 7, 0, 0, 5000, Place({{512, 432, -96}, {513, 528, -96}})},
    {99, ALL_FIRST, ALL_LAST, 58, 1, 0, 0, 5000, Place({{137, 48, -72}, {147, 432, -72}})},
    {100, ALL_FIRST, ALL_LAST, 66, 2, 0, 0, 15000, Place({{100, 240, -96}})},
    {104, ALL_FIRST, ALL_LAST, 58, 1, 0, 0, 5000, Place({{136, 48, -72}, {146, 432, -72}})},
    {104, ALL_FIRST, ALL_LAST, 56, 4, 0, 0, 5000, Place({{521, 380, -96}})},
    {104, ALL_FIRST, ALL_LAST, 56, 7, 0, 0, 5000, Place({{523, 528, 120}})},
    {108, ALL_FIRST, ALL_LAST, 66, 1, 0, 0, 15000, Place({{101, 240, -96}})},
    {109, ALL_FIRST, ALL_LAST, 58, 1, 0, 0, 5000, Place({{135, 48, -72}, {145, 432, -72}})},
    {109, ALL_FIRST, ALL_LAST, 56, 4, 0, 0, 5000,
     Place({{525, 24, -72}, {526, 96, -72}, {527, 384, -72}, {528, 456, -72}})},
    {114, ALL_FIRST, ALL_LAST, 58, 1, 0, 0, 5000, Place({{134, 48, -72}, {144, 432, -72}})},
    {114, ALL_FIRST, ALL_LAST, 56, 4, 0, 0, 5000,
     Place({{521, 24, -72}, {522, 96, -72}, {523, 384, -72}, {524, 456, -72}})},
    {116, ALL_FIRST, ALL_LAST, 66, 0, 0, 0, 15000, Place({{102, 240, -96}})},
    {138, 1, 2, 60, 0, 0, 1.2, 5000,
     Place({{151, 36, -48}, {152, 84, -48}, {153, 132, -48}, {154, 348, -48}, {155, 396, -48},
            {156, 444, -48}})},
    {138, 3, 3, 55, 10, -90, 1.1, 5000, Place({{151, -24, 72}, {152, -24, 240}, {153, -24, 384}})},
    {138, 4, 4, 55, 10, -90, 1.1, 5000, Place({{151, -24, 72}, {152, -24, 240}, {153, -24, 384}})},
    {138, 4, 4, 55, 20, 90, 1.1, 5000, Place({{154, 504, 72}, {155, 504, 240}, {156, 504, 384}})},
    {146, ALL_FIRST, ALL_LAST, 58, 0, 0, 0, 5000, Place({{137, 48, -72}, {147, 432, -72}})},
    {147, ALL_FIRST, ALL_LAST, 56, 0, 0, 0, 5000,
     Place({{507, 48, -48}, {508, 96, -48}, {509, 384, -48}, {510, 432, -48}})},
    {149, ALL_FIRST, ALL_LAST, 56, 0, 0, 0, 5000,
     Place({{511, 48, -48}, {512, 96, -48}, {513, 384, -48}, {514, 432, -48}})},
    {151, ALL_FIRST, ALL_LAST, 58, 1, 0, 0, 5000, Place({{136, 48, -72}, {146, 432, -72}})},
    {151, ALL_FIRST, ALL_LAST, 56, 0, 0, 0, 5000,
     Place({{515, 48, -48}, {516, 96, -48}, {517, 384, -48}, {518, 432, -48}})},
    {153, ALL_FIRST, ALL_LAST, 56, 0, 0, 0, 5000,
     Place({{519, 48, -48}, {520, 96, -48}, {521, 384, -48}, {522, 432, -48}})},
    {155, ALL_FIRST, ALL_LAST, 58, 0, 0, 0, 5000,
     Place({{135, 72, -72}, {134, 144, -72}, {133, 216, -72}, {132, 288, -72}, {131, 360, -72},
            {130, 432, -72}})},
    {156, ALL_FIRST, ALL_LAST, 56, 6, 0, 0, 5000,
     Place({{530, -48, -48}, {531, 48, -48}, {532, 144, -48}, {533, 240, -48}})},
    {156, ALL_FIRST, ALL_LAST, 56, 7, 0, 0, 5000,
     Place({{534, -528, -96}, {535, 432, -96}, {536, 336, -96}, {537, 240, -96}})},
    {159, ALL_FIRST, ALL_LAST, 58, 0, 0, 0, 5000,
     Place({{129, 72, -72}, {128, 144, -72}, {127, 216, -72}, {126, 288, -72}, {125, 360, -72},
            {124, 432, -72}})},
    {159, ALL_FIRST, ALL_LAST, 56, 6, 0, 0, 5000,
     Place({{540, -192, -48}, {541, -96, -48}, {542, 0, -48}, {543, 96, -48}})},
    {159, ALL_FIRST, ALL_LAST, 56, 7, 0, 0, 5000,
     Place({{544, 672, -96}, {545, 576, -96}, {546, 480, -96}, {547, 384, -96}})},
    {163, ALL_FIRST, ALL_LAST, 58, 1, 0, 0, 5000, Place({{113, 24, -72}, {123, 456, -72}})},
    {164, ALL_FIRST, ALL_LAST, 56, 0, 0, 0, 5000,
     Place({{551, 24, -48}, {552, 72, -48}, {553, 408, -48}, {554, 456, -48}})},
};

// The three fortresses of slots 100-102 are steered by their own objVy from
// row 117 to 142: up to -0.4 in four steps and back to a stop in three.
constexpr MapRowWrite AREA3_WRITES[] = {
    {79, ALL_FIRST, ALL_LAST, Field::Mirror, 1, 1, {140}},
    {85, ALL_FIRST, ALL_LAST, Field::Shadow, NO_SHADOW, 3, {520, 521, 522}},
    {89, ALL_FIRST, ALL_LAST, Field::Mirror, 1, 1, {141}},
    {92, ALL_FIRST, ALL_LAST, Field::Shadow, NO_SHADOW, 2, {510, 511}},
    {94, ALL_FIRST, ALL_LAST, Field::Shadow, NO_SHADOW, 2, {512, 513}},
    {99, ALL_FIRST, ALL_LAST, Field::Mirror, 1, 1, {137}},
    {104, ALL_FIRST, ALL_LAST, Field::Mirror, 1, 1, {136}},
    {104, ALL_FIRST, ALL_LAST, Field::Shadow, NO_SHADOW, 2, {521, 523}},
    {109, ALL_FIRST, ALL_LAST, Field::Mirror, 1, 1, {135}},
    {109, ALL_FIRST, ALL_LAST, Field::Shadow, NO_SHADOW, 4, {525, 526, 527, 528}},
    {114, ALL_FIRST, ALL_LAST, Field::Mirror, 1, 1, {134}},
    {114, ALL_FIRST, ALL_LAST, Field::Shadow, NO_SHADOW, 4, {521, 522, 523, 524}},
    {117, ALL_FIRST, ALL_LAST, Field::Vy, -0.1, 3, {100, 101, 102}},
    {119, ALL_FIRST, ALL_LAST, Field::Vy, -0.2, 3, {100, 101, 102}},
    {121, ALL_FIRST, ALL_LAST, Field::Vy, -0.3, 3, {100, 101, 102}},
    {123, ALL_FIRST, ALL_LAST, Field::Vy, -0.4, 3, {100, 101, 102}},
    {138, ALL_FIRST, ALL_LAST, Field::Vy, -0.2, 3, {100, 101, 102}},
    {140, ALL_FIRST, ALL_LAST, Field::Vy, -0.1, 3, {100, 101, 102}},
    {142, ALL_FIRST, ALL_LAST, Field::Vy, 0, 3, {100, 101, 102}},
    {146, ALL_FIRST, ALL_LAST, Field::Mirror, 1, 1, {137}},
    {147, ALL_FIRST, ALL_LAST, Field::Shadow, NO_SHADOW, 4, {507, 508, 509, 510}},
    {149, ALL_FIRST, ALL_LAST, Field::Shadow, NO_SHADOW, 4, {511, 512, 513, 514}},
    {151, ALL_FIRST, ALL_LAST, Field::Mirror, 1, 1, {136}},
    {151, ALL_FIRST, ALL_LAST, Field::Shadow, NO_SHADOW, 4, {515, 516, 517, 518}},
    {153, ALL_FIRST, ALL_LAST, Field::Shadow, NO_SHADOW, 4, {519, 520, 521, 522}},
    {156, ALL_FIRST, ALL_LAST, Field::Shadow, NO_SHADOW, 8, {530, 531, 532, 533, 534, 535, 536, 537}},
    {159, ALL_FIRST, ALL_LAST, Field::Shadow, NO_SHADOW, 8, {540, 541, 542, 543, 544, 545, 546, 547}},
    {163, ALL_FIRST, ALL_LAST, Field::Mirror, 1, 1, {113}},
    {164, ALL_FIRST, ALL_LAST, Field::Shadow, NO_SHADOW, 4, {551, 552, 553, 554}},
};

// ---- Areas ----------------------------------------------------------------------------

// The table of each area, and where it hands over to the next.
struct AreaRows {
  int area;
  // The spans only refer to the tables above and copy nothing, so a table put here must live as
  // long as the program, as the arrays at namespace scope do.
  std::span<const MapRowSpawn> spawns;
  std::span<const MapRowWrite> writes;
  int lastRow;  // 0: the area is not ended by a row
  // Read only when lastRow is not 0, so the 0 of area 2 is never handed over to.
  int nextArea;
};

// Found by the area number, not by position, so the order of the entries is free. An area without
// an entry matches nothing and the loop simply runs out.
constexpr AreaRows AREA_ROWS[] = {
    {1, AREA1_SPAWNS, {}, STAGE3_AREA2_ROW, 2},
    {2, AREA2_SPAWNS, {}, 0, 0},  // area 2 ends by its own clock
    {3, AREA3_SPAWNS, AREA3_WRITES, STAGE3_AREA4_ROW, 4},
    // The boss area places nothing; the rows go on counting.
};

// Scans the whole table, since several entries may share a row; those that match run in table
// order. On area 3 row 138, difficulties 1 and 2 get six objects of kind 60, difficulty 3 gets
// three of kind 55 in slots 151 to 153, and difficulty 4 gets those three plus three more in slots
// 154 to 156.
void PlaceRow(std::span<const MapRowSpawn> spawns) {
  for (const MapRowSpawn& s : spawns) {
    if (s.row != mapRow || !IsForDifficulty(s.firstDifficulty, s.lastDifficulty)) continue;
    for (int i = 0; i < s.places.count && i < MAX_PLACEMENTS; ++i) {
      const Placement& p = s.places.at[i];
      // Has to come before both the spawn and the objTimer write below, which indexes the array
      // directly. A slot outside the pool is passed over and the rest of the list still goes in.
      if (!IsPoolSlot(p.slot)) continue;
      // The arguments go by position: variant comes second and kind last, the reverse of their
      // order in MapRowSpawn. Both are int, so swapping them would still compile.
      SpawnObject(p.slot, s.variant, -1, s.life, p.x, p.y, s.heading, s.speed, 0, s.kind);
      // The tanks and hunters time themselves on objTimer, which a
      // spawn leaves as the slot's last occupant had it.
      objTimer[p.slot] = 0;
    }
  }
}

// Writes by slot number without asking what occupies the slot. The range check is left to the
// caller; WriteRow makes it.
void WriteField(Field field, int slot, double value) {
  switch (field) {
    case Field::Mirror: objMirror[slot] = static_cast<int>(value); break;
    case Field::Shadow: objShadow[slot] = static_cast<int>(value); break;
    case Field::Vy: objVy[slot] = value; break;
  }
}

// Has to run after PlaceRow, so that the values land on the objects just spawned on this row. The
// Vy rows reach further back, to the fortresses placed on rows 100, 108 and 116, so slots 100 to
// 102 must not be given to anything else in area 3 before the last Vy write on row 142.
void WriteRow(std::span<const MapRowWrite> writes) {
  for (const MapRowWrite& w : writes) {
    if (w.row != mapRow || !IsForDifficulty(w.firstDifficulty, w.lastDifficulty)) continue;
    for (int i = 0; i < w.count && i < static_cast<int>(w.slots.size()); ++i) {
      if (IsPoolSlot(w.slots[i])) WriteField(w.field, w.slots[i], w.value);
    }
  }
}

}  // namespace

// At the stage's start speed of 0.25 pixels a frame, a 24-pixel row takes 96 frames. Row 70 then
// comes 17 rows, or 1632 frames, after area 2 begins on row 53, within its 2000 frames; row 78
// would come after 2400, when area 3 has taken over. An entry moved near such a boundary may
// belong in the other area's table.
void RunStage3MapRows() {
  // StepMapRow raises mapRow itself, so it is called before the area is looked up and in the boss
  // area too. The rest runs on one frame per row; without this return a row would be placed again
  // on every frame until the next.
  if (StepMapRow() == 0) return;
  for (const AreaRows& rows : AREA_ROWS) {
    if (rows.area != stageArea) continue;
    PlaceRow(rows.spawns);
    WriteRow(rows.writes);
    // Tested after the placements, so an entry on the last row itself still comes from the old
    // area's table. Equality is enough because mapRow goes up by one at a time. On row 53 this
    // sets stageArea to 2 and sceneFrame to 0.
    if (rows.lastRow != 0 && mapRow == rows.lastRow) {
      // The new area's script runs on this same frame, from frame 0.
      HandOverToArea(rows.nextArea);
    }
    // Needed after a hand-over: stageArea has just changed, so the loop would go on to match the
    // next entry and run the new area's table for the same row.
    break;
  }
}
