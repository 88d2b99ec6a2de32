#include "engine/animation/Animator.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/BoundEvent.h"

namespace animation {
namespace {

SceneObject* FindBelow(const SceneObject& parent, const std::string& name) {
  if (SceneObject* child = parent.FindChild(name)) return child;
  for (const SceneObject* child : parent.Children()) {
    if (SceneObject* found = FindBelow(*child, name)) return found;
  }
  return nullptr;
}

BonePose PoseOf(const Transform& bone) {
  return {bone.LocalPosition(), bone.LocalRotation(), bone.LocalScale()};
}

/// Bound only now, because an object that never plays the state needs no receiver for its events.
void Call(const Mention& operation, SceneObject& object) {
  Node list{.kind = Node::Kind::List};
  list.Add({}, Node::Kind::Map).Set(operation.source);
  Bindings bindings;
  bindings.Read(list, &object, false);
  bindings.Call({});
}

}  // namespace

REGISTER_TYPE(Animator);

void Animator::Describe(Fields& field) {
  field("set", set);
  field("state", stateName);
  field("floats", floats);
  field("unscaledTime", unscaledTime);
  field.State("stateTime", stateTime);
  field.Operation<std::string>("Play", [this](const std::string& name) { Play(name); });
}

void Animator::OnCreate() {
  if (!set) return;
  FindBones();
  smoothedFloats = floats;
  Play(stateName.empty() ? set->states.at(0).name : stateName);
}

void Animator::OnEnable() {
  Rostered::OnEnable();
  if (hasStarted) Repose();
}

/// The first pose waits until here, so that the bones' own components are created in the rest pose.
void Animator::OnStart() {
  hasStarted = true;
  Repose();
}

void Animator::Repose() {
  if (!state) return;
  fadeLeft = 0;
  ComputePose();
  ApplyPose();
}

void Animator::FindBones() {
  for (const render::Model::Node& node : set->model->nodes) {
    SceneObject* bone = FindBelow(Object(), node.name);
    bones.emplace_back(bone);
    restPose.push_back(bone ? PoseOf(bone->transform) : BonePose{});
  }
  pose = restPose;
}

void Animator::Play(const std::string& name) {
  const State* found = set->FindState(name);
  if (!found) throw std::runtime_error(Object().Path() + " has no animation state '" + name + "'");
  state = found;
  stateName = state->name;
  stateTime = 0;
  fadeLeft = state->fade;
  fadingPose = pose;
}

void Animator::SetTrigger(const std::string& trigger) {
  const auto found = set->triggers.find(trigger);
  if (found == set->triggers.end()) {
    throw std::runtime_error(Object().Path() + " has no animation trigger '" + trigger + "'");
  }
  Play(found->second.Text());
}

void Animator::Advance() {
  const float seconds = unscaledTime ? Clock::RealFrameTime() : Clock::FrameTime();
  if (!state || seconds <= 0) return;
  SmoothFloats(seconds);
  AdvanceState(seconds);
  if (!IsActiveAndEnabled()) return;  // An event has switched it off.
  ComputePose();
  ApplyPose();
}

void Animator::SmoothFloats(float seconds) {
  for (const auto& [name, value] : floats) {
    const auto lag = set->smoothing.find(name);
    const bool isSmoothed = lag != set->smoothing.end() && lag->second > 0;
    const float share = isSmoothed ? 1 - std::exp(-seconds / lag->second) : 1;
    smoothedFloats[name] = Lerp(smoothedFloats[name], value, share);
  }
}

void Animator::AdvanceState(float seconds) {
  const State& played = *state;
  const float from = stateTime;
  const float to = stateTime += seconds * played.speed;
  fadeLeft -= seconds;
  if (played.next && to >= played.duration) {
    Play(played.next.Text());
    RaiseEvents(played, from, std::numeric_limits<float>::infinity());
  } else {
    RaiseEvents(played, from, to);
  }
}

void Animator::RaiseEvents(const State& played, float from, float to) {
  const bool loops = !played.next && played.duration > 0;
  for (const State::Cue& event : played.events) {
    const float passes = loops ? std::ceil((from - event.time) / played.duration) : 0;
    const float due = event.time + std::max(passes, 0.f) * played.duration;
    if (due >= from && due < to) Log::Guard([&] { Call(event.call, Object()); });
  }
}

void Animator::ComputePose() {
  const Blend& blend = state->blend;
  const Vec2 at{smoothedFloats[blend.x], smoothedFloats[blend.y]};
  float totalWeight = 0;
  pose = restPose;
  for (const Blend::Point& point : blend.clips) {
    const float weight = blend.Weight(point, at);
    if (!point.clip || weight <= 0) continue;
    const bool loops = !state->next && point.clip->duration > 0;
    clipPose = restPose;
    Sample(*point.clip, loops ? std::fmod(stateTime, point.clip->duration) : stateTime, clipPose);
    totalWeight += weight;
    Mix(pose, clipPose, weight / totalWeight);
  }
  if (fadeLeft > 0) Mix(pose, fadingPose, glm::smoothstep(0.f, state->fade, fadeLeft));
}

void Animator::ApplyPose() {
  for (std::size_t i = 0; i < bones.size(); ++i) {
    SceneObject* bone = bones[i].Get();
    if (!bone) continue;
    bone->transform.SetLocalPosition(pose[i].position);
    bone->transform.SetLocalRotation(pose[i].rotation);
    bone->transform.SetLocalScale(pose[i].scale);
  }
}

void AnimationSystem::Animate() {
  // An event may switch animators on and off.
  const std::vector<Ref<Animator>> animators(Animator::Running().begin(),
                                             Animator::Running().end());
  for (const Ref<Animator>& animator : animators) {
    if (animator && animator->IsActiveAndEnabled()) Log::Guard([&] { animator->Advance(); });
  }
}

}  // namespace animation
