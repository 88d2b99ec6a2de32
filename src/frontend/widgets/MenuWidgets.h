#pragma once

#include <string>
#include <vector>

#include "engine/scene/ObjectLists.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "frontend/widgets/LateStarter.h"

/// Restores a group of toggles from the stored index.
class ActivateSavedToggle final : public LateStarter {
 public:
  void Describe(Fields& field) override;

 private:
  void OnLateStart() override;

  std::vector<Ref<ui::Toggle>> toggles;
  std::string saveKey;
};

/// Enlarges its object on request, for pointer events to call.
class ButtonScaler final : public Component {
 public:
  void Describe(Fields& field) override;
  void ChangeScaleButton(bool increase);

 private:
  float upscale = 1.1f;
};

/// Shows the face of the chosen character.
class PortraitView final : public Component {
 public:
  static constexpr auto PLAYER_AVATAR_KEY = "PlayerAvatar";

  void Describe(Fields& field) override;

 private:
  void OnEnable() override;

  Ref<ui::Image> faceImg;
  std::vector<Asset<ui::Sprite>> faceSprites;
};

/// Keeps other objects switched off for as long as it is enabled.
class EnablerDisabler final : public Component {
 public:
  void Describe(Fields& field) override { field("objects", objects); }

 private:
  void OnEnable() override { SetAllActive(objects, false); }
  void OnDisable() override { SetAllActive(objects, true); }

  std::vector<Ref<SceneObject>> objects;
};
