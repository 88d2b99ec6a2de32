#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// Keeps a heavy template out of its scene's load: makes a copy of it a frame later.
class LoadingBundle final : public Component {
 public:
  void Describe(Fields& field) override;

  /// Raised once the copy exists; never when the template cannot be loaded.
  Event<> onLoadComplete;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void Complete();

  /// The template's name.
  std::string loadPrefab;
  Ref<SceneObject> spawnTransform;
  Ref<SceneObject> addressablePrefab;
};

/// A loading indicator: hides its object once the bundle is there.
class BundleLoadingView final : public Component {
 public:
  void Describe(Fields& field) override { field("loadingBundle", loadingBundle); }

 private:
  void OnCreate() override;

  Ref<LoadingBundle> loadingBundle;
};

/// Switches objects on or off a second after the bundle is there.
class BundleEnablerView final : public Component {
 public:
  void Describe(Fields& field) override;

 private:
  void OnCreate() override;

  Routine SwitchAfterDelay();

  std::vector<Ref<SceneObject>> gameObjects;
  /// In seconds of real time.
  float delayAfterLoad = 1;
  bool status = false;
  Ref<LoadingBundle> loadingBundle;
};
