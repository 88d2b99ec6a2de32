/*
 * Lets the scene be multisampled whatever the window's own buffer is. Begin binds a framebuffer
 * with multisampled colour and depth, and End resolves its colour into the window. When
 * Window::Msaa() is zero or less, both return at once and drawing goes straight to the window.
 */
#include "engine/render/SceneTarget.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/Window.h"

namespace render {
namespace {

GLint Query(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

}  // namespace

void SceneTarget::Begin() {
  if (Window::Msaa() <= 0) return;
  // The size starts at zero, so the first Begin allocates too.
  if (size != Window::Size()) Allocate();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
}

void SceneTarget::End() {
  if (Window::Msaa() <= 0) return;
  // Only the draw side moves to the window; the read side is still the multisampled framebuffer,
  // which makes the blit a resolve.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SceneTarget::Allocate() {
  size = Window::Size();
  // Samples can be resolved only into a buffer of the same format.
  const GLenum windowFormat = Query(GL_ALPHA_BITS) > 0 ? GL_RGBA8 : GL_RGB8;
  // Asking for more samples than the driver's limit would be a GL error.
  const int samples = std::min(Window::Msaa(), Query(GL_MAX_SAMPLES));
  const auto attach = [&](GpuObject& buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
  };
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
  attach(color, windowFormat, GL_COLOR_ATTACHMENT0);
  attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

}  // namespace render
