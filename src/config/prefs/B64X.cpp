/*
 * Turns text into scrambled Base64 and back, with a given key or with one made for this run.
 */
#include "config/prefs/B64X.h"

#include "engine/platform/Base64.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Uuid.h"

namespace GameDev::Store::PrefsHelper {
namespace {

std::string KeyOfThisRun() {
  // Static, so each call in a run gets the same key and Decode can undo Encode.
  static const Uuid random = Uuid::Generate();
  return {random.bytes.begin(), random.bytes.end()};
}

}  // namespace

std::string B64X::Encrypt(std::string_view value, std::string_view key) {
  std::string bytes(value);
  Encode(bytes, key);
  return Base64::Encode(bytes);
}

std::string B64X::Decrypt(std::string_view value, std::string_view key) {
  std::string bytes = Base64::Decode(value);
  // A second XOR with the same key undoes the first: 0x41 ^ 0x13 is 0x52, and 0x52 ^ 0x13 is 0x41.
  Encode(bytes, key);
  return Culture::RepairUtf8(bytes);
}

void B64X::Encode(std::span<char> bytes, std::string_view key) {
  // The modulo below would divide by zero for an empty key.
  if (key.empty()) return;
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
}

std::string B64X::Encode(std::string_view text) {
  return Encrypt(text, KeyOfThisRun());
}

std::string B64X::Decode(std::string_view text) {
  return Decrypt(text, KeyOfThisRun());
}

}  // namespace GameDev::Store::PrefsHelper
