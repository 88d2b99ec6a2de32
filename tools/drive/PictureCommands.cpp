// The commands that deal with what is drawn.

#include "Driver.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Window.h"

namespace {

void Shot(Driver& driver, const Driver::Arguments& arguments, Node&) {
  Window::Open();
  // Unless every frame is drawn, the frames run so far may have left no current picture, so one is
  // drawn just before the capture.
  driver.loop.Draw();
  Window::Capture().SavePng(arguments[0]);
}

void ShowDebugLines(Driver&, const Driver::Arguments& arguments, Node&) {
  render::DebugLines::SetVisible(ReadSwitch(arguments[0]));
}

const bool added[] = {
    Driver::Add("shot FILE", Shot),
    Driver::Add("debug-lines on|off", ShowDebugLines),
};

}  // namespace
