/*
 * Runs tweens from one shared list. Begin notes the property's present value and appends an entry;
 * AdvanceTweens then steps the entries, mixing from start to target by the eased share of time.
 * Tweens of the same property do not replace each other: while two run, both write it, and the one
 * begun later writes last.
 */
#include "engine/ui/Tween.h"

#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace ui {
namespace {

struct RunningTween {
  Ref<Component> owner;
  Ref<SceneObject> target;
  Property property = Property::Alpha;
  Vec3 from{0};
  Vec3 to{0};
  Tween tween;
  float elapsed = 0;
};

std::vector<RunningTween> running;

void Begin(Component& owner, SceneObject& target, Property property, Vec3 to, Tween tween) {
  running.push_back({&owner, &target, property, ValueOf(target, property), to, std::move(tween)});
}

/// Answers whether it goes on.
bool Step(RunningTween& each) {
  if (!each.owner || !each.target) return false;
  each.elapsed += each.tween.realTime ? Clock::RealFrameTime() : Clock::FrameTime();
  const bool goesOn = each.elapsed < each.tween.seconds;
  // The last step uses 1 itself, so the target is met even when a frame overshoots: 0.25 s into a
  // tween of 0.2 s still gives 1. A tween of 0 seconds ends in its first step without dividing.
  const float share = goesOn ? Eased(each.tween.ease, each.elapsed / each.tween.seconds) : 1;
  SetValue(*each.target, each.property, glm::mix(each.from, each.to, share));
  // Comes after the final value is set, so the callback finds it in place and may change it.
  if (!goesOn && each.tween.onComplete) each.tween.onComplete();
  return goesOn;
}

}  // namespace

// A lone number fills all three places, so it is mixed like a vector and SetValue reads it back
// from x.
Vec3 ValueOf(const SceneObject& object, Property property) {
  if (property == Property::Scale) return object.transform.LocalScale();
  if (property == Property::Position) return {object.GetComponent<Rect>().Position(), 0};
  if (property == Property::Rotation) return Vec3(ToEuler(object.transform.LocalRotation()).z);
  const auto* group = object.FindComponent<CanvasGroup>();
  return Vec3(group ? group->Alpha() : object.GetComponent<Graphic>().Alpha());
}

void SetValue(SceneObject& object, Property property, Vec3 value) {
  switch (property) {
    case Property::Scale:
      return object.transform.SetLocalScale(value);
    case Property::Position:
      return object.GetComponent<Rect>().SetPosition(value);
    case Property::Rotation:
      return object.transform.SetLocalRotation(RotationAbout(kForward, value.x));
    case Property::Alpha:
      if (auto* group = object.FindComponent<CanvasGroup>()) return group->SetAlpha(value.x);
      return object.GetComponent<Graphic>().SetAlpha(Clamp01(value.x));
  }
}

void TweenAlpha(Component& owner, SceneObject& target, float to, Tween tween) {
  Begin(owner, target, Property::Alpha, Vec3(to), std::move(tween));
}

void TweenScale(Component& owner, SceneObject& target, Vec3 to, Tween tween) {
  Begin(owner, target, Property::Scale, to, std::move(tween));
}

void TweenPosition(Component& owner, SceneObject& target, Vec2 to, Tween tween) {
  Begin(owner, target, Property::Position, {to, 0}, std::move(tween));
}

void AdvanceTweens() {
  // Callbacks begin new tweens, which come after those that go on.
  std::vector<RunningTween> due = std::exchange(running, {});
  std::vector<RunningTween> goingOn;
  for (RunningTween& each : due) {
    // A tween is kept only once its step has returned true, so one that throws is not stepped
    // again.
    Log::Guard([&] {
      if (Step(each)) goingOn.push_back(std::move(each));
    });
  }
  running.insert(running.begin(), std::make_move_iterator(goingOn.begin()),
                 std::make_move_iterator(goingOn.end()));
}

}  // namespace ui
