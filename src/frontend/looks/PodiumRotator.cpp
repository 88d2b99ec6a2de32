/*
 * Turns an object by itself at a steady rate until a finger moving over the free middle of the
 * screen catches it. Each frame first settles whether it is caught, then locks or frees the
 * pointer, then either idles or follows the finger. A catch lasts until no touches are left, even
 * if the finger leaves the area.
 */
#include "frontend/looks/PodiumRotator.h"

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/ui/PointerRouter.h"

REGISTER_TYPE(PodiumRotator);

void PodiumRotator::Describe(Fields& field) {
  field("leftX", leftX);
  field("rightX", rightX);
  field("bottomY", bottomY);
  field("topY", topY);
  field("vector3", vector3);
  field.State("rotationX", rotationX);
  field.State("deltaX", deltaX);
  field.State("cursorCatched", cursorCatched);
}

float PodiumRotator::ClampAngle180(float angle) {
  // Corrects by a single turn: 190 becomes -170, but 900 would still be out of range at 540.
  if (angle > 180) return angle - 360;
  return angle < -180 ? angle + 360 : angle;
}

void PodiumRotator::CamLogic() {
  UpdateCatch();
  input::SetPointerLocked(cursorCatched);
  if (!cursorCatched) return GetTransform().Rotate(vector3 * Clock::RealFrameTime());

  deltaX = 2 * input::Axis(MOUSE_X);
  rotationX = ClampAngle180(rotationX + deltaX);
  GetTransform().SetLocalRotation(RotationAbout(kUp, rotationX));
}

void PodiumRotator::OnDisable() {
  // No frames run while disabled, so the pointer has to be released here.
  cursorCatched = false;
  input::SetPointerLocked(false);
}

void PodiumRotator::TakeYaw() {
  rotationX = ToEuler(GetTransform().LocalRotation()).y;
}

void PodiumRotator::UpdateCatch() {
  const std::vector<input::Touch>& touches = input::Touches();
  if (touches.empty()) cursorCatched = false;
  if (touches.empty() || cursorCatched) return;

  const input::Touch& touch = touches.front();
  // Decided when the touch begins and kept for its later frames, so a drag that starts on a widget
  // cannot catch the podium after sliding off it.
  if (touch.phase == input::Phase::Began) isTouchOnWidget = ui::HitTest(touch.position) != nullptr;
  cursorCatched = touch.phase == input::Phase::Moved && !isTouchOnWidget && IsPointerInCatchArea();
  // It has turned by itself meanwhile, and must not jump back.
  if (cursorCatched) TakeYaw();
}

bool PodiumRotator::IsPointerInCatchArea() const {
  const Vec2 at = input::PointerPosition() / Vec2(Window::Size());
  return leftX < at.x && at.x < rightX && bottomY < at.y && at.y < topY;
}
