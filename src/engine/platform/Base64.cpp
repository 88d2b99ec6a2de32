/*
 * Converts between bytes and Base64 text through a bit buffer, of which `count` tells how many low
 * bits are still to be written.
 */
#include "engine/platform/Base64.h"

#include <stdexcept>

namespace Base64 {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string Encode(std::string_view bytes) {
  std::string text;
  unsigned bits = 0;
  int count = 0;
  for (const unsigned char byte : bytes) {
    bits = bits << 8 | byte;
    for (count += 8; count >= 6; count -= 6) text += kAlphabet[bits >> (count - 6) & 63];
  }
  // The last bits are filled up with zeros: "M" is 01001101, which gives 010011 and 010000, so
  // "TQ==".
  if (count > 0) text += kAlphabet[bits << (6 - count) & 63];
  return text.append((4 - text.size() % 4) % 4, '=');
}

std::string Decode(std::string_view text) {
  const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
  // Empty text passes and decodes to nothing, while a third "=" is refused.
  if (text.size() % 4 != 0 || text.size() - digits.size() > 2 ||
      digits.find_first_not_of(kAlphabet) != std::string_view::npos) {
    throw std::invalid_argument("The text is not valid Base64");
  }
  std::string bytes;
  unsigned bits = 0;
  int count = 0;
  for (const char digit : digits) {
    bits = bits << 6 | static_cast<unsigned>(kAlphabet.find(digit));
    // Fewer than eight bits left at the end are filling and are dropped.
    for (count += 6; count >= 8; count -= 8) bytes += static_cast<char>(bits >> (count - 8));
  }
  return bytes;
}

}  // namespace Base64
