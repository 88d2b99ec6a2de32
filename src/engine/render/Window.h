#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/render/Picture.h"

union SDL_Event;

/// The surface that the game draws on, with its OpenGL ES 3 context. Nothing is created before
/// Open, so a run that never draws never touches the graphics driver.
namespace Window {

struct Options {
  glm::ivec2 size{1280, 720};
  /// Samples per pixel of the 3D scene; 0 turns multisampling off, and none leaves it to
  /// ChooseSamples.
  std::optional<int> msaa;
  /// A resizable window on the desktop, instead of a surface that needs no display.
  bool visible = false;
  /// A picture among the assets, for the desktop to show; empty for none.
  std::string icon{};
};

/// Samples per pixel, and why there are that many.
struct Samples {
  int count = 0;
  std::string reason;
};

/// The samples asked for; else none on a renderer that rasterizes in software, where 4 take about
/// twice the processor time and keep a 60 Hz display from being served, and 4 on a graphics card,
/// where they cost next to nothing. `renderer` is the driver's name for it.
Samples ChooseSamples(std::optional<int> asked, std::string_view renderer);

/// Sets what Open will create.
void Configure(const Options& options);

/// Reaches the display and reads its size and density, without creating anything to draw on;
/// fails when there is no display.
void Connect();
/// Creates the surface unless it exists, connecting first if need be; fails when there is no
/// display or no usable driver.
void Open();
bool IsOpen();
bool IsMinimized();
void Close();

/// In pixels; known before Open too.
glm::ivec2 Size();
/// Samples per pixel of the 3D scene, as chosen when Open created the surface.
int Msaa();

/// Tells the player `text` in a box of its own on the display, until they close it. Needs no Open;
/// without a display it does nothing.
void ShowMessage(const std::string& text);

/// Raises the events below for all that has happened to the window since the last call.
void PollEvents();

extern Event<const SDL_Event&> onEvent;
extern Event<bool> onFocus;
extern Event<> onCloseRequest;

/// Ends the frame's drawing: a visible window sets the rasterizer going and shows the frame at the
/// next Present; any other waits until the drawing is finished.
void Finish();
/// Shows the frame that Finish ended, unless it is shown already.
void Present();

/// The last frame drawn, black before the first; for a surface that is not visible.
render::Picture Capture();

}  // namespace Window
