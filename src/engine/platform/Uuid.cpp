/*
 * Draws sixteen bytes from std::random_device, overwrites the version and variant bits, and prints
 * the result as hyphenated hexadecimal.
 */
#include "engine/platform/Uuid.h"

#include <fmt/core.h>

#include <random>

Uuid Uuid::Generate() {
  std::random_device entropy;
  Uuid id;
  for (std::uint8_t& byte : id.bytes) byte = static_cast<std::uint8_t>(entropy());
  id.bytes[6] = (id.bytes[6] & 0x0F) | 0x40;  // version
  // Forces the top two bits to 10, so 0xFF becomes 0xBF.
  id.bytes[8] = (id.bytes[8] & 0x3F) | 0x80;  // variant
  return id;
}

std::string Uuid::Text() const {
  std::string text;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += fmt::format("{:02x}", bytes[i]);
  }
  return text;
}
