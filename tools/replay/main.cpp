#include <cstdio>
int main() {
  std::fprintf(stderr, "velmora-replay: not built yet\n");
  return 2;
}
