/*
 * Keeps the game's texts and the language they are shown in, and sets both up at the first lookup.
 * Init settles the language, loads the string table and only then announces itself, so GetString
 * and Localize need no earlier call. GetString finds the line of a key and tries several languages
 * on it; Localize applies it to the bracketed keys of a longer text. The state is static and
 * shared by all callers: defaultLanguage is the game's language, and debugLanguage stands in for
 * it in the editor while debugging is on.
 */
#include "config/localization/Localizator.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/scene/AssetFiles.h"
#include "engine/ui/Typesetter.h"

namespace ZeltDev::Localizator {
namespace {

using enum SystemLanguage;

// Each token needs a row in LanguageKeyCompare, or ChooseLanguage logs it and leaves it out. The
// order counts too: without English, ChooseSubstitute takes the first language of the list.
const std::vector<std::string> kSupportedTokens = {"EN", "RU", "DE", "ES", "FR", "ZH", "JP",
                                                   "KR", "IT", "PT", "AR", "VI", "TR", "CZ"};

auto FindLanguage(const Localizator::Tokens& tokens, SystemLanguage language) {
  return std::ranges::find(tokens, language, &Localizator::Tokens::value_type::second);
}

bool HasLanguage(const Localizator::Tokens& tokens, SystemLanguage language) {
  return FindLanguage(tokens, language) != tokens.end();
}

// Folded, because the token lists hold plain Chinese: a device set to ChineseSimplified would
// otherwise match nothing.
SystemLanguage DeviceLanguage() {
  return Localizator::SafeConvertLanguage(Device::Current().language);
}

// Throws on an unknown name, which SetLanguages catches. Trimming allows blanks around the
// separator, as in "English; German".
SystemLanguage RequireLanguage(std::string_view name) {
  const std::optional<SystemLanguage> language = ParseEnum<SystemLanguage>(Trim(name));
  if (!language) throw std::runtime_error(fmt::format("'{}' is no language", name));
  return *language;
}

void EnsureInited() {
  if (!Localizator::IsInited()) Localizator::Init();
}

/// Japanese and Chinese share characters but not their shapes.
void TellTypesetter(SystemLanguage language) {
  ui::SetTextLanguage(std::string(LanguageTag(language)));
}

}  // namespace

// Several tokens may share a language, and a search by language stops at the first, so the order
// decides what CurrentTokenLang returns: "US" for English, "CN" for Chinese, "JP" for Japanese.
Localizator::Tokens Localizator::LanguageKeyCompare = {
    {"US", English},  {"EN", English},    {"GB", English}, {"AU", English}, {"DE", German},
    {"ES", Spanish},  {"FR", French},     {"CN", Chinese}, {"ZH", Chinese}, {"JP", Japanese},
    {"JA", Japanese}, {"RU", Russian},    {"KR", Korean},  {"IT", Italian}, {"PT", Portuguese},
    {"AR", Arabic},   {"VI", Vietnamese}, {"TR", Turkish}, {"CZ", Czech}};

std::string Localizator::GetString(const std::string& key) {
  // CurrentLanguage comes first and runs Init if needed, so CheckLang reads settled state. In
  // debug mode this also copies debugLanguage into defaultLanguage when it is available.
  defaultLanguage = CheckLang(SafeConvertLanguage(CurrentLanguage()));
  return GetString(key, Device::Current().isEditor ? CheckLang(debugLanguage) : defaultLanguage);
}

std::string Localizator::GetString(const std::string& key, SystemLanguage language) {
  EnsureInited();
  const auto line = strings.find(key);
  if (line == strings.end()) {
    std::string notice =
        fmt::format("String '{}' не найдена (dl: {})", key, BoolText(DefLangLoaded));
    Log::Error("Localizator: " + notice);
    return notice;
  }
  // A line need not hold every language. With German and English texts only, a request for French
  // while the default is Italian ends at English; a line with none of the three yields the key
  // itself.
  for (const SystemLanguage candidate : {language, defaultLanguage, English}) {
    const auto text = line->second.find(candidate);
    if (text != line->second.end()) return text->second;
  }
  return key;
}

std::string Localizator::Localize(std::string_view source) {
  EnsureInited();
  std::string localized;
  for (size_t open; (open = source.find('[')) != std::string_view::npos;) {
    localized += source.substr(0, open);
    source.remove_prefix(open + 1);
    // A key counts only if the ']' stands right behind the words. Otherwise the '[' is copied as
    // plain text and the search goes on just after it, so a real key further on is still found.
    const size_t length = Culture::WordsLength(source);
    if (source.substr(length).starts_with(']')) {
      // The text found goes straight to the result and is not searched again, so brackets inside
      // it stay as they are.
      localized += GetString(std::string(source.substr(0, length)));
      source.remove_prefix(length + 1);
    } else {
      localized += '[';
    }
  }
  return localized.append(source);
}

SystemLanguage Localizator::CurrentLanguage() {
  EnsureInited();
  return IsInDebugMode() ? debugLanguage : defaultLanguage;
}

void Localizator::SetCurrentLanguage(SystemLanguage language) {
  defaultLanguage = HasLanguage(LanguageKeyCompare, language) ? language : English;
  if (IsInDebugMode()) debugLanguage = defaultLanguage;
  Log::Error(
      defaultLanguage == language
          ? "Localizator: Произведено изменение языка вручную на " + EnumName(language)
          : fmt::format("Localizator: Не получилось установить язык {} извне, выставлен English",
                        EnumName(language)));
  // The new language is in place here and at the typesetter before listeners rewrite their texts.
  TellTypesetter(defaultLanguage);
  onChangedLang.Raise();
  Settings::SetString(KEY_PREFS_LANG, EnumName(defaultLanguage));
  Settings::Save();
}

std::optional<std::string> Localizator::CurrentTokenLang() {
  const SystemLanguage language = CurrentLanguage();
  const auto found = FindLanguage(LanguageKeyCompare, language);
  if (found != LanguageKeyCompare.end()) return found->first;
  Log::Error(fmt::format("Токен по языку {} не найден!", EnumName(language)));
  return std::nullopt;
}

void Localizator::Init() {
  if (const auto stored = ParseEnum<SystemLanguage>(Settings::GetString(KEY_PREFS_LANG))) {
    debugLanguage = defaultLanguage = *stored;
    ChooseLanguage();
  } else if (IsInDebugMode()) {
    defaultLanguage = debugLanguage;
  } else {
    ChooseLanguage();
  }
  // The table must be filled before SetIsInited raises the event, since listeners read texts at
  // once. Until then isInited is false, so nothing called from here may go through EnsureInited,
  // or Init would start over.
  strings = LoadStringTable(Resources::Text);
  TellTypesetter(defaultLanguage);
  SetIsInited(true);
}

void Localizator::SetIsInited(bool value) {
  // Set before the event, so that a listener asking for a text does not enter Init again.
  isInited = value;
  if (isInited) onInitedEvent.Raise();
}

bool Localizator::HasString(const std::string& key, SystemLanguage language) {
  // The key is checked first because at() throws for a missing one. Nothing is loaded here, so
  // before Init the answer is false.
  return HasString(key) && strings.at(key).contains(language);
}

SystemLanguage Localizator::CheckLang(SystemLanguage language) {
  // While AvailableLanguages is empty, every language comes back as defaultLanguage.
  return HasLanguage(AvailableLanguages, language) ? language : defaultLanguage;
}

bool Localizator::IsEastLanguage(SystemLanguage language) {
  return language == Chinese || language == Japanese || language == Korean;
}

SystemLanguage Localizator::ConvertLanguage(std::string_view token) {
  const auto found = std::ranges::find(LanguageKeyCompare, token, &Tokens::value_type::first);
  return found == LanguageKeyCompare.end() ? Unknown : found->second;
}

SystemLanguage Localizator::SafeConvertLanguage(SystemLanguage language) {
  return language == ChineseSimplified || language == ChineseTraditional ? Chinese : language;
}

void Localizator::SetLanguages(std::string_view text) {
  try {
    if (!Contains(text, ";")) {
      defaultLanguage = RequireLanguage(text);
      return;
    }
    languages.clear();
    for (const std::string& name : Split(text, ';')) languages.push_back(RequireLanguage(name));
    // For "German;French", a French device gets French and a Spanish one German, the first named.
    const bool hasDeviceLanguage = std::ranges::count(languages, DeviceLanguage()) > 0;
    defaultLanguage = hasDeviceLanguage ? DeviceLanguage() : languages.front();
    DefLangLoaded = true;
  } catch (const std::exception& error) {
    defaultLanguage = Unknown;
    DefLangLoaded = false;
    Log::Error(std::string("Localizator: Не удалось распарсить язык! ") + error.what());
  }
}

void Localizator::SetEditorDebug(bool state) {
  Log::Info("Editor Debug Set State: " + BoolText(state));
  Settings::SetInt(EditorDebugEntry, state ? 1 : 0);
}

bool Localizator::IsEditorDebug() {
  // A store without the entry counts as on, so editor debugging holds until it is switched off.
  return Settings::GetInt(EditorDebugEntry, 1) == 1;
}

std::string Localizator::GetArrayString(const std::vector<std::string>& items) {
  std::string text;
  // The separator also follows the last item: EN and RU give "EN; RU; ".
  for (const std::string& item : items) text += item + "; ";
  return text;
}

std::string Localizator::WriteArray(const std::vector<std::string>& items) {
  std::string text = "[";
  for (const std::string& item : items) text += fmt::format("\"{}\"; ", item);
  return text + "]";
}

void Localizator::WriteArrayToLog(std::string_view prefix, const std::vector<std::string>& items) {
  for (const std::string& item : items) Log::Info(fmt::format("{} {}", prefix, item));
}

bool Localizator::IsInDebugMode() {
  return Device::Current().isEditor && IsEditorDebug();
}

void Localizator::ChooseLanguage() {
  Log::Info("Localizator: доступные токены языков: " + GetArrayString(kSupportedTokens));
  AvailableLanguages.clear();
  languages.clear();
  std::vector<std::string> names;
  for (const std::string& token : kSupportedTokens) {
    const SystemLanguage language = ConvertLanguage(token);
    if (language == Unknown) {
      Log::Error("Localizator: Токен языка " + token + " не используется!");
      continue;
    }
    AvailableLanguages.emplace_back(token, language);
    languages.push_back(language);
    names.push_back(EnumName(language));
  }
  Log::Info("Localizator: Языки сконвертированы: " + GetArrayString(names));
  ChooseAmongLanguages();
}

void Localizator::ChooseAmongLanguages() {
  DefLangLoaded = !languages.empty();
  // Returning here keeps ChooseSubstitute from calling front() on an empty list.
  if (languages.empty()) {
    defaultLanguage = Unknown;
    return;
  }
  Log::Info("Localizator: Язык системы устройства " + EnumName(Device::Current().language));
  Log::Info("Localizator: Итоговый язык " + EnumName(DeviceLanguage()));
  if (std::ranges::count(languages, DeviceLanguage()) == 0) return ChooseSubstitute();

  defaultLanguage = DeviceLanguage();
  Log::Info("Localizator: Дефолтный язык " + EnumName(defaultLanguage));
}

void Localizator::ChooseSubstitute() {
  Log::Info("Localizator: Дефолтный язык не загружен");
  const bool hasEnglish = std::ranges::count(languages, English) > 0;
  Log::Info(hasEnglish ? "Localizator: Несовместимость: Можем выставить английский"
                       : "Localizator: Несовместимость: Не получается выставить английский, берем "
                         "первый из массива");
  defaultLanguage = debugLanguage = hasEnglish ? English : languages.front();
  Log::Info("Localizator: Несовместимый: DefaultLanguage is " + EnumName(defaultLanguage));
}

}  // namespace ZeltDev::Localizator
