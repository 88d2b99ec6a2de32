/*
 * Builds the table of texts from a main XML document and its optional extensions. The main
 * document declares the languages and their tags, and these tags also decide which children of a
 * line count in the extensions. Texts go in with emplace, which keeps what is already there, so
 * the order of reading is the order of precedence. Errors travel up as exceptions to
 * LoadStringTable.
 */
#include "config/localization/StringTable.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/platform/Xml.h"

namespace ZeltDev::Localizator {
namespace {

constexpr const char* basic_filename = "loc";
// Read in this order after the main table, so they can add texts but not replace them: if "loc"
// has an English text for a key and "user_loc" an English and a German one, only the German one is
// taken.
constexpr const char* ext_filenames[] = {"user_loc", "fake_update_loc"};

using LanguageTags = std::map<std::string, SystemLanguage>;

const XmlElement& RequireChild(const XmlElement& parent, const char* name) {
  const XmlElement* child = parent.LastChild(name);
  if (!child) throw std::runtime_error(fmt::format("<{}> has no <{}>", parent.name, name));
  return *child;
}

const std::string& RequireAttribute(const XmlElement& element, const char* name) {
  const auto found = element.attributes.find(name);
  if (found == element.attributes.end()) {
    throw std::runtime_error(fmt::format("<{}> has no attribute '{}'", element.name, name));
  }
  return found->second;
}

LanguageTags ReadLanguages(const XmlElement& list) {
  LanguageTags tags;
  for (const XmlElement& declared : list.children) {
    // The child is there, since declared is one itself; of several with the same name, the last
    // gives the tag.
    const std::string& tag = RequireAttribute(*list.LastChild(declared.name), "tag");
    const std::optional<SystemLanguage> language = ParseEnum<SystemLanguage>(declared.name);
    if (!language) throw std::runtime_error(fmt::format("<{}> is no language", declared.name));
    if (tag.empty()) throw std::runtime_error(fmt::format("<{}> has an empty tag", declared.name));
    tags.emplace(tag, *language);
  }
  return tags;
}

void ReadLine(const XmlElement& line, const LanguageTags& tags, StringTable& table) {
  const std::string& key = RequireAttribute(line, "text");
  for (const XmlElement& child : line.children) {
    const auto tag = tags.find(child.name);
    if (tag == tags.end()) continue;
    const std::string& text = line.LastChild(child.name)->text;
    // A key enters the table only with a declared language. An empty text is replaced by the key
    // itself.
    table[key].emplace(tag->second, text.empty() ? key : text);
  }
}

void ReadText(const XmlElement& body, const LanguageTags& tags, StringTable& table) {
  const std::vector<XmlElement>& lines = RequireChild(body, "Text").children;
  // Backwards, so that of two lines with the same key and language the last one is stored first
  // and stays.
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    if (line->name == "Line") ReadLine(*line, tags, table);
  }
}

void ReadExtension(const std::string& xml, const LanguageTags& tags, StringTable& table) {
  const XmlElement document = XmlElement::Parse(xml);
  if (const XmlElement* body = document.LastChild("body")) {
    // A body without Text throws and costs the whole table, whereas a missing body only skips this
    // extension.
    ReadText(*body, tags, table);
  } else {
    Log::Error("Localizator: <body> tag в user_loc файле не найден!");
  }
}

StringTable ReadAll(TableSource source) {
  const std::optional<std::string> main = source(basic_filename);
  if (!main) {
    Log::Error(
        "Localizator: Не загружен loc.xml файл! Убедитесь в его наличии в папках Resources!");
    return {};
  }
  const XmlElement document = XmlElement::Parse(*main);
  const XmlElement* body = document.LastChild("body");
  if (!body) {
    Log::Error("Localizator: <body> tag в loc файле не найден!");
    return {};
  }

  const LanguageTags languageTags = ReadLanguages(RequireChild(*body, "Languages"));
  StringTable table;
  ReadText(*body, languageTags, table);
  for (const char* name : ext_filenames) {
    if (const std::optional<std::string> xml = source(name)) {
      ReadExtension(*xml, languageTags, table);
    }
  }
  return table;
}

}  // namespace

StringTable LoadStringTable(TableSource source) {
  try {
    return ReadAll(source);
  } catch (const std::exception& error) {
    Log::Error(std::string("Localizator: Не загружен loc файл по причине (") + error.what());
    return {};
  }
}

}  // namespace ZeltDev::Localizator
