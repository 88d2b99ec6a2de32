#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/scene/Fields.h"

/// The common base of components and data assets: a class that files create by name and fill by
/// its list of fields.
class Described {
 public:
  virtual ~Described() = default;

  /// Lists settings, run-time state and operations. A subclass calls its base's Describe first.
  virtual void Describe(Fields&) {}

  /// The name under which this object's class is registered.
  std::string TypeName() const;
};

namespace Registry {

using Factory = std::unique_ptr<Described> (*)();

/// Ends the program when the name is taken.
bool Add(const char* name, const std::type_info& type, Factory factory) noexcept;

/// Null for a name that is not registered.
std::unique_ptr<Described> Create(const std::string& name);

bool Knows(const std::string& name);

/// Creates the class that the key of `node` names, which must be a `Base`.
template <class Base>
std::unique_ptr<Base> CreateFor(const Node& node, const char* kind) {
  std::unique_ptr<Described> created = Create(node.key);
  if (!dynamic_cast<Base*>(created.get())) node.Fail(std::string("unknown type of ") + kind);
  return std::unique_ptr<Base>(static_cast<Base*>(created.release()));
}

}  // namespace Registry

/// Lets files name a component or data asset class. Goes into the class's .cpp, in its namespace.
#define REGISTER_TYPE(Type) REGISTER_TYPE_AS(Type, #Type)

#define REGISTER_TYPE_AS(Type, name)                                   \
  [[maybe_unused]] static const bool registered##Type = Registry::Add( \
      name, typeid(Type), []() -> std::unique_ptr<Described> { return std::make_unique<Type>(); })
