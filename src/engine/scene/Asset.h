#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Registry.h"

class DataAsset;

/// The store behind Asset.
namespace Assets {

using Loader = std::shared_ptr<void> (*)(const std::string& name);

std::shared_ptr<void> Load(const std::type_info& type, const std::string& name, Loader loader);
/// The asset of that type and name if there is one already, else `made`, which is kept.
std::shared_ptr<void> Keep(const std::type_info& type, const std::string& name,
                           std::shared_ptr<void> made);
std::shared_ptr<DataAsset> LoadData(const std::string& name);

/// Makes the nameless data asset that a field holds in place.
std::shared_ptr<DataAsset> ReadData(const Node& node, SceneObject* holder);

/// The names of the data assets in "resources/`folder`.yaml" and in the files below that folder.
std::vector<std::string> DataNamesIn(const std::string& folder);

/// Every named data asset that has been loaded.
std::vector<std::shared_ptr<DataAsset>> LoadedData();

/// Frees the models, pictures, clips and templates that nothing holds. Data assets stay.
void ReleaseUnused();

}  // namespace Assets

/// Settings and state that are loaded once and shared by everything that names them.
class DataAsset : public Described {
 public:
  /// The asset's key in its file: "cruiser" for "boards/cruiser".
  const std::string& Name() const { return name; }
  const std::string& Path() const { return path; }

 protected:
  /// Runs once, when the fields have been read.
  virtual void OnLoad() {}

 private:
  friend class DataAssetLoader;

  std::string name;
  std::string path;
};

/// Holds a shared asset. `T` is a DataAsset, or any class with the function
/// `static std::shared_ptr<T> Load(const std::string& name)`, which throws an error that names the
/// file. Using an empty Asset throws.
template <class T>
class Asset {
 public:
  Asset() = default;
  Asset(std::shared_ptr<T> asset, std::string name = {})
      : asset(std::move(asset)), name(std::move(name)) {}

  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Asset(const Asset<U>& other)
      : asset(other.Shared()), name(other.Name()) {}

  static Asset Load(const std::string& name) {
    if constexpr (std::is_base_of_v<DataAsset, T>) {
      auto data = std::dynamic_pointer_cast<T>(Assets::LoadData(name));
      if (!data) throw DataError("'" + name + "' is not a " + NameOfType(typeid(T)));
      return {std::move(data), name};
    } else {
      const Assets::Loader loader = [](const std::string& file) -> std::shared_ptr<void> {
        return T::Load(file);
      };
      return {std::static_pointer_cast<T>(Assets::Load(typeid(T), name, loader)), name};
    }
  }

  /// For an asset read beforehand, perhaps on another thread: the one of that name if there is one
  /// already, else `made`.
  static Asset Keep(const std::string& name, std::shared_ptr<T> made) {
    return {std::static_pointer_cast<T>(Assets::Keep(typeid(T), name, std::move(made))), name};
  }

  /// All data assets of this type in a resource folder.
  static std::vector<Asset> LoadAll(const std::string& folder) {
    std::vector<Asset> found;
    for (const std::string& each : Assets::DataNamesIn(folder)) {
      if (auto data = std::dynamic_pointer_cast<T>(Assets::LoadData(each))) {
        found.emplace_back(std::move(data), each);
      }
    }
    return found;
  }

  /// The same data asset as a `U`; empty when it is none.
  template <class U>
  Asset<U> As() const {
    return {std::dynamic_pointer_cast<U>(asset), name};
  }

  /// The name it was loaded by.
  const std::string& Name() const { return name; }
  const std::shared_ptr<T>& Shared() const { return asset; }
  T* Get() const { return asset.get(); }

  T& operator*() const {
    if (!asset) FailOnEmptyReference(typeid(T*));
    return *asset;
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return asset != nullptr; }
  bool operator==(const Asset& other) const { return asset == other.asset; }

 private:
  std::shared_ptr<T> asset;
  std::string name;
};

template <class T>
void ReadValue(const Node& node, Asset<T>& value, [[maybe_unused]] SceneObject* holder) {
  value = {};
  if (node.IsNull()) return;
  if constexpr (std::is_base_of_v<DataAsset, T>) {
    if (!node.IsScalar()) {
      value = std::dynamic_pointer_cast<T>(Assets::ReadData(node, holder));
      if (!value) node.Fail("expected a " + NameOfType(typeid(T)));
      return;
    }
  }
  const std::string& name = node.Scalar();
  try {
    value = Asset<T>::Load(name);
  } catch (const std::exception& error) {
    node.Fail(error.what());
  }
}

template <class T>
void ShowValue(const Asset<T>& value, Node& node) {
  if (value) ShowValue(value.Name(), node);
}
