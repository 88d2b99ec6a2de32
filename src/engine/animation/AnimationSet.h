#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/Model.h"
#include "engine/scene/Asset.h"

namespace animation {

/// A name that remembers where it was written, so that it can be checked later.
struct Mention {
  const std::string& Text() const { return source.text; }
  explicit operator bool() const { return !source.IsNull(); }

  Node source;
};
void ReadValue(const Node& node, Mention& mention, SceneObject* holder);
void ShowValue(const Mention& mention, Node& node);

/// Clips laid out on a line or a plane, and mixed by where two of the animator's floats point.
struct Blend {
  struct Point {
    void Describe(Fields& field);

    Mention name;
    Vec2 at{0};
    const render::Model::Clip* clip = nullptr;
  };

  void Describe(Fields& field);

  /// 1 at the point itself, falling to 0 towards every other. Weights need not add up to 1.
  float Weight(const Point& point, const Vec2& at) const;

  std::string x;
  std::string y;
  std::vector<Point> clips;
};

struct State {
  /// Calls an operation of a component on the animator's object.
  struct Cue {
    void Describe(Fields& field);

    /// Seconds into the clip.
    float time = 0;
    Mention call;
  };

  void Describe(Fields& field);

  std::string name;
  /// Short for a blend of just this clip.
  Mention clip;
  Blend blend;
  /// The state to go to after one pass; without it, this one loops.
  Mention next;
  /// Seconds over which it takes over from what was shown before.
  float fade = 0.15f;
  float speed = 1;
  std::vector<Cue> events;
  /// Seconds, of the longest clip.
  float duration = 0;
};

/// The states that an Animator can be in.
class AnimationSet final : public DataAsset {
 public:
  void Describe(Fields& field) override;

  const State* FindState(std::string_view stateName) const;

  /// Holds the clips.
  Asset<render::Model> model;
  /// The first is the initial one.
  std::vector<State> states;
  /// The state that each trigger starts.
  std::map<std::string, Mention> triggers;
  /// Seconds that a float takes to get most of the way to a new value.
  std::map<std::string, float> smoothing;

 private:
  void OnLoad() override;
  void Resolve(State& state) const;
  void RequireState(const Mention& mention) const;
};

}  // namespace animation
