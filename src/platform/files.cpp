// Where the game's data files are: "dat/..." and "t0.bmp" are looked up in the
// working directory, then beside the executable, so a run from the build
// tree, from another folder or from an installed copy all find them. The
// names were written on a case-insensitive system, so a name that differs only
// in case still matches.
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/internal.h"

namespace plat {

namespace {

bool IsFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Walks rel (forward slashes) from base, matching each part without regard to case.
std::string FindIgnoringCase(const std::string& base, const std::string& rel) {
  std::string at = base;
  std::size_t pos = 0;
  while (pos <= rel.size()) {
    std::size_t slash = rel.find('/', pos);
    std::string part = rel.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
    pos = slash == std::string::npos ? rel.size() + 1 : slash + 1;
    if (part.empty() || part == ".") continue;
    DIR* dir = ::opendir(at.empty() ? "." : at.c_str());
    if (!dir) return {};
    std::string found;
    while (dirent* d = ::readdir(dir)) {
      if (::strcasecmp(d->d_name, part.c_str()) == 0) {
        found = d->d_name;
        if (found == part) break;  // an exact match wins
      }
    }
    ::closedir(dir);
    if (found.empty()) return {};
    at = at.empty() ? found : at + "/" + found;
  }
  return IsFile(at) ? at : std::string();
}

}  // namespace

std::string ExecutableDirectory() {
  char buf[4096];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  std::string p(buf, static_cast<std::size_t>(n));
  std::size_t slash = p.rfind('/');
  return slash == std::string::npos ? std::string() : p.substr(0, slash);
}

std::string CurrentDirectory() {
  char* here = ::getcwd(nullptr, 0);
  if (!here) return ".";
  std::string dir = here;
  std::free(here);
  return dir;
}

bool HasDataFolder(const std::string& dir) {
  if (dir.empty()) return false;
  DIR* d = ::opendir(dir.c_str());
  if (!d) return false;
  bool found = false;
  while (dirent* e = ::readdir(d)) {
    struct stat st;
    if (::strcasecmp(e->d_name, "dat") == 0 && ::stat((dir + "/" + e->d_name).c_str(), &st) == 0 &&
        S_ISDIR(st.st_mode)) {
      found = true;
      break;
    }
  }
  ::closedir(d);
  return found;
}

namespace {
std::string FindDataFile(const char* path) {
  if (!path || !*path) return {};
  std::string rel = path;
  for (char& c : rel) {
    if (c == '\\') c = '/';
  }
  if (rel[0] == '/') {
    if (IsFile(rel)) return rel;
    return FindIgnoringCase("/", rel.substr(1));
  }
  if (IsFile(rel)) return rel;
  static const std::string exeDir = ExecutableDirectory();
  if (!exeDir.empty() && IsFile(exeDir + "/" + rel)) return exeDir + "/" + rel;
  std::string found = FindIgnoringCase("", rel);
  if (found.empty() && !exeDir.empty()) found = FindIgnoringCase(exeDir, rel);
  return found;
}
}  // namespace

// The full, canonical name, so that the caches know one file by one name
// whatever the working directory or the case used.
std::string ResolveDataPath(const char* path) {
  std::string found = FindDataFile(path);
  if (found.empty()) return found;
  char* full = ::realpath(found.c_str(), nullptr);
  if (!full) return found;
  std::string canonical = full;
  std::free(full);
  return canonical;
}

SDL_Surface* LoadBmpChecked(const char* path, std::string* why, int* bitsPerPixel) {
  std::string file = ResolveDataPath(path);
  if (file.empty()) {
    *why = MissingFileReason(path);
    return nullptr;
  }
  int bits = 0;
  *why = CheckBmpHeader(file, &bits);
  if (!why->empty()) return nullptr;
  if (bitsPerPixel) *bitsPerPixel = bits;
  SDL_Surface* raw = SDL_LoadBMP(file.c_str());
  if (!raw) *why = SDL_GetError();
  return raw;
}

SDL_Surface* ConvertLoaded(SDL_Surface* raw, Uint32 format, std::string* why) {
  if (!raw) return nullptr;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(raw, format, 0);
  SDL_FreeSurface(raw);
  if (!converted) {
    *why = SDL_GetError();
    return nullptr;
  }
  if (converted->w <= 0 || converted->h <= 0) {
    SDL_FreeSurface(converted);
    *why = "picture has no pixels";
    return nullptr;
  }
  return converted;
}

SDL_Surface* LoadBmpArgb(const char* path, std::string* why) {
  return ConvertLoaded(LoadBmpChecked(path, why, nullptr), SDL_PIXELFORMAT_ARGB8888, why);
}

}  // namespace plat
