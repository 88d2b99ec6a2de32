#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/localization/StringTable.h"
#include "engine/core/Event.h"

namespace ZeltDev::Localizator {

/// The game's texts in the device's language. It sets itself up when it is first asked for one.
class Localizator {
 public:
  using Tokens = std::vector<std::pair<std::string, SystemLanguage>>;

  static constexpr const char* KEY_PREFS_LANG = "PrefsLang";

  /// The key's text; for an unknown key, a logged notice that says so.
  static std::string GetString(const std::string& key);
  static std::string GetString(const std::string& key, SystemLanguage language);

  /// `source` with each "[key]" replaced by the key's text.
  static std::string Localize(std::string_view source);

  static SystemLanguage CurrentLanguage();
  static void SetCurrentLanguage(SystemLanguage language);
  static std::optional<std::string> CurrentTokenLang();

  static void Init();
  static bool IsInited() { return isInited; }
  static void SetIsInited(bool value);

  static bool HasString(const std::string& key) { return strings.contains(key); }
  static bool HasString(const std::string& key, SystemLanguage language);
  static const StringTable& GetStrings() { return strings; }
  static void InitStringsHard() { strings.clear(); }

  /// `language` when it is available, else the current one.
  static SystemLanguage CheckLang(SystemLanguage language);
  static bool IsEastLanguage(SystemLanguage language);
  static SystemLanguage ConvertLanguage(std::string_view token);
  /// Folds the two scripts of Chinese into one language.
  static SystemLanguage SafeConvertLanguage(SystemLanguage language);
  /// Takes one language's name, or several separated by ";" to choose the device's from.
  static void SetLanguages(std::string_view text);

  static void SetEditorDebug(bool state);
  static bool IsEditorDebug();

  static std::string GetArrayString(const std::vector<std::string>& items);
  static std::string WriteArray(const std::vector<std::string>& items);
  static void WriteArrayToLog(std::string_view prefix, const std::vector<std::string>& items);

  static inline Event<> onInitedEvent;
  static inline Event<> onChangedLang;

  /// Every known token.
  static Tokens LanguageKeyCompare;
  /// The supported tokens; empty until the language has been chosen.
  static inline Tokens AvailableLanguages;
  static inline std::string EditorDebugEntry = "localizator_editor_debug";

 private:
  static bool IsInDebugMode();
  static void ChooseLanguage();
  static void ChooseAmongLanguages();
  static void ChooseSubstitute();

  static inline std::vector<SystemLanguage> languages;
  static inline SystemLanguage defaultLanguage = SystemLanguage::English;
  static inline SystemLanguage debugLanguage = SystemLanguage::English;
  static inline bool DefLangLoaded = false;
  static inline bool isInited = false;
  static inline StringTable strings;
};

}  // namespace ZeltDev::Localizator

using ZeltDev::Localizator::Localizator;
