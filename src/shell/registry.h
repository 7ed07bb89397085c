// One table of every named game global, for the replay tool (--dump, --trace,
// --set), the state hash and the tests. A global is registered where it is
// defined:
//
//   int gameScene = 1;
//   REGISTER_GLOBAL(gameScene);
//
// Scalars and arrays of up to three dimensions of int, double or byte.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

enum class GlobalType { Int, Double, Byte };

struct GlobalInfo {
  const char* name;
  GlobalType type;
  void* data;
  int rank;     // 0 for a scalar
  int dims[3];  // extents of the first `rank` dimensions
  int count;    // number of elements
};

struct GlobalRef {
  const GlobalInfo* info = nullptr;
  int element = 0;  // flat index
};

bool AddGlobal(const GlobalInfo& info);
const std::vector<GlobalInfo>& Globals();  // sorted by name
const GlobalInfo* FindGlobal(std::string_view name);

// "gameScene", "playerLives[0]", "padHeld[4][0]": a name with one index per
// dimension. On failure returns false and says why in *error.
bool ResolveGlobal(std::string_view expr, GlobalRef* ref, std::string* error);
std::string FormatGlobal(const GlobalRef& ref);  // ints as decimal, doubles round-trip exact
bool SetGlobal(const GlobalRef& ref, std::string_view value, std::string* error);
double GlobalAsDouble(const GlobalRef& ref);

// FNV-1a over every registered global (name, then the bytes of its values).
std::uint64_t HashGlobals();

template <class T>
bool RegisterGlobal(const char* name, T& var) {
  using Elem = std::remove_cv_t<std::remove_all_extents_t<T>>;
  GlobalInfo info{};
  info.name = name;
  if constexpr (std::is_same_v<Elem, int> || std::is_same_v<Elem, std::int32_t>) {
    info.type = GlobalType::Int;
  } else if constexpr (std::is_same_v<Elem, double>) {
    info.type = GlobalType::Double;
  } else {
    static_assert(std::is_same_v<Elem, std::uint8_t> || std::is_same_v<Elem, unsigned char>,
                  "registered globals are int, double or byte");
    info.type = GlobalType::Byte;
  }
  info.data = const_cast<void*>(static_cast<const void*>(&var));
  info.rank = static_cast<int>(std::rank_v<T>);
  static_assert(std::rank_v<T> <= 3, "at most three dimensions");
  if constexpr (std::rank_v<T> >= 1) info.dims[0] = static_cast<int>(std::extent_v<T, 0>);
  if constexpr (std::rank_v<T> >= 2) info.dims[1] = static_cast<int>(std::extent_v<T, 1>);
  if constexpr (std::rank_v<T> >= 3) info.dims[2] = static_cast<int>(std::extent_v<T, 2>);
  info.count = static_cast<int>(sizeof(T) / sizeof(Elem));
  return AddGlobal(info);
}

#define REGISTER_GLOBAL(var) \
  [[maybe_unused]] static const bool velmoraRegistered_##var = RegisterGlobal(#var, var)
