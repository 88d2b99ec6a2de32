#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace ZeltDev::LoadSceneManager {

/// The base of views that follow the loader's progress while they are enabled.
class BaseViewLoad : public Component {
 protected:
  void OnEnable() override;

  virtual void OnUpdateProgressValue(float inputValue) = 0;
};

/// The progress bar: the filled image of its object eases to one half, then after the progress.
class ViewLoad final : public BaseViewLoad {
 public:
  void Describe(Fields& field) override { field.State("target", target); }

 private:
  static constexpr float kFirstTarget = 0.5f;

  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnUpdateProgressValue(float inputValue) override;

  Ref<ui::Image> imageView;
  float target = kFirstTarget;
};

/// Keeps its object turning, also while game time stands still.
class SimpleRotator final : public Component {
 public:
  void Describe(Fields& field) override { field("vector3", vector3); }

 private:
  void OnFrame() override;

  /// Degrees a second about the object's own axes.
  Vec3 vector3{0};
};

}  // namespace ZeltDev::LoadSceneManager
