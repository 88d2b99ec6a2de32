/*
 * Makes type names readable for errors, such as the one an empty Ref throws.
 */
#include "engine/scene/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/core/Strings.h"

std::string NameOfType(const std::type_info& type) {
  // The demangler allocates with malloc, hence free. If it fails, the raw name serves.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return std::string(Trim(name ? name.get() : type.name(), "*"));
}

void FailOnEmptyReference(const std::type_info& pointerType) {
  throw std::logic_error("Use of an empty reference to " + NameOfType(pointerType));
}
