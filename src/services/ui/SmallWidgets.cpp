/*
 * Four small components that do not depend on one another: one shows a random object, one
 * recolours a graphic, one aligns a layout and one turns its object. Each does its work from its
 * own lifecycle methods or from operations it describes.
 */
#include "services/ui/SmallWidgets.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/ObjectLists.h"

REGISTER_TYPE(RandomEnabler);
REGISTER_TYPE(Recoloring);
REGISTER_TYPE(ChangeAlignmentOnObjectState);
REGISTER_TYPE(Rotator);

void RandomEnabler::Describe(Fields& field) {
  field("gameObjects", gameObjects);
  field("activeOnEnable", activeOnEnable);
  field("activeOnAwake", activeOnAwake);
  field.State("currentRand", currentRand);
  field.Operation("Randomize", [this] { Randomize(); });
}

void RandomEnabler::OnCreate() {
  // Randomize needs at least one object to index, so an empty list ends the component here.
  if (gameObjects.empty()) {
    Log::Error("Обнаружен пустой лист");
    return Destroy();
  }
  // Randomize hides only the object shown before, so all others must be hidden first.
  SetAllActive(gameObjects, false);
  if (activeOnAwake) Randomize();
}

void RandomEnabler::OnEnable() {
  if (activeOnEnable) Randomize();
}

void RandomEnabler::Randomize() {
  const int previousRand = std::exchange(currentRand, Random::Index(gameObjects));
  // Hiding comes before showing: when the same index is drawn twice, the object ends up active.
  gameObjects.at(previousRand)->SetActive(false);
  gameObjects.at(currentRand)->SetActive(true);
}

void Recoloring::Describe(Fields& field) {
  field.Operation<std::string>("Recolor", [this](const std::string& code) { Recolor(code); });
}

void Recoloring::OnCreate() {
  graphics = FindComponent<ui::Graphic>();
}

void Recoloring::Recolor(Color color) {
  if (graphics) graphics->SetColor(color);
}

void Recoloring::Recolor(const std::string& htmlCode) {
  if (const auto color = Color::FromHtml(htmlCode)) Recolor(*color);
}

void ChangeAlignmentOnObjectState::Describe(Fields& field) {
  field("goToCheck", goToCheck);
  field("anchorOnActive", anchorOnActive);
  field("anchorOnInactive", anchorOnInactive);
}

void ChangeAlignmentOnObjectState::OnCreate() {
  group = FindComponent<ui::LinearLayout>();
}

void ChangeAlignmentOnObjectState::OnEnable() {
  Start(CheckAnchors());
}

Routine ChangeAlignmentOnObjectState::CheckAnchors() {
  // Waiting lets changes made to the other object during the frame of enabling count in the check.
  co_await Wait::NextFrame();
  group->childAlignment = goToCheck->IsActive() ? anchorOnActive : anchorOnInactive;
}

void Rotator::Describe(Fields& field) {
  field("rotate", rotate);
}

void Rotator::OnFrame() {
  // The angle is not scaled by time: 1 degree makes 60 degrees a second at 60 frames and 30 at 30.
  GetTransform().Rotate(rotate);
}
