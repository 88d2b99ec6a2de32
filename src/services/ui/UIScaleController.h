#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ZeltDev::UIUtilities {

/// One reason for which a screen counts as needing a larger UI.
class AbstractUIScaledCondition : public DataAsset {
 public:
  virtual bool CheckConditionScale() = 0;
};

class HighDPICondition final : public AbstractUIScaledCondition {
 public:
  void Describe(Fields& field) override;
  bool CheckConditionScale() override;

 private:
  bool DPICheck = false;
  float DPIDefault = 160;
  float DPILast = 0;
};

class HighResolutionCondition final : public AbstractUIScaledCondition {
 public:
  void Describe(Fields& field) override;
  bool CheckConditionScale() override;

 private:
  bool resolutionCheck = false;
  /// The largest display, in pixels, that does not count.
  Vec2 resolutionStandart{1920, 1080};
};

/// Keeps IsScale up to date for the rest of the run.
class UIScaleController final : public Component {
 public:
  /// Whether any of the conditions held in the last frame.
  static bool IsScale() { return isScale; }

  void Describe(Fields& field) override;

 private:
  void OnStart() override;
  void OnFrame() override;

  static inline bool isScale = false;
  std::vector<Asset<AbstractUIScaledCondition>> uIScaledConditions;
};

}  // namespace ZeltDev::UIUtilities
