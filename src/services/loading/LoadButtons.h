#pragma once

#include <string>

#include "config/views/ViewBases.h"

namespace ZeltDev::LoadSceneManager {

/// Names a scene.
class SceneNameInfo {
 public:
  explicit SceneNameInfo(std::string name = {}) : sceneName(std::move(name)) {}

  void Describe(Fields& field) { field("sceneName", sceneName); }

  const std::string& SceneName() const { return sceneName; }

 private:
  std::string sceneName;
};

/// Makes the button of its object go to a scene, once.
class ButtonLoadView : public AbstractButtonView {
 public:
  void Describe(Fields& field) override;

 protected:
  void OnButtonClicked() final { OnButtonLevelClicked(); }

  virtual void OnButtonLevelClicked();

  bool isLocked = false;

 private:
  SceneNameInfo NextSceneId;
};

/// Makes the button of its object load the active scene again, once.
class ButtonRestart final : public ButtonLoadView {
 public:
  void Describe(Fields& field) override;

 private:
  void OnButtonLevelClicked() override;

  bool restartWithLoadScene = false;
};

}  // namespace ZeltDev::LoadSceneManager
