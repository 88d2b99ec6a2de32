/*
 * Maps names to factories for creating objects, and types back to names for describing them.
 */
#include "engine/scene/Registry.h"

#include <fmt/core.h>

#include <cstdlib>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/scene/Ref.h"

namespace {

struct Tables {
  std::unordered_map<std::string, Registry::Factory> factories;
  std::unordered_map<std::type_index, std::string> names;
};

// Registration runs during static initialization, in no fixed order between source files, so the
// tables are built on first use.
Tables& Registered() {
  static Tables tables;
  return tables;
}

}  // namespace

std::string Described::TypeName() const {
  // Through the virtual base, typeid gives the object's actual class.
  const auto found = Registered().names.find(typeid(*this));
  return found == Registered().names.end() ? NameOfType(typeid(*this)) : found->second;
}

bool Registry::Add(const char* name, const std::type_info& type, Factory factory) noexcept {
  if (!Registered().factories.emplace(name, factory).second) {
    Log::Error(fmt::format("Two classes are registered as '{}'", name));
    std::abort();
  }
  // A class registered under two names can be created by both, but TypeName keeps the first.
  Registered().names.emplace(type, name);
  return true;
}

std::unique_ptr<Described> Registry::Create(const std::string& name) {
  const auto found = Registered().factories.find(name);
  return found == Registered().factories.end() ? nullptr : found->second();
}

bool Registry::Knows(const std::string& name) {
  return Registered().factories.contains(name);
}
