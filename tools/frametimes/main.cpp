// Put into LD_PRELOAD, stamps each frame that the game shows: it stands in for SDL_GL_SwapWindow,
// and after each swap appends the time on CLOCK_MONOTONIC, in nanoseconds, as a line to the file
// that SWITCHBACK_FRAME_TIMES names. Without that variable it only passes the swaps on.

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr const char* kFileVariable = "SWITCHBACK_FRAME_TIMES";

using Swap = void (*)(SDL_Window*);

Swap RealSwap() {
  static const Swap real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  if (!real) {
    std::fprintf(stderr, "switchback-frametimes: SDL_GL_SwapWindow is not loaded\n");
    std::abort();
  }
  return real;
}

/// Opened on the first frame; -1 when no file is named or it cannot be written.
int StampFile() {
  static const int file = [] {
    const char* path = std::getenv(kFileVariable);
    if (!path) return -1;
    const int opened = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (opened < 0) std::perror(path);
    return opened;
  }();
  return file;
}

/// One write a frame, of a whole line, so that a reader sees no line in pieces but the last.
void Stamp(int file) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  char line[32];
  const int length = std::snprintf(line, sizeof line, "%" PRId64 "\n",
                                   std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec);
  if (write(file, line, static_cast<std::size_t>(length)) != length) std::perror(kFileVariable);
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  RealSwap()(window);
  if (const int file = StampFile(); file >= 0) Stamp(file);
}
