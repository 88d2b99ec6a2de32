/*
 * Builds display text from small data assets that can contain one another. Reading the outermost
 * source calls Text() down through its inputs, and CompositeFormat joins the results on the way
 * back up. Since nothing is cached, a source must not lead back to itself, or the calls would
 * recurse without end.
 */
#include "config/texts/IngoingText.h"

#include "config/localization/Localizator.h"
#include "engine/platform/CompositeFormat.h"
#include "engine/ui/Text.h"

namespace ZeltDev::Extensions::IngoingText {

std::string FormatWith(std::string_view format,
                       const std::vector<Asset<AbstractIngoingText>>& inputs) {
  std::vector<FormatArgument> arguments;
  arguments.reserve(inputs.size());
  // An input's place in the list is its item number, so reordering the list changes the result;
  // "{0}/{1}" with inputs "3" and "5" gives "3/5".
  for (const auto& input : inputs) arguments.emplace_back(input->Text());
  return CompositeFormat(format, arguments);
}

/// A constant text.
class IngoingText final : public AbstractIngoingText {
 public:
  void Describe(Fields& field) override { field("text", text); }
  std::string Text() const override { return text; }

 private:
  std::string text;
};
REGISTER_TYPE(IngoingText);

/// A key's text in the current language.
class IngoingLocalize final : public AbstractIngoingText {
 public:
  void Describe(Fields& field) override { field("key", key); }
  // Looked up on each read, so a change of language shows the next time the text is read.
  std::string Text() const override { return ::Localizator::GetString(key); }

 private:
  std::string key;
};
REGISTER_TYPE(IngoingLocalize);

/// Another source's text in a colour.
class IngoingColor final : public AbstractIngoingText {
 public:
  void Describe(Fields& field) override {
    field("abstractIngoingText", abstractIngoingText);
    field("color", color);
  }
  std::string Text() const override {
    // The inner text goes in whole, so colour tags of its own end up nested inside this one.
    return CompositeFormat(COLOR_TAG, {color.HexRgb(), abstractIngoingText->Text()});
  }

 private:
  static constexpr const char* COLOR_TAG = "<color=#{0}>{1}</color>";

  Asset<AbstractIngoingText> abstractIngoingText;
  Color color;
};
REGISTER_TYPE(IngoingColor);

/// A format from one source, filled from others.
class IngoingFormatedText final : public AbstractIngoingText {
 public:
  void Describe(Fields& field) override {
    field("formatedText", formatedText);
    field("inputTexts", inputTexts);
  }
  // The format can itself be a localized source, so a translation may reorder the items without
  // touching inputTexts.
  std::string Text() const override { return FormatWith(formatedText->Text(), inputTexts); }

 private:
  Asset<AbstractIngoingText> formatedText;
  std::vector<Asset<AbstractIngoingText>> inputTexts;
};
REGISTER_TYPE(IngoingFormatedText);

/// Shows a source in the text of its object, as it is when the object is enabled.
class ComponentIngoingText final : public Component {
 public:
  void Describe(Fields& field) override { field("ingoingText", ingoingText); }

 private:
  void OnEnable() override { GetComponent<ui::Text>().SetText(ingoingText->Text()); }

  Asset<AbstractIngoingText> ingoingText;
};
REGISTER_TYPE(ComponentIngoingText);

}  // namespace ZeltDev::Extensions::IngoingText
