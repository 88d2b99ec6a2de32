#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Environment.h"
#include "engine/render/SceneTarget.h"
#include "engine/render/Window.h"

namespace render {

Event<bool&> onPrepareOverlay;
Event<> onDrawOverlay;

namespace {

SceneTarget target;
/// A new camera means a new scene, which has to be rehearsed.
Ref<Camera> rehearsedCamera;

void ResetState() {
  glViewport(0, 0, Window::Size().x, Window::Size().y);
  for (GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND, GL_SCISSOR_TEST}) {
    glDisable(feature);
  }
  glDepthMask(GL_TRUE);
}

void Clear(const Color& color) {
  ResetState();
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

/// A software rasterizer takes longer to clear four samples a pixel than to draw the sky over them.
void ClearDepth() {
  ResetState();
  glClear(GL_DEPTH_BUFFER_BIT);
}

void Rehearse() {
  DrawList list(View::OfEverything(), {}, {});
  for (Drawable* drawable : Drawable::Running()) drawable->Submit(list);
  list.Rehearse();
  glReleaseShaderCompiler();  // It holds several megabytes.
}

void DrawScene(const Camera& camera) {
  const Environment* environment = Environment::Newest();
  DrawList list({camera.GetTransform().Position(), camera.WorldToClip()},
                environment ? environment->light : Light{}, environment ? environment->fog : Fog{});
  for (Drawable* drawable : Drawable::Running()) drawable->Submit(list);
  if (environment) environment->SubmitSky(list, camera.farClip / 2);
  DebugLines::Submit(list);

  if (environment) {
    ClearDepth();
  } else {
    Clear(camera.background);
  }
  list.Draw();
}

}  // namespace

void DrawFrame() {
  Camera* camera = Camera::Newest();
  bool overlay = false;
  // Opening the window loads the graphics driver, a good part of the launch, so the first screen's
  // overlay is worked out before it: other threads draw that screen's pictures meanwhile. Later
  // frames work it out while the rasterizer's threads draw the scene.
  const bool opening = !Window::IsOpen();
  if (opening) {
    onPrepareOverlay.Raise(overlay);
    if (!camera && !overlay) return;
  }
  Window::Open();
  ResetState();
  if (camera) {
    target.Begin();
    if (std::exchange(rehearsedCamera, camera) != camera) Rehearse();
    DrawScene(*camera);
    target.End();
  } else {
    Clear({0, 0, 0});
  }
  ResetState();
  if (!opening) onPrepareOverlay.Raise(overlay);
  onDrawOverlay.Raise();
}

}  // namespace render
