/*
 * Hands out shared assets by name. Assets made by a loader function are keyed by type and name,
 * while data assets are found in parsed YAML and built by DataAssetLoader, which first creates the
 * object and then fills it. Named assets of both kinds stay in the Store behind Loaded(), so a
 * later request gets the same object. ReleaseUnused drops only those that came from loader
 * functions.
 */
#include "engine/scene/Asset.h"

#include <fmt/core.h>

#include <map>
#include <typeindex>

#include "engine/core/Log.h"
#include "engine/scene/AssetFiles.h"

class DataAssetLoader {
 public:
  /// `node` is a map with one member: the type and its fields.
  static std::shared_ptr<DataAsset> Create(const Node& node, const std::string& path) {
    if (node.Members().size() != 1) node.Fail("expected one type with its fields");
    std::shared_ptr asset = Registry::CreateFor<DataAsset>(node.children.front(), "data asset");
    asset->name = node.key;
    asset->path = path;
    return asset;
  }

  static void Fill(DataAsset& asset, const Node& node, SceneObject* holder) {
    ReadValue(node.children.front(), asset, holder);
    // An exception from OnLoad is logged and the asset stays, whereas a field that cannot be read
    // throws out of Fill.
    Log::Guard([&] { asset.OnLoad(); });
  }
};

namespace {

struct Store {
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> files;
  std::map<std::string, std::shared_ptr<DataAsset>> data;
};

/// Never destroyed: at exit the devices that the assets live on are gone already.
Store& Loaded() {
  static Store& store = *new Store;
  return store;
}

const Node& FindDataNode(const std::string& name) {
  // "boards/cruiser" is the member "cruiser" of the file "boards". Without a slash both parts are
  // the whole name.
  const Node* file = AssetFiles::FindDataFile(name.substr(0, name.rfind('/')));
  const Node* node = file ? file->Find(Resources::BaseName(name)) : nullptr;
  if (!node) throw DataError(fmt::format("no data asset '{}'", name));
  return *node;
}

}  // namespace

std::shared_ptr<void> Assets::Load(const std::type_info& type, const std::string& name,
                                   Loader loader) {
  const auto found = Loaded().files.find({type, name});
  if (found != Loaded().files.end()) return found->second;
  // The loader may itself load assets, so the store is searched again in Keep. When the loader
  // throws, nothing is stored.
  return Keep(type, name, loader(name));
}

std::shared_ptr<void> Assets::Keep(const std::type_info& type, const std::string& name,
                                   std::shared_ptr<void> made) {
  return Loaded().files.try_emplace({type, name}, std::move(made)).first->second;
}

std::shared_ptr<DataAsset> Assets::LoadData(const std::string& name) {
  const auto found = Loaded().data.find(name);
  if (found != Loaded().data.end()) return found->second;

  // Stored before it is filled, so that assets may refer to each other.
  const Node& node = FindDataNode(name);
  // The right side is evaluated first, so a Create that throws leaves no empty entry behind.
  std::shared_ptr<DataAsset> asset = Loaded().data[name] = DataAssetLoader::Create(node, name);
  try {
    DataAssetLoader::Fill(*asset, node, nullptr);
  } catch (...) {
    Loaded().data.erase(name);
    throw;
  }
  return asset;
}

std::shared_ptr<DataAsset> Assets::ReadData(const Node& node, SceneObject* holder) {
  // Stays out of the store, so each field read this way gets an object of its own.
  std::shared_ptr<DataAsset> asset = DataAssetLoader::Create(node, "");
  DataAssetLoader::Fill(*asset, node, holder);
  return asset;
}

std::vector<std::string> Assets::DataNamesIn(const std::string& folder) {
  std::vector<std::string> files = Resources::Names(folder, ".yaml");
  if (AssetFiles::Find("resources/" + folder + ".yaml")) files.insert(files.begin(), folder);

  std::vector<std::string> names;
  for (const std::string& file : files) {
    for (const Node& entry : AssetFiles::ReadYaml("resources/" + file + ".yaml").Members()) {
      names.push_back(file + "/" + entry.key);
    }
  }
  return names;
}

std::vector<std::shared_ptr<DataAsset>> Assets::LoadedData() {
  std::vector<std::shared_ptr<DataAsset>> assets;
  for (const auto& [name, asset] : Loaded().data) assets.push_back(asset);
  return assets;
}

void Assets::ReleaseUnused() {
  // Freeing one asset may leave another unused.
  const auto isUnused = [](const auto& entry) { return entry.second.use_count() == 1; };
  // An asset visited before its last other holder is freed still has a count of two, so it goes in
  // the next pass.
  while (std::erase_if(Loaded().files, isUnused) > 0) {
  }
}
