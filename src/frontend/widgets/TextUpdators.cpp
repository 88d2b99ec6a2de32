/*
 * Copies text from a source into a shared updatable text when a toggle is on. The toggle's state
 * leads to UpdateIngoing, which a subclass may override to choose the source before UpdateText
 * copies it.
 */
#include "frontend/widgets/TextUpdators.h"

REGISTER_TYPE(IngoingUpdatableText);
REGISTER_TYPE(ToggleIngoingTextUpdator);
REGISTER_TYPE(ToggleSelectCheckToggleCollection);

void IngoingUpdatableText::Describe(Fields& field) {
  field("text", text);
  field("defaultIngoing", defaultIngoing);
}

void AbstractIngoingTextUpdator::Describe(Fields& field) {
  field("updatableText", updatableText);
  field("ingoingText", ingoingText);
}

void ToggleIngoingTextUpdator::OnCreate() {
  auto& toggle = GetComponent<ui::Toggle>();
  // Applies the present state by hand, since the listener hears only later changes.
  OnToggleValueChanged(toggle.IsOn());
  Listen(toggle.onValueChanged, [this](bool on) { OnToggleValueChanged(on); });
}

void ToggleIngoingTextUpdator::OnToggleValueChanged(bool on) {
  if (on) UpdateIngoing();
}

void ToggleSelectCheckToggleCollection::Describe(Fields& field) {
  ToggleIngoingTextUpdator::Describe(field);
  field("toggleTosCollection", toggleTosCollection);
}

void ToggleSelectCheckToggleCollection::UpdateIngoing() {
  for (const auto& [toggle, source] : toggleTosCollection) {
    // The loop runs on, so with several toggles on the last in the collection's order wins. With
    // none on, the previous source is kept and copied again.
    if (toggle->IsOn()) ingoingText = source;
  }
  UpdateText();
}
