#pragma once

#include <string>

#include "config/texts/IngoingText.h"
#include "engine/scene/Component.h"
#include "engine/ui/Toggle.h"
#include "services/collections/SerializableDictionary.h"

/// A text source that keeps the last text copied into it for the rest of the run.
class IngoingUpdatableText final : public AbstractIngoingText {
 public:
  void Describe(Fields& field) override;

  std::string Text() const override { return text.empty() ? defaultIngoing->Text() : text; }
  void ChangeText(const AbstractIngoingText& ingoingText) { text = ingoingText.Text(); }

 private:
  std::string text;
  Asset<AbstractIngoingText> defaultIngoing;
};

/// Copies a source's text into an updatable text.
class AbstractIngoingTextUpdator : public Component {
 public:
  void Describe(Fields& field) override;

 protected:
  void UpdateText() { updatableText->ChangeText(*ingoingText); }

  Asset<IngoingUpdatableText> updatableText;
  Asset<AbstractIngoingText> ingoingText;
};

/// Copies whenever the toggle of its object is on.
class ToggleIngoingTextUpdator : public AbstractIngoingTextUpdator {
 protected:
  virtual void UpdateIngoing() { UpdateText(); }

 private:
  void OnCreate() override;
  void OnToggleValueChanged(bool on);
};

/// The same, with the source that belongs to whichever of some other toggles is on.
class ToggleSelectCheckToggleCollection final : public ToggleIngoingTextUpdator {
 public:
  void Describe(Fields& field) override;

 private:
  void UpdateIngoing() override;

  SerializableDictionary<Ref<ui::Toggle>, Asset<AbstractIngoingText>> toggleTosCollection;
};
