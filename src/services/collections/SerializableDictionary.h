#pragma once

#include <algorithm>
#include <map>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/scene/Asset.h"

namespace render {
struct Model;
}

namespace ZeltDev::Utils {

/// A pair that a file writes as `{key: ..., value: ...}`.
template <class TKey, class TValue>
struct SerializableKeyValuePair {
  SerializableKeyValuePair() = default;
  SerializableKeyValuePair(const std::pair<TKey, TValue>& pair)
      : key(pair.first), value(pair.second) {}
  operator std::pair<TKey, TValue>() const { return {key, value}; }

  void Describe(Fields& field) {
    field("key", key);
    field("value", value);
  }

  TKey key{};
  TValue value{};
};

/// A lookup table that a file writes as a map. It keeps its entries in the order of the file, and
/// its keys need only compare equal, so references serve as keys too.
template <class TKey, class TValue>
class SerializableDictionary {
 public:
  using Pair = std::pair<TKey, TValue>;

  SerializableDictionary() = default;
  SerializableDictionary(const std::map<TKey, TValue>& plain)
      : entries(plain.begin(), plain.end()) {}
  explicit operator std::map<TKey, TValue>() const { return {begin(), end()}; }

  /// Fails when the key is missing.
  const TValue& operator[](const TKey& key) const {
    const TValue* value = TryGetValue(key);
    if (!value) throw std::out_of_range("The key is not in the dictionary");
    return *value;
  }

  /// Null when the key is missing.
  const TValue* TryGetValue(const TKey& key) const {
    const auto found = std::ranges::find(entries, key, &Pair::first);
    return found == end() ? nullptr : &found->second;
  }

  /// Fails when the key is there already.
  void Add(TKey key, TValue value) {
    if (ContainsKey(key)) throw std::invalid_argument("The key is in the dictionary already");
    entries.emplace_back(std::move(key), std::move(value));
  }
  void Add(const Pair& pair) { Add(pair.first, pair.second); }

  /// Adds or replaces.
  void Set(TKey key, TValue value) {
    const auto found = std::ranges::find(entries, key, &Pair::first);
    if (found == entries.end()) return Add(std::move(key), std::move(value));
    found->second = std::move(value);
  }

  bool Remove(const TKey& key) {
    return std::erase_if(entries, [&](const Pair& entry) { return entry.first == key; }) > 0;
  }
  bool Remove(const Pair& pair) { return std::erase(entries, pair) > 0; }
  void Clear() { entries.clear(); }

  bool ContainsKey(const TKey& key) const { return TryGetValue(key) != nullptr; }
  bool Contains(const Pair& pair) const { return std::ranges::count(entries, pair) > 0; }
  int Count() const { return static_cast<int>(entries.size()); }

  bool IsReadOnly() const { return false; }
  /// Fails when the entries do not fit into `array` from `index` on.
  void CopyTo(std::span<Pair> array, size_t index) const {
    if (index > array.size() || entries.size() > array.size() - index) {
      throw std::out_of_range("The dictionary does not fit into the array");
    }
    std::ranges::copy(entries, array.subspan(index).begin());
  }
  std::vector<TKey> Keys() const { return Column(&Pair::first); }
  std::vector<TValue> Values() const { return Column(&Pair::second); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

  friend void ReadValue(const Node& node, SerializableDictionary& dictionary, SceneObject* holder) {
    dictionary.Clear();
    for (const Node& member : node.Members()) {
      // Two different paths may lead to one object.
      TKey key = ReadKey<TKey>(member, holder);
      if (dictionary.ContainsKey(key)) member.Fail("repeated key");
      dictionary.Add(std::move(key), Fields::Read<TValue>(member, holder));
    }
  }
  friend void ShowValue(const SerializableDictionary& dictionary, Node& node) {
    ShowPairs(dictionary, node);
  }

 private:
  template <class T>
  std::vector<T> Column(T Pair::*column) const {
    std::vector<T> values;
    values.reserve(entries.size());
    for (const Pair& entry : entries) values.push_back(entry.*column);
    return values;
  }

  std::vector<Pair> entries;
};

template <class TKey>
using FloatValueSerializableDictionary = SerializableDictionary<TKey, float>;
template <class TKey>
using Vector3ValueSerializableDictionary = SerializableDictionary<TKey, Vec3>;
template <class TKey>
using MeshValueSerializableDictionary = SerializableDictionary<TKey, Asset<render::Model>>;

}  // namespace ZeltDev::Utils

using ZeltDev::Utils::SerializableDictionary;
using ZeltDev::Utils::SerializableKeyValuePair;
