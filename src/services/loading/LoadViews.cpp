/*
 * Shows the loader's progress and keeps a decoration turning. Views listen to the loader's static
 * events while enabled; the bar stores what it hears as a target and moves its fill towards that
 * on each frame. Both movements use real frame time.
 */
#include "services/loading/LoadViews.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "services/loading/LoadSceneController.h"

namespace ZeltDev::LoadSceneManager {

REGISTER_TYPE(ViewLoad);
REGISTER_TYPE(SimpleRotator);

void BaseViewLoad::OnEnable() {
  ListenWhileEnabled(LoadSceneController::onSceneProgressLoadChanged,
                     [this](float progress) { OnUpdateProgressValue(progress); });
}

void ViewLoad::OnEnable() {
  BaseViewLoad::OnEnable();
  target = kFirstTarget;
  ListenWhileEnabled(LoadSceneController::onLoadStarted, [this] { target = 0; });
}

void ViewLoad::OnStart() {
  imageView = &GetComponent<ui::Image>();
  imageView->SetFillAmount(0);
}

void ViewLoad::OnFrame() {
  constexpr float kEasingPerSecond = 0.5f;
  const float share = Clock::RealFrameTime() * kEasingPerSecond;
  // Covers a share of the remaining gap: a frame of 0.02 s gives a share of 0.01, so a fill of 0
  // with the target 0.5 moves to 0.005.
  imageView->SetFillAmount(Lerp(imageView->FillAmount(), target, share));
}

void ViewLoad::OnUpdateProgressValue(float inputValue) {
  // The bar does not fall back on low progress: 0.2 leaves the first target of 0.5 in place.
  target = std::max(target, inputValue);
}

void SimpleRotator::OnFrame() {
  GetTransform().Rotate(vector3 * Clock::RealFrameTime());
}

}  // namespace ZeltDev::LoadSceneManager
