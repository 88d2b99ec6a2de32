#include "engine/core/Log.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>

namespace Log {
namespace {

constexpr std::string_view kLevelNames[] = {"info", "warning", "error", "exception"};

/// The length of the colour or bold tag at the start of `text`, or 0.
size_t TagLength(std::string_view text) {
  for (const std::string_view tag : {"<b>", "</b>", "</color>"}) {
    if (text.starts_with(tag)) return tag.size();
  }
  const size_t close = text.starts_with("<color=") ? text.find('>') : std::string_view::npos;
  return close == std::string_view::npos ? 0 : close + 1;
}

/// Drops markup, and control characters that would let a server's text drive the terminal.
std::string ForTerminal(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    const size_t tag = TagLength(text);
    const auto c = static_cast<unsigned char>(text.front());
    if (tag == 0 && (c >= ' ' || c == '\n' || c == '\t')) plain += text.front();
    text.remove_prefix(tag == 0 ? 1 : tag);
  }
  return plain;
}

}  // namespace

constinit Event<const Entry&> onEntry;

void Write(Level level, std::string_view text) {
  static const bool isTerminal = isatty(STDERR_FILENO) == 1;
  const std::string line = fmt::format("{} {}\n", kLevelNames[static_cast<int>(level)],
                                       isTerminal ? ForTerminal(text) : text);
  std::fwrite(line.data(), 1, line.size(), stderr);

  static bool isNotifying = false;
  if (isNotifying) return;
  isNotifying = true;
  Guard([&] { onEntry.Raise({level, std::string(text)}); });
  isNotifying = false;
}

}  // namespace Log
