#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/AnimationSet.h"
#include "engine/animation/Pose.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Rostered.h"

namespace animation {

/// Plays the states of an AnimationSet on the objects below it that are named like the set's nodes.
/// While it is disabled the bones are free; enabling it puts all of them back.
class Animator final : public Rostered<Animator> {
 public:
  void Describe(Fields& field) override;

  /// Fades into the state, from its start. Fails when the set has none of that name.
  void Play(const std::string& stateName);
  /// Plays the state that the set gives for this trigger; fails when it gives none.
  void SetTrigger(const std::string& trigger);
  const std::string& StateName() const { return stateName; }

  void SetFloat(const std::string& name, float value) { floats[name] = value; }

  /// Lets a frame's time pass and poses the bones.
  void Advance();

  /// Goes on while game time stands still.
  bool unscaledTime = false;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void Repose();
  void FindBones();
  void SmoothFloats(float seconds);
  void AdvanceState(float seconds);
  void RaiseEvents(const State& played, float from, float to);
  void ComputePose();
  void ApplyPose();

  Asset<AnimationSet> set;
  /// In a file, the state to begin in, in place of the set's first.
  std::string stateName;
  std::map<std::string, float> floats;

  const State* state = nullptr;
  bool hasStarted = false;
  /// Seconds of clip time since the state began.
  float stateTime = 0;
  /// Seconds for which `fadingPose` still shows.
  float fadeLeft = 0;
  std::map<std::string, float> smoothedFloats;

  /// By node of the set's model; empty where this object has no such bone.
  std::vector<Ref<SceneObject>> bones;
  Pose restPose;
  Pose pose;
  Pose fadingPose;
  Pose clipPose;
};

class AnimationSystem final : public System {
 public:
  void Animate() override;
};

}  // namespace animation
