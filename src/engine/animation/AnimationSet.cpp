#include "engine/animation/AnimationSet.h"

#include <algorithm>

namespace animation {

REGISTER_TYPE(AnimationSet);

void ReadValue(const Node& node, Mention& mention, SceneObject*) {
  if (!node.IsNull() && !node.IsScalar()) node.Fail("expected a name");
  mention.source = node;
}

void ShowValue(const Mention& mention, Node& node) {
  if (mention) ::ShowValue(mention.Text(), node);
}

void Blend::Point::Describe(Fields& field) {
  field("clip", name);
  field("at", at);
}

void Blend::Describe(Fields& field) {
  field("x", x);
  field("y", y);
  field("clips", clips);
}

float Blend::Weight(const Point& point, const Vec2& at) const {
  float weight = 1;
  for (const Point& other : clips) {
    const Vec2 way = other.at - point.at;
    if (way == Vec2{0}) continue;
    weight = std::min(weight, 1 - glm::dot(at - point.at, way) / glm::dot(way, way));
  }
  return std::max(weight, 0.f);
}

void State::Cue::Describe(Fields& field) {
  field("time", time);
  field("call", call);
}

void State::Describe(Fields& field) {
  field("name", name);
  field("clip", clip);
  field("blend", blend);
  field("next", next);
  field("fade", fade);
  field("speed", speed);
  field("events", events);
}

void AnimationSet::Describe(Fields& field) {
  field("model", model);
  field("states", states);
  field("triggers", triggers);
  field("smoothing", smoothing);
}

const State* AnimationSet::FindState(std::string_view stateName) const {
  const auto found = std::ranges::find(states, stateName, &State::name);
  return found == states.end() ? nullptr : &*found;
}

void AnimationSet::OnLoad() {
  for (State& state : states) Resolve(state);
  for (const auto& [trigger, state] : triggers) RequireState(state);
}

void AnimationSet::Resolve(State& state) const {
  if (state.clip) state.blend.clips = {{.name = state.clip}};
  for (Blend::Point& point : state.blend.clips) {
    const auto clip =
        std::ranges::find(model->clips, point.name.Text(), &render::Model::Clip::name);
    if (clip == model->clips.end()) point.name.source.Fail("the model has no such clip");
    point.clip = &*clip;
    state.duration = std::max(state.duration, clip->duration);
  }
  if (state.next) RequireState(state.next);
}

void AnimationSet::RequireState(const Mention& mention) const {
  if (!FindState(mention.Text())) mention.source.Fail("there is no such state");
}

}  // namespace animation
