#pragma once

#include <string>
#include <string_view>

/// The standard alphabet, with padding and without line breaks.
namespace Base64 {

std::string Encode(std::string_view bytes);

/// Fails when `text` is not Base64.
std::string Decode(std::string_view text);

}  // namespace Base64
