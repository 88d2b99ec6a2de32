#include "app/Launch.h"
#include "engine/scene/Application.h"

int main(int argc, char** argv) {
  Launch launch("Switchback, a downhill longboard racing game");
  launch.options.window.visible = true;
  return launch.Run(argc, argv, [](FrameLoop& loop) {
    loop.Boot();
    while (!Application::ExitCode()) loop.RunFrame(1.0 / 60, true);
  });
}
