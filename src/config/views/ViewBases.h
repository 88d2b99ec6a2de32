#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace GameDev {

/// Marks a field for an editor's checks; the game never reads it.
struct ValidateAttribute {};

}  // namespace GameDev

namespace GameDev::Extensions {

/// Acts on the clicks of the button on its object.
class AbstractButtonView : public Component {
 protected:
  void OnCreate() override {
    button = &GetComponent<ui::Button>();
    Listen(button->onClick, [this] { OnButtonClicked(); });
  }

  virtual void OnButtonClicked() = 0;

  Ref<ui::Button> button;
};

/// Writes into the text on its object.
class AbstractTextView : public Component {
 protected:
  void OnCreate() override { TextView = &GetComponent<ui::Text>(); }

  Ref<ui::Text> TextView;
};

}  // namespace GameDev::Extensions

using GameDev::Extensions::AbstractButtonView;
using GameDev::Extensions::AbstractTextView;
