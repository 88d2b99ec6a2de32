// String tables, and the markup and formats in their texts; and the texts of saved entries.

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "config/localization/StringTable.h"
#include "config/prefs/PlayerPrefsHelper.h"
#include "config/prefs/SavedValues.h"
#include "engine/core/Strings.h"
#include "engine/platform/CompositeFormat.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Typesetter.h"
#include "fuzz/Target.h"

namespace fuzz {
namespace {

// Repairing changes a text only where it is malformed, so an unchanged text was valid already.
bool IsUtf8(std::string_view bytes) {
  return Culture::RepairUtf8(bytes) == bytes;
}

class StringTable final : public Target {
 public:
  // The second seed holds an entity that refers to itself, which endless expansion would never
  // finish, and also CDATA, a numeric character reference and a line whose key and text are both
  // empty.
  std::vector<std::string> Seeds() const override {
    return {kGood, R"(<?xml version="1.0" encoding="UTF-8"?><!DOCTYPE a [<!ENTITY b "&b;">]><body>)"
                   R"(<Languages><Russian tag="RU"/><Arabic tag="AR"/></Languages><Text><!-- c -->)"
                   R"(<Line text="go"><RU><![CDATA[<b>Да</b>]]></RU><AR>&#1587;&lt;&b;</AR></Line>)"
                   R"(<Line text=""><RU/></Line></Text></body>)"};
  }

 private:
  using Table = ZeltDev::Localizator::StringTable;

  static constexpr const char* kGood = R"(<body><Languages><English tag="EN"/></Languages>)"
                                       R"(<Text><Line text="go"><EN>Go</EN></Line></Text></body>)";

  // The reader lambda captures nothing and reaches both texts because they are static. The name
  // "loc" gets the main table and any other name the extension, and each call overwrites both.
  static Table Load(const std::string& main, const std::string& extension) {
    static std::string files[2];
    files[0] = main;
    files[1] = extension;
    return ZeltDev::Localizator::LoadStringTable(
        [](std::string_view name) { return std::optional(files[name == "loc" ? 0 : 1]); });
  }

  // Reads the input first as the main table beside an empty extension, then as the extension of a
  // good table.
  void Check(const std::string& input) override {
    const Table alone = Load(input, "<body><Text/></body>");
    // Taking the count here also removes the errors of this load, so the check on the extended
    // table sees only those of the second load.
    Require(TakeCount(Log::Level::Error) == 0 || alone.empty(), "a broken table is left empty");
    for (const auto& [key, texts] : alone) {
      for (const auto& [language, text] : texts) {
        // Only a line with an empty key may keep an empty text, as there the key has nothing to
        // offer instead.
        Require(!text.empty() || key.empty(), "the key stands in for an empty text");
      }
    }

    Table extended = Load(kGood, input);
    Require(extended.empty() ? TakeCount(Log::Level::Error) > 0
                             : extended["go"][SystemLanguage::English] == "Go",
            "a further table replaces no text, or else its fault is logged");
  }
};

class Markup final : public Target {
 public:
  std::vector<std::string> Seeds() const override {
    return {"<b>Go <i>on</b></i> <color=#FF7A29>Ура</color> a < b &amp;",
            "<color=\"green\">سباق <b>التل</b></color>\n滑板 경주 e\u0301\t\U0001F6F9</color>"};
  }

 private:
  // Checks the parsed text and its spans first, then lays out and draws the same input.
  void Check(const std::string& input) override {
    const ui::MarkedText marked = ui::ReadText(input, true);
    const std::string_view text = marked.text;
    Require(IsUtf8(text), "the text is UTF-8");
    // When no pair of tags was found, the result must equal the text read with `false`, so a lone
    // "<b>" is not swallowed.
    Require(!marked.spans.empty() || text == ui::ReadText(input, false).text,
            "tags without a partner stay");
    for (const ui::MarkedText::Span& span : marked.spans) {
      // The bounds come first because the next check cuts the text with them, and substr throws
      // when the start lies past the end.
      Require(span.begin <= span.end && span.end <= text.size(), "a span lies in the text");
      // A span that ended after one byte of "Ура" would cut its two-byte first letter in half, and
      // the piece would no longer be UTF-8.
      Require(IsUtf8(text.substr(span.begin, span.end - span.begin)), "it splits no character");
    }

    const ui::Passage passage{.text = input, .size = 12, .minSize = 11, .box = {200, 60}};
    const Vec2 size = ui::Measure(passage).size;
    Require(std::isfinite(size.x) && std::isfinite(size.y), "the text has a size");
    // The result is dropped; drawing has only to finish without throwing or logging an exception.
    ui::Rasterize(passage, 1);
  }
};

class Format final : public Target {
 public:
  std::vector<std::string> Seeds() const override {
    return {"{0,-8}|{1:D3} {{x}} {2:F1}", "{1,12:N0} {2:#,##0.0#} {3} {4:00} {3:F99} {4:N}"};
  }

 private:
  void Check(const std::string& input) override {
    // The arguments count from zero, so {3} is a float near the top of its range, and {4} the one
    // 64-bit integer whose negation overflows.
    const std::vector<FormatArgument> arguments = {"текст", std::int64_t{7}, -0.125f, 3e38f,
                                                   INT64_MIN};
    // "{0}" becomes "{{0}}", which must format back to "{0}". This call stands outside the try
    // block, so a refusal of escaped text fails the input.
    const std::string escaped = ReplaceAll(ReplaceAll(input, "{", "{{"), "}", "}}");
    Require(CompositeFormat(escaped, arguments) == input, "doubled braces stand for themselves");
    try {
      const std::string filled = CompositeFormat(input, arguments);
      Require(!IsUtf8(input) || IsUtf8(filled), "no character is split");
    } catch (const std::invalid_argument&) {
      // Escaping changes only texts with braces, so equal strings mean that a format without any
      // was refused.
      Require(escaped != input, "only a format with braces is refused");
    }
  }
};

class ScrambledEntry final : public Target {
 public:
  // The device id is the key for scrambling, so it must be fixed before Seeds or Check scrambles
  // anything.
  ScrambledEntry() { Device::Current().id = "test-device"; }

  std::vector<std::string> Seeds() const override {
    return {"-2147483648", "1,25E+07", "Ура", Scrambled("42"), Scrambled("0.5")};
  }

 private:
  static constexpr const char* kKey = "entry";

  static std::string Scrambled(std::string_view text) {
    return GameDev::Store::PrefsHelper::B64X::Encrypt(text, Device::Current().id);
  }

  /// The input stands once for the entry as it is stored, and once for what that unscrambles to.
  void Check(const std::string& input) override {
    // Written past the helper, so the reads that follow meet the raw input where a scrambled value
    // belongs. The entry's name must be scrambled by hand for them to find it.
    Settings::SetString(Scrambled(kKey), input);
    CheckReads();
    PlayerPrefsHelper::SetString(kKey, input);
    Require(Saved::Text(kKey) == Culture::RepairUtf8(input), "a text comes back");
    CheckReads();
  }

  void CheckReads() {
    const std::string text = Saved::Text(kKey, "none");
    // An unreadable entry must log an exception and give "none"; without one, whatever text came
    // back must be valid.
    Require(TakeCount(Log::Level::Exception) == 0 ? IsUtf8(text) : text == "none",
            "a text is UTF-8 or the default");
    CheckNumber(Saved::Int(kKey, 7), Culture::ParseInt(text));
    CheckNumber(Saved::Float(kKey, 7), Culture::ParseFloat(text));
    const int index = Saved::Index(kKey, 4);
    Require(index >= 0 && index < 4, "an index names a choice");
    // Exceptions from Index are let pass; left in place, they would count against the next
    // CheckReads or fail Try.
    TakeCount(Log::Level::Exception);
  }

  // `stored` is empty when the text does not parse. "42" must read as 42 with nothing logged,
  // while "Ура" must give 7 and exactly one exception.
  template <class Number>
  void CheckNumber(Number read, std::optional<Number> stored) {
    Require(std::isfinite(read) && read == stored.value_or(7),
            "a number is its text or the default");
    Require(TakeCount(Log::Level::Exception) == (stored ? 0 : 1), "only the default is logged");
  }
};

}  // namespace

std::unique_ptr<Target> MakeStringTable() {
  return std::make_unique<StringTable>();
}

std::unique_ptr<Target> MakeMarkup() {
  return std::make_unique<Markup>();
}

std::unique_ptr<Target> MakeFormat() {
  return std::make_unique<Format>();
}

std::unique_ptr<Target> MakeScrambledEntry() {
  return std::make_unique<ScrambledEntry>();
}

}  // namespace fuzz
