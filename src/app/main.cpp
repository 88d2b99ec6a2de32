/*
 * Starts the game in a visible window, setting the window's options before Run builds the engine
 * from them.
 */
#include "app/Launch.h"
#include "engine/render/RenderSystem.h"

int main(int argc, char** argv) {
  Launch launch("Switchback, a downhill longboard racing game");
  launch.options.window.visible = true;
  launch.options.window.icon = "sprites/logo/icon.svg";
  return launch.Run(argc, argv, [](FrameLoop& loop) {
    loop.Boot();
    render::RunInWindow(loop);
  });
}
