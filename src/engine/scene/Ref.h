#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

/// The readable name of a C++ type, for error messages.
std::string NameOfType(const std::type_info& type);

[[noreturn]] void FailOnEmptyReference(const std::type_info& pointerType);

/// The base of everything that a Ref can point to.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { *alive = false; }

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

/// Points to a scene object, a component, or an interface of a component, and reads as empty once
/// that is destroyed. Using an empty Ref throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(U* pointer) : target(pointer) {
    if (pointer) alive = dynamic_cast<const Tracked&>(*pointer).alive;
  }

  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
      : Ref(other.Get()) {}

  /// The target, or null.
  T* Get() const { return alive && *alive ? target : nullptr; }

  T& operator*() const {
    if (!Get()) FailOnEmptyReference(typeid(T*));
    return *target;
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return Get() != nullptr; }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target = nullptr;
  std::shared_ptr<const bool> alive;
};
