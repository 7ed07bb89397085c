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

std::string ExecutableDir() {
  char buf[4096];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  std::string p(buf, static_cast<std::size_t>(n));
  std::size_t slash = p.rfind('/');
  return slash == std::string::npos ? std::string() : p.substr(0, slash);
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
  static const std::string exeDir = ExecutableDir();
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

SDL_Surface* LoadBmpArgb(const char* path) {
  std::string file = ResolveDataPath(path);
  if (file.empty()) return nullptr;
  SDL_Surface* raw = SDL_LoadBMP(file.c_str());
  if (!raw) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (argb && (argb->w <= 0 || argb->h <= 0)) {
    SDL_FreeSurface(argb);
    return nullptr;
  }
  return argb;
}

}  // namespace plat
