/*
 * Keeps a statistic as text and gives typed access to it. SerializedProperty owns the text and the
 * Property made for its type; that view holds no value, but parses the text on each read and
 * writes text on each set. A change raises the text event, which the view's relay passes on as a
 * typed one.
 */
#include "services/statistics/Property.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/platform/Culture.h"

namespace ZeltDev::Mechanics::Statistics {
namespace {

// Pairs the parser and the writer of one type. A parser returns an empty optional for text that is
// not of its type.
template <class T>
struct TextForm;

template <>
struct TextForm<bool> {
  static constexpr auto Parse = ParseBool;
  static constexpr auto Write = BoolText;
};

template <>
struct TextForm<int> {
  static constexpr auto Parse = Culture::ParseInt;
  static constexpr auto Write = Culture::IntText;
};

template <>
struct TextForm<float> {
  static constexpr auto Parse = Culture::ParseFloat;
  static constexpr auto Write = Culture::FloatText;
};

/// Calls `action` with false or 0 of the C++ type that `type` stands for.
template <class Action>
auto WithDefaultOf(TypeVariant type, Action action) {
  // The argument only carries a type: it selects which instance of a generic lambda runs. The
  // action must return the same type for all three.
  if (type == TypeVariant::Boolean) return action(false);
  return type == TypeVariant::Integer ? action(0) : action(0.0f);
}

}  // namespace

SerializedProperty::SerializedProperty(std::string key, TypeVariant type)
    : key(std::move(key)), typeVariant(type) {
  Initialise();
}

void SerializedProperty::Describe(Fields& field) {
  field("key", key);
  field("value", value);
  field("typeVariant", typeVariant);
}

void ReadValue(const Node& node, SerializedProperty& property, SceneObject* holder) {
  // Cleared so that text from before cannot outlast the read; if it stays empty, Initialise writes
  // false or 0.
  property.value.clear();
  Fields::Load(node, holder, [&](Fields& field) { property.Describe(field); });
  // Must follow the reading of the fields, since the type may have changed. It replaces the typed
  // view, so pointers to the earlier one become invalid.
  property.Initialise();
  if (!property.Accepts(property.value)) node.Fail("the value is no " + EnumName(property.Type()));
}

void SerializedProperty::Initialise() {
  WithDefaultOf(typeVariant, [this]<class T>(T zero) {
    targetTypedProperty = std::make_unique<Property<T>>(*this);
    if (value.empty()) value = TextForm<T>::Write(zero);
  });
}

void SerializedProperty::SetValue(const std::string& newValue) {
  if (value == newValue) return;
  // Stored before the event, because the relay reads the value back from here.
  value = newValue;
  onValueChanged.Raise(newValue);
}

bool SerializedProperty::Accepts(const std::string& text) const {
  return WithDefaultOf(typeVariant,
                       [&]<class T>(T) { return TextForm<T>::Parse(text).has_value(); });
}

// The target owns this view, so the reference and the captured pointer stay valid together. Text
// that is no T makes Value() throw inside the relay, which is why SetRawData asks Accepts first.
template <class T>
Property<T>::Property(SerializedProperty& target)
    : targetSerializedProperty(target),
      relay(target.onValueChanged.Subscribe(
          [this](const std::string&) { onValueChanged.Raise(Value()); })) {}

template <class T>
T Property<T>::Value() const {
  const std::string& text = targetSerializedProperty.Value();
  if (const std::optional<T> parsed = TextForm<T>::Parse(text)) return *parsed;
  throw std::invalid_argument(fmt::format("The statistic '{}' holds '{}', which is no {}", Key(),
                                          text, EnumName(targetSerializedProperty.Type())));
}

template <class T>
void Property<T>::SetValue(T newValue) {
  targetSerializedProperty.SetValue(TextForm<T>::Write(newValue));
}

// The member bodies are in this source file, so other files depend on these instances. A further
// type needs a TextForm and a line here.
template class Property<bool>;
template class Property<int>;
template class Property<float>;

}  // namespace ZeltDev::Mechanics::Statistics
