#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ui {
class Text;
}

/// A racer's place, how far along the road it is, and the characters that may ride for it.
class ProvNumbers final : public Component {
 public:
  void Describe(Fields& field) override;

  void SetTextNumber(int value);
  void ShowText(bool show);

  /// The last waypoint passed.
  int GetNumberCheckpoint() const;
  /// The square of the metres beyond that waypoint.
  float GetLastDistance() const;

  /// The place, from 1.
  int position = 0;
  std::vector<Ref<SceneObject>> characters;

 private:
  Ref<ui::Text> textNumber;
};
