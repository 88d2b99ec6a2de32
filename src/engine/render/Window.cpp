#include "engine/render/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Device.h"
#include "engine/scene/AssetFiles.h"

namespace Window {

Event<const SDL_Event&> onEvent;
Event<bool> onFocus;
Event<> onCloseRequest;

namespace {

constexpr glm::ivec2 kMinimumSize{320, 180};
constexpr int kCardSamples = 4;
/// Parts of the names that drivers give the renderers that draw on the processor, in lower case.
constexpr std::array<std::string_view, 6> kSoftwareRenderers = {
    "llvmpipe", "softpipe", "swrast", "software", "swiftshader", "basic render driver"};

Options options;
int samples = 0;
/// Whether a frame has been drawn that the window has yet to show.
bool unshown = false;
SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;

[[noreturn]] void Fail(const std::string& what) {
  const std::string reason = SDL_GetError();
  window = nullptr;
  SDL_Quit();
  throw std::runtime_error(what + ": " + reason);
}

/// A software rasterizer allocates megabytes per frame. Handing them back to the system each time
/// doubles the cost of drawing. The threads that draw pictures and read sounds would each keep the
/// memory they freed in an arena of their own, out of the main thread's reach: about 10 MiB of a
/// race.
void KeepFreedMemory() {
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_ARENA_MAX, 1);
}

/// Whether the environment names a display to show a window on.
bool HasDisplay() {
  return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY"}, [](const char* variable) {
    const char* display = std::getenv(variable);
    return display && *display;
  });
}

void StartVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return;
  if (!options.visible) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("Cannot open the display");

  // With no display SDL quietly falls back on a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (options.visible && (driver == "offscreen" || driver == "dummy")) {
    SDL_SetError("no X11 or Wayland display was found (is DISPLAY set?)");
    Fail("Cannot open the display");
  }
}

void RequestFormat() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  // A multisampled scene brings its own depth buffer. Where the renderer is yet to choose, the
  // window keeps one, in case it draws without samples.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, options.msaa.value_or(0) > 0 ? 0 : 24);
}

void MeasureDisplay(int display) {
  Device::Facts& device = Device::Current();
  if (SDL_DisplayMode mode; SDL_GetDesktopDisplayMode(display, &mode) == 0) {
    device.displayWidth = mode.w;
    device.displayHeight = mode.h;
  }
  if (float dpi = 0; SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0) device.dpi = dpi;
}

void Measure() {
  Device::Facts& device = Device::Current();
  SDL_GL_GetDrawableSize(window, &device.screenWidth, &device.screenHeight);
  MeasureDisplay(SDL_GetWindowDisplayIndex(window));
}

void Notify(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) Measure();
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) onFocus.Raise(true);
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) onFocus.Raise(false);
}

bool IsSoftware(std::string_view renderer) {
  const std::string name = Culture::FoldCase(renderer);
  return std::ranges::any_of(kSoftwareRenderers,
                             [&](std::string_view part) { return Contains(name, part); });
}

void ShowIcon() {
  render::Picture icon = render::Picture::Load(AssetFiles::Require(options.icon));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace

Samples ChooseSamples(std::optional<int> asked, std::string_view renderer) {
  if (asked) {
    return {*asked,
            fmt::format("Drawing on '{}' with {} samples per pixel, as asked", renderer, *asked)};
  }
  if (IsSoftware(renderer)) {
    return {0, fmt::format("Drawing on '{}' without multisampling: it draws on the processor, "
                           "where {} samples a pixel would take about twice the time",
                           renderer, kCardSamples)};
  }
  return {kCardSamples, fmt::format("Drawing on '{}' with {} samples per pixel: it is a graphics "
                                    "card, where they cost next to nothing",
                                    renderer, kCardSamples)};
}

void Configure(const Options& newOptions) {
  KeepFreedMemory();
  options = newOptions;
  Device::Facts& device = Device::Current();
  device.screenWidth = device.displayWidth = options.size.x;
  device.screenHeight = device.displayHeight = options.size.y;
}

void Connect() {
  StartVideo();
  if (options.visible) MeasureDisplay(0);
}

void Open() {
  if (IsOpen()) return;
  StartVideo();
  RequestFormat();
  window =
      SDL_CreateWindow("Switchback", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Size().x,
                       Size().y, SDL_WINDOW_OPENGL | (options.visible ? SDL_WINDOW_RESIZABLE : 0));
  if (!window) Fail("Cannot open a window");
  context = SDL_GL_CreateContext(window);
  if (!context) Fail("OpenGL ES 3.0 is not available");
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const Samples choice = ChooseSamples(options.msaa, renderer ? renderer : "");
  samples = choice.count;
  Log::Info(choice.reason);
  if (!options.visible) return;
  SDL_SetWindowMinimumSize(window, kMinimumSize.x, kMinimumSize.y);
  if (!options.icon.empty()) Log::Guard(ShowIcon);
  SDL_GL_SetSwapInterval(1);
  Measure();
}

bool IsOpen() {
  return context != nullptr;
}

bool IsMinimized() {
  return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
}

// The window stays until the process ends: destroying it would unload the driver, whose own lasting
// memory a leak check could then neither reach nor name.
void Close() {
  if (context) SDL_GL_DeleteContext(context);
  context = nullptr;
  unshown = false;
}

glm::ivec2 Size() {
  return Device::ScreenSize();
}

int Msaa() {
  return samples;
}

void ShowMessage(const std::string& text) {
  // Without a display SDL would hand the text to a program of the desktop's, which would say on
  // standard error that it has none.
  if (HasDisplay()) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Switchback", text.c_str(), window);
  }
}

void PollEvents() {
  if (!IsOpen() || !options.visible) return;
  (Device::Current().neverSleep ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_WINDOWEVENT) Notify(event.window);
    if (event.type == SDL_QUIT) onCloseRequest.Raise();
    onEvent.Raise(event);
  }
}

void Finish() {
  if (options.visible) {
    glFlush();
    unshown = true;
  } else {
    glFinish();
  }
}

void Present() {
  if (!unshown) return;
  unshown = false;
  SDL_GL_SwapWindow(window);
}

render::Picture Capture() {
  Open();
  render::Picture picture(Size().x, Size().y);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.pixels.data());
  picture.FlipRows();
  for (render::Pixel& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

}  // namespace Window
