/*
 * Maps languages to BCP 47 tags and back through one table whose positions are the enum's values.
 */
#include "engine/platform/SystemLanguage.h"

#include <algorithm>
#include <array>

#include "engine/platform/Culture.h"

namespace {

/// In the order of SystemLanguage.
constexpr auto kTags =
    std::to_array<std::string_view>({"en", "ru", "de", "es", "fr", "zh", "ja", "ko", "it", "pt",
                                     "ar", "vi", "tr", "cs", "zh-Hans", "zh-Hant", "und"});
// Catches a language added without a tag, but not two tags in the wrong order.
static_assert(kTags.size() == static_cast<size_t>(SystemLanguage::Unknown) + 1);

}  // namespace

std::string_view LanguageTag(SystemLanguage language) {
  return kTags.at(static_cast<size_t>(language));
}

SystemLanguage LanguageOfCulture() {
  const std::string code = Culture::LanguageCode();
  // Chinese is looked up with its script: "zh" with "Hant" becomes "zh-Hant", at position 15,
  // which is ChineseTraditional.
  const auto found =
      std::ranges::find(kTags, code == "zh" ? code + "-" + Culture::ScriptCode() : code);
  return found == kTags.end() ? SystemLanguage::Unknown
                              : static_cast<SystemLanguage>(found - kTags.begin());
}
