#include <string_view>

#include "objects/pool.h"
#include "objects/spawn.h"
#include "objects_fixture.h"
#include "shell/registry.h"

namespace {

// Every registered pool field: one array of POOL_SLOTS per field.
std::vector<const GlobalInfo*> PoolFields() {
  std::vector<const GlobalInfo*> fields;
  for (const GlobalInfo& info : Globals()) {
    if (std::string_view(info.name).starts_with("obj") && info.rank == 1 &&
        info.count == POOL_SLOTS) {
      fields.push_back(&info);
    }
  }
  return fields;
}

void FillSlot(int slot, int value) {
  for (const GlobalInfo* field : PoolFields()) {
    if (field->type == GlobalType::Int) static_cast<int*>(field->data)[slot] = value;
    if (field->type == GlobalType::Double) static_cast<double*>(field->data)[slot] = value + 0.5;
  }
}

using ObjectsPoolTest = ObjectsTest;

TEST_F(ObjectsPoolTest, EveryFieldIsRegistered) { EXPECT_EQ(PoolFields().size(), 39u); }

TEST_F(ObjectsPoolTest, FindFreeSlotTakesTheLowestFreeSlotOfTheRange) {
  objAge[0] = 1;   // slot 0 live: an explicit 0 still names it
  objAge[110] = 1;
  objAge[2000] = 1;
  objAge[2001] = 1;
  struct Case {
    int code;
    int slot;
  };
  const Case cases[] = {
      {0, 0},           {250, 250},        {CAT_GROUND, 1},
      {CAT_GROUND_ENEMY, 111},   // 100-109 are free but only taken by number
      {CAT_GROUND_ENEMY_HIGH, 210}, {CAT_AIR_ENEMY, 510},  // as are 500-509
      {CAT_BULLET_C, 2002},      {CAT_EXTRA, 3000},
      {-9, -9},         {-10, -10},        // codes without slots
      {CAT_RAW, 1},     {-42, 1},          // the whole pool
  };
  for (const Case& c : cases) EXPECT_EQ(FindFreeSlot(c.code), c.slot) << "code " << c.code;

  objAge[2001] = 0;  // a freed low slot is taken again first
  EXPECT_EQ(FindFreeSlot(CAT_BULLET_C), 2001);
}

TEST_F(ObjectsPoolTest, AFullRangeSpawnsNothingAndWritesNothing) {
  for (int slot = 2000; slot <= 2999; ++slot) objAge[slot] = 5;
  EXPECT_EQ(FindFreeSlot(CAT_BULLET_C), CAT_BULLET_C);
  std::uint64_t before = HashGlobals();
  SpawnObject(CAT_BULLET_C, 0, 600, 1000, 10.0, 20.0, 0.0, 3.0, 0, 2);
  SpawnObject(4096, 0, -1, 100, 10.0, 20.0, 0.0, 3.0, 0, 2);  // no such slot
  ClearSlot(-1);
  ClearSlot(POOL_SLOTS);
  EXPECT_EQ(HashGlobals(), before);
}

TEST_F(ObjectsPoolTest, ClearSlotZeroesAllButScaleAndAlpha) {
  FillSlot(300, 7);
  objShadow[300] = -1;
  ClearSlot(300);
  for (const GlobalInfo* field : PoolFields()) {
    std::string_view name = field->name;
    double expected = name == "objScale" ? 1.0 : name == "objAlpha" ? 255.0 : 0.0;
    GlobalRef ref{field, 300};
    EXPECT_EQ(GlobalAsDouble(ref), expected) << name;  // objParent 0, not -1; objShadow 0
  }
  SpawnObject(300, 0, -1, 50, 0.0, 0.0, 0.0, 0.0, 0, 0);
  EXPECT_EQ(objShadow[300], 1);
}

TEST_F(ObjectsPoolTest, ASpawnKeepsWhatItDoesNotWrite) {
  // Freed by objAge 0 alone, as the stage start and the items below the field do.
  FillSlot(150, 9);
  objShadow[150] = -1;
  objAge[150] = 0;
  SpawnObject(150, 0, -1, 100, 1.0, 2.0, 0.0, 0.0, 0, 2);  // kind 2 has no defaults
  EXPECT_EQ(objAge[150], 1);
  EXPECT_EQ(objHitFlash[150], 9);
  EXPECT_EQ(objTimer[150], 9);
  EXPECT_EQ(objKiller[150], 9);
  EXPECT_EQ(objSpin[150], 9.5);
  EXPECT_EQ(objHp[150], 9);
  EXPECT_EQ(objShadow[150], -1);  // no shadow carries over to the next occupant
  EXPECT_EQ(objScale[150], 1.0);
  EXPECT_EQ(objAlpha[150], 255.0);
  EXPECT_EQ(objMirror[150], 0);
}

}  // namespace
