#pragma once

#include "engine/ui/Text.h"

namespace ZeltDev::Localizator {

/// Replaces the bracketed keys in the text of its object, again whenever the language changes.
class LocalizeUIText final : public Component {
 public:
  void Describe(Fields& field) override;

  void MakeLocalized();
  void FormatText();

 private:
  void OnCreate() override;
  void OnEnable() override;

  bool upperText = false;
  bool firstToUpper = false;
  Ref<ui::Text> text;
  /// What the text held at first.
  std::string keyToLoc;
};

}  // namespace ZeltDev::Localizator
