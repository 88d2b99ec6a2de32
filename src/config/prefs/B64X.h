#pragma once

#include <span>
#include <string>
#include <string_view>

namespace GameDev::Store::PrefsHelper {

/// Scrambles texts: XOR with a repeated key, then Base64. It keeps casual eyes off the saved game
/// and is no encryption.
class B64X {
 public:
  static std::string Encrypt(std::string_view value, std::string_view key);

  /// Fails when `value` is not Base64.
  static std::string Decrypt(std::string_view value, std::string_view key);

  /// The XOR step alone, in place.
  static void Encode(std::span<char> bytes, std::string_view key);

  /// As Encrypt and Decrypt, with a random key that is lost when the run ends.
  static std::string Encode(std::string_view text);
  static std::string Decode(std::string_view text);
};

}  // namespace GameDev::Store::PrefsHelper
