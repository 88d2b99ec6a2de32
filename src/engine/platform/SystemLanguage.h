#pragma once

#include <string_view>

/// The languages that the game tells apart. A device reports Chinese as one of its two scripts.
enum class SystemLanguage {
  English,
  Russian,
  German,
  Spanish,
  French,
  Chinese,
  Japanese,
  Korean,
  Italian,
  Portuguese,
  Arabic,
  Vietnamese,
  Turkish,
  Czech,
  ChineseSimplified,
  ChineseTraditional,
  Unknown,
};

/// The BCP 47 tag, such as "ja" or "zh-Hant"; "und" for Unknown.
std::string_view LanguageTag(SystemLanguage language);

/// The language of the Culture's locale.
SystemLanguage LanguageOfCulture();
