#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Fields.h"

namespace ZeltDev::Mechanics::Statistics {

enum class TypeVariant { Boolean, Integer, Float };

/// A Property of any type.
class IGenericProperty {
 public:
  virtual ~IGenericProperty() = default;
};

/// One named statistic, kept as text.
class SerializedProperty {
 public:
  /// Starts out as false or 0.
  explicit SerializedProperty(std::string key = {}, TypeVariant type = TypeVariant::Boolean);
  SerializedProperty(const SerializedProperty&) = delete;
  SerializedProperty& operator=(const SerializedProperty&) = delete;

  void Describe(Fields& field);
  friend void ReadValue(const Node& node, SerializedProperty& property, SceneObject* holder);

  const std::string& Key() const { return key; }
  TypeVariant Type() const { return typeVariant; }
  const std::string& Value() const { return value; }
  void SetValue(const std::string& newValue);

  /// Whether `text` reads as a value of this property's type.
  bool Accepts(const std::string& text) const;

  IGenericProperty& TargetTypedProperty() const { return *targetTypedProperty; }

  /// Raised only when the text changes.
  Event<const std::string&> onValueChanged;

 private:
  void Initialise();

  std::string key;
  std::string value;
  TypeVariant typeVariant;
  std::unique_ptr<IGenericProperty> targetTypedProperty;
};

/// The view of a SerializedProperty as a bool, an int or a float.
template <class T>
class Property final : public IGenericProperty {
 public:
  explicit Property(SerializedProperty& target);

  const std::string& Key() const { return targetSerializedProperty.Key(); }

  /// Fails when the text is no `T`.
  T Value() const;
  void SetValue(T newValue);

  Event<T> onValueChanged;

 private:
  SerializedProperty& targetSerializedProperty;
  Subscription relay;
};

}  // namespace ZeltDev::Mechanics::Statistics
