#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Member names of scoped enumerations whose members count up from 0, taken from the compiler so
// that no list has to repeat them.

namespace detail {

template <auto Value>
constexpr std::string_view MemberName() {
  // The signature ends in "Value = Type::Member", or in "Value = (Type)7" for no member.
  std::string_view name = __PRETTY_FUNCTION__;
  name = name.substr(name.find("Value = "));
  name = name.substr(0, name.find_first_of(";]"));
  name = name.substr(name.find_last_of(" :)") + 1);
  return name.front() >= '0' && name.front() <= '9' ? std::string_view() : name;
}

template <class E, int Index = 0>
void CollectMemberNames(std::vector<std::string>& names) {
  constexpr std::string_view name = MemberName<static_cast<E>(Index)>();
  if constexpr (!name.empty()) {
    names.emplace_back(name);
    CollectMemberNames<E, Index + 1>(names);
  }
}

}  // namespace detail

template <class E>
requires std::is_enum_v<E>
const std::vector<std::string>& EnumNames() {
  static const auto names = [] {
    std::vector<std::string> collected;
    detail::CollectMemberNames<E>(collected);
    return collected;
  }();
  return names;
}

/// The member's name, or the number for a value that is no member.
template <class E>
std::string EnumName(E value) {
  const auto index = static_cast<size_t>(value);
  const auto& names = EnumNames<E>();
  return index < names.size() ? names[index] : std::to_string(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  const auto& names = EnumNames<E>();
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}
