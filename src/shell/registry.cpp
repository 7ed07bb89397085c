/*
 * Collects the registered globals in one table and gives access to them by name. Registration only
 * appends and marks the table unsorted; the first lookup or listing afterwards sorts it. Text such
 * as a name with indices is resolved to an entry and a flat element number, and the format, read
 * and set routines use that pair to reach the variable itself. The hash walks the same sorted
 * table.
 */
#include "shell/registry.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <cstdlib>

namespace {

// Built on the first call, so globals registered during static initialisation, whose order across
// source files is not fixed, always find a constructed vector.
std::vector<GlobalInfo>& Table() {
  static std::vector<GlobalInfo> table;
  return table;
}

bool sorted = false;

void SortTable() {
  if (sorted) return;
  std::sort(Table().begin(), Table().end(),
            [](const GlobalInfo& a, const GlobalInfo& b) { return std::strcmp(a.name, b.name) < 0; });
  sorted = true;
}

std::size_t ElementSize(GlobalType t) {
  switch (t) {
    case GlobalType::Int: return sizeof(int);
    case GlobalType::Double: return sizeof(double);
    case GlobalType::Byte: return 1;
  }
  return 1;
}

}  // namespace

// Returns a value so that REGISTER_GLOBAL can run it as the initialiser of a static bool.
bool AddGlobal(const GlobalInfo& info) {
  Table().push_back(info);
  sorted = false;
  return true;
}

const std::vector<GlobalInfo>& Globals() {
  SortTable();
  return Table();
}

// The result points into the table, so a later registration can invalidate it by reallocating or
// re-sorting the vector.
const GlobalInfo* FindGlobal(std::string_view name) {
  SortTable();
  auto& t = Table();
  // The binary search relies on string_view comparing characters in the same order as the strcmp
  // used for sorting.
  auto it = std::lower_bound(t.begin(), t.end(), name,
                             [](const GlobalInfo& g, std::string_view n) { return std::string_view(g.name) < n; });
  if (it == t.end() || std::string_view(it->name) != name) return nullptr;
  return &*it;
}

bool ResolveGlobal(std::string_view expr, GlobalRef* ref, std::string* error) {
  std::size_t bracket = expr.find('[');
  // Without a bracket the position is npos, so the whole text is the name and the index loop is
  // skipped.
  std::string_view name = expr.substr(0, bracket);
  const GlobalInfo* g = FindGlobal(name);
  if (!g) {
    if (error) *error = "unknown global '" + std::string(name) + "'";
    return false;
  }
  int indices[3] = {0, 0, 0};
  int n = 0;
  std::size_t pos = bracket;
  while (pos != std::string_view::npos && pos < expr.size()) {
    if (expr[pos] != '[') {
      if (error) *error = "bad index in '" + std::string(expr) + "'";
      return false;
    }
    std::size_t close = expr.find(']', pos);
    // The count is tested before the index is stored, so a fourth index cannot run past the array.
    if (close == std::string_view::npos || n >= 3) {
      if (error) *error = "bad index in '" + std::string(expr) + "'";
      return false;
    }
    std::string_view digits = expr.substr(pos + 1, close - pos - 1);
    int v = 0;
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // The number must fill the brackets: "[4x]" and "[ 4]" are refused. A negative index parses
    // here and fails the range check below.
    if (ec != std::errc() || p != digits.data() + digits.size() || digits.empty()) {
      if (error) *error = "bad index in '" + std::string(expr) + "'";
      return false;
    }
    indices[n++] = v;
    pos = close + 1;
  }
  // An array needs all its indices and a scalar takes none; this also keeps the loop below within
  // the extents that were filled in.
  if (n != g->rank) {
    if (error) {
      *error = std::string(name);
      *error += " takes ";
      *error += std::to_string(g->rank);
      *error += " index(es)";
    }
    return false;
  }
  int flat = 0;
  for (int i = 0; i < n; ++i) {
    if (indices[i] < 0 || indices[i] >= g->dims[i]) {
      if (error) *error = "index out of range in '" + std::string(expr) + "'";
      return false;
    }
    // Row-major, as C++ lays out arrays: for padHeld[14][2], the indices [4][1] give 4 * 2 + 1 =
    // 9.
    flat = flat * g->dims[i] + indices[i];
  }
  // The reference is written only on success; a failed call leaves it untouched.
  ref->info = g;
  ref->element = flat;
  return true;
}

std::string FormatGlobal(const GlobalRef& ref) {
  char buf[64];
  switch (ref.info->type) {
    case GlobalType::Int:
      std::snprintf(buf, sizeof buf, "%d", static_cast<int*>(ref.info->data)[ref.element]);
      break;
    case GlobalType::Double:
      std::snprintf(buf, sizeof buf, "%.17g", static_cast<double*>(ref.info->data)[ref.element]);
      break;
    case GlobalType::Byte:
      std::snprintf(buf, sizeof buf, "%u", static_cast<unsigned>(static_cast<std::uint8_t*>(ref.info->data)[ref.element]));
      break;
  }
  return buf;
}

double GlobalAsDouble(const GlobalRef& ref) {
  switch (ref.info->type) {
    case GlobalType::Int: return static_cast<int*>(ref.info->data)[ref.element];
    case GlobalType::Double: return static_cast<double*>(ref.info->data)[ref.element];
    case GlobalType::Byte: return static_cast<std::uint8_t*>(ref.info->data)[ref.element];
  }
  return 0;
}

bool SetGlobal(const GlobalRef& ref, std::string_view value, std::string* error) {
  // The copy supplies the terminating zero that strtod and strtoll need and a string_view does not
  // promise.
  std::string text(value);
  char* end = nullptr;
  if (ref.info->type == GlobalType::Double) {
    double d = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0') {
      if (error) *error = "bad number '" + text + "'";
      return false;
    }
    static_cast<double*>(ref.info->data)[ref.element] = d;
    return true;
  }
  long long v = std::strtoll(text.c_str(), &end, 10);
  // Anything left after the number is an error, so "12x" is refused. Empty text needs its own
  // test, because there the end pointer already rests on the terminator.
  if (text.empty() || *end != '\0') {
    if (error) *error = "bad integer '" + text + "'";
    return false;
  }
  if (ref.info->type == GlobalType::Int) {
    static_cast<int*>(ref.info->data)[ref.element] = static_cast<int>(v);
  } else {
    static_cast<std::uint8_t*>(ref.info->data)[ref.element] = static_cast<std::uint8_t>(v);
  }
  return true;
}

// Sorted order makes the result independent of registration order. Names are mixed in too, so
// renaming or adding a global changes the hash even when no game value differs.
std::uint64_t HashGlobals() {
  std::uint64_t h = 0xcbf29ce484222325ull;
  auto mix = [&h](const void* p, std::size_t n) {
    const auto* b = static_cast<const std::uint8_t*>(p);
    for (std::size_t i = 0; i < n; ++i) {
      h ^= b[i];
      h *= 0x100000001b3ull;
    }
  };
  for (const GlobalInfo& g : Globals()) {
    mix(g.name, std::strlen(g.name));
    // Hashes the stored bytes, not the numbers, so 0.0 and -0.0 count as different states.
    mix(g.data, ElementSize(g.type) * static_cast<std::size_t>(g.count));
  }
  return h;
}
