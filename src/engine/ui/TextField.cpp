/*
 * While the field has the focus, a frame's typed bytes are applied to a copy of the text and
 * handed to SetText in one go, so listeners hear of one change however many keys arrived.
 */
#include "engine/ui/TextField.h"

#include <algorithm>

namespace ui {

REGISTER_TYPE(TextField);

namespace {

// In UTF-8 the bytes 10xxxxxx continue a character: é is C3 A9, and only C3 starts it.
bool StartsCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

void EraseLastCharacter(std::string& text) {
  while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

void TextField::Describe(Fields& field) {
  Selectable::Describe(field);
  field("label", label);
  field("text", text);
  field("characterLimit", characterLimit);
  field("onValueChanged", onValueChanged);
}

void TextField::SetText(std::string value) {
  if (text == value) return;
  text = std::move(value);
  onValueChanged.Raise(text);
}

void TextField::OnFrame() {
  const bool hasKeyboard = Focused() == this;
  if (hasKeyboard && !input::TypedText().empty()) SetText(Edited(input::TypedText()));
  if (!label) return;
  label->markup = false;
  label->SetText(hasKeyboard ? text + "|" : text);
}

std::string TextField::Edited(const std::string& typed) const {
  std::string result = text;
  for (const char byte : typed) {
    if (byte == '\b') {
      EraseLastCharacter(result);
    } else {
      result += byte;
    }
  }
  // Counts characters, not bytes, and cuts at the end, so what is typed beyond the limit is
  // dropped.
  while (characterLimit > 0 && std::ranges::count_if(result, StartsCharacter) > characterLimit) {
    EraseLastCharacter(result);
  }
  return result;
}

}  // namespace ui
