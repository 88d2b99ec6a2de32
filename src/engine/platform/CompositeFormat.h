#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using FormatArgument = std::variant<std::string, std::int64_t, float>;

/// Fills a format that comes from data: each item "{index[,width][:format]}" is replaced by that
/// argument, padded with blanks on the left (a negative width: on the right). "{{" and "}}" stand
/// for single braces. Fails on an unbalanced brace, an index beyond the list or a bad format.
///
/// Numbers follow the Culture. Their formats are "D2" (digits, whole numbers only), "F1"
/// (decimals), "N0" (decimals, with groups) and patterns such as "00" and "0.0#". Texts ignore it.
std::string CompositeFormat(std::string_view format, const std::vector<FormatArgument>& arguments);
