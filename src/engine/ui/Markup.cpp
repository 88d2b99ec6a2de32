/*
 * Cuts formatting tags out of a text and records the byte ranges they covered. FindTags lists what
 * reads as a tag, Pair joins opening and closing ones, and ParseMarkup copies the text around
 * those that found a partner. ReadText shortens and repairs raw bytes before any of this.
 */
#include "engine/ui/Markup.h"

#include <glib.h>

#include <array>
#include <memory>
#include <optional>

#include "engine/core/Strings.h"

namespace ui {
namespace {

using Kind = MarkedText::Span::Kind;

constexpr std::size_t kLongestText = 16384;
constexpr std::size_t kLongestTag = 32;
constexpr std::string_view kColorTag = "color=";

struct Tag {
  Kind kind = Kind::Bold;
  bool closing = false;
  Color color{};
  std::size_t offset = 0;
  std::size_t length = 0;
  std::optional<std::size_t> partner{};
};

std::optional<Tag> ReadTag(std::string_view name) {
  if (name == "b" || name == "/b") return Tag{Kind::Bold, name[0] == '/'};
  if (name == "i" || name == "/i") return Tag{Kind::Italic, name[0] == '/'};
  if (name == "/color") return Tag{Kind::Colored, true};
  if (!name.starts_with(kColorTag)) return std::nullopt;
  const auto color = Color::FromHtml(Trim(name.substr(kColorTag.size()), "\"'"));
  // An unreadable colour still makes a tag, and counts as white.
  return Tag{Kind::Colored, false, color.value_or(kWhite)};
}

std::vector<Tag> FindTags(std::string_view source) {
  std::vector<Tag> tags;
  for (auto at = source.find('<'); at != source.npos; at = source.find('<', at + 1)) {
    const std::string_view rest = source.substr(at + 1, kLongestTag);
    const auto end = rest.find_first_of("<>");
    // Another opening bracket before the end makes this one plain text, and the loop goes on to
    // the later one.
    if (end == rest.npos || rest[end] == '<') continue;
    if (auto tag = ReadTag(rest.substr(0, end))) {
      tag->offset = at;
      // Counts both brackets: for a name of one letter `end` is 1 and the tag's length 3.
      tag->length = end + 2;
      tags.push_back(*tag);
    }
  }
  return tags;
}

void Pair(std::vector<Tag>& tags) {
  // One stack for each kind, so tags of different kinds may overlap and still pair up.
  std::array<std::vector<std::size_t>, 3> openByKind;
  for (std::size_t i = 0; i < tags.size(); ++i) {
    auto& open = openByKind.at(static_cast<std::size_t>(tags[i].kind));
    if (!tags[i].closing) {
      open.push_back(i);
    } else if (!open.empty()) {
      tags[i].partner = open.back();
      tags[open.back()].partner = i;
      open.pop_back();
    }
  }
}

}  // namespace

MarkedText ParseMarkup(std::string_view source) {
  std::vector<Tag> tags = FindTags(source);
  Pair(tags);

  MarkedText result;
  std::vector<std::size_t> spanOfTag(tags.size());
  std::size_t copied = 0;
  for (std::size_t i = 0; i < tags.size(); ++i) {
    const Tag& tag = tags[i];
    if (!tag.partner) continue;
    result.text += source.substr(copied, tag.offset - copied);
    copied = tag.offset + tag.length;
    if (tag.closing) {
      // The partner opened earlier, so its span is already recorded.
      result.spans[spanOfTag[*tag.partner]].end = result.text.size();
    } else {
      spanOfTag[i] = result.spans.size();
      result.spans.push_back({tag.kind, tag.color, result.text.size()});
    }
  }
  result.text += source.substr(copied);
  return result;
}

MarkedText ReadText(std::string_view bytes, bool markup) {
  if (bytes.empty()) return {};
  bytes = bytes.substr(0, kLongestText);
  // Comes after the cut, which may split a character in two, and replaces the broken bytes.
  const std::unique_ptr<char, decltype(&g_free)> valid(
      g_utf8_make_valid(bytes.data(), std::ssize(bytes)), g_free);
  return markup ? ParseMarkup(valid.get()) : MarkedText{valid.get(), {}};
}

}  // namespace ui
