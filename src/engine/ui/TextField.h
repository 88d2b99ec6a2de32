#pragma once

#include <string>

#include "engine/scene/BoundEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace ui {

/// One line of text that is typed and erased at its end. It takes the keyboard when enabled.
class TextField final : public Selectable {
 public:
  TextField() { pressedScale = 1; }

  void Describe(Fields& field) override;

  const std::string& GetText() const { return text; }
  /// Raises the event when that is a change.
  void SetText(std::string value);

  /// 0 for none.
  int characterLimit = 0;
  Ref<Text> label;
  BoundEvent<std::string> onValueChanged;

 private:
  void OnEnable() override { TakeFocus(); }
  void OnFrame() override;

  std::string Edited(const std::string& typed) const;

  std::string text;
};

}  // namespace ui
