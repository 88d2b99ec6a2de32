#pragma once

#include <optional>
#include <vector>

#include "engine/scene/BoundEvent.h"
#include "engine/ui/Tween.h"

namespace ui {

/// What a step of a TweenAnimation sets; in a file, one number or [x, y].
struct TweenValue {
  Vec3 numbers{0};

  friend void ReadValue(const Node& node, TweenValue& value, SceneObject*) {
    value.numbers = {node.IsScalar() ? Vec2(Fields::Read<float>(node)) : Fields::Read<Vec2>(node),
                     1};
  }
  friend void ShowValue(const TweenValue& value, Node& node) {
    ::ShowValue(Vec2(value.numbers), node);
  }
};

/// Tweens on one time line, as a scene file lists them.
class TweenAnimation final : public Component {
 public:
  enum class Loop { None, Restart, PingPong };

  void Describe(Fields& field) override;

  bool IsPlaying() const { return playing; }

  /// Starts from the beginning unless it is playing.
  void Play();
  void Restart();
  /// Jumps to the end of a running animation and completes it.
  void Complete();

  BoundEvent<> onComplete;

 private:
  struct Step {
    void Describe(Fields& field);

    Property property = Property::Alpha;
    /// The animation's own object when none is given.
    Ref<SceneObject> target;
    /// When none is given, where the previous step left it, or else its value at the first play.
    std::optional<TweenValue> from;
    TweenValue to;
    /// In seconds.
    float at = 0;
    float duration = 0.3f;
    Ease ease = Ease::OutQuad;
    /// Whether no earlier step changes the same property, so that this one holds it until `at`.
    bool leads = true;
  };

  void OnEnable() override;
  void OnFrame() override;

  void Prepare();
  float Length() const;
  void Show(float moment) const;

  std::vector<Step> steps;
  bool playOnEnable = true;
  bool realTime = true;
  Loop loop = Loop::None;

  bool prepared = false;
  bool playing = false;
  float time = 0;
};

}  // namespace ui
