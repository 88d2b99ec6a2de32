#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include "engine/render/Window.h"

namespace render {

Event<> onDrawOverlay;

namespace {

void ResetState() {
  glViewport(0, 0, Window::Size().x, Window::Size().y);
  for (GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND, GL_SCISSOR_TEST})
    glDisable(feature);
}

}  // namespace

void DrawFrame() {
  Window::Open();
  ResetState();
  glClear(GL_COLOR_BUFFER_BIT);
  onDrawOverlay.Raise();
}

}  // namespace render
