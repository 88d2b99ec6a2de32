/*
 * Maps relative asset paths to real files by trying the folders given to SetFolders in order.
 * Reading builds on this: Read goes through Require, which goes through Find, and ReadYaml keeps
 * what it has parsed for the rest of the run. Resources adds the "resources/" prefix and the
 * extension, so that its callers deal in bare names.
 */
#include "engine/scene/AssetFiles.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/Strings.h"
#include "engine/scene/Node.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kResources = "resources/";

std::vector<std::string> assetFolders;

bool StaysInside(std::string_view path) {
  // An absolute path would replace the folder it is joined to, and ".." would climb out of it.
  // Only a whole part counts, so "a..b" passes but "a/../b" does not.
  return !path.starts_with('/') && path.find('\0') == std::string_view::npos &&
         std::ranges::count(Split(path, '/'), "..") == 0;
}

}  // namespace

void AssetFiles::SetFolders(std::vector<std::string> folders) {
  assetFolders = std::move(folders);
}

std::optional<std::string> AssetFiles::Find(std::string_view path) {
  if (!StaysInside(path)) return std::nullopt;
  for (const std::string& folder : assetFolders) {
    const fs::path full = fs::path(folder) / path;
    // With an error code, a folder that cannot be looked into counts as a miss instead of
    // throwing.
    if (std::error_code unreadable; fs::exists(full, unreadable)) return full.string();
  }
  return std::nullopt;
}

std::string AssetFiles::Require(std::string_view path) {
  std::optional<std::string> full = Find(path);
  if (!full) throw DataError(fmt::format("{}: no such file in the assets", path));
  return std::move(*full);
}

std::string AssetFiles::Read(std::string_view path) {
  const std::ifstream file(Require(path), std::ios::binary);
  if (!file) throw DataError(fmt::format("{}: cannot be read", path));
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

const Node& AssetFiles::ReadYaml(const std::string& path) {
  // A map never moves its entries, so references handed out earlier stay valid as files are added.
  static std::map<std::string, Node> parsed;
  const auto found = parsed.find(path);
  if (found != parsed.end()) return found->second;
  return parsed.emplace(path, Node::Parse(Read(path), path)).first->second;
}

const Node* AssetFiles::FindDataFile(std::string_view name) {
  // "data" in any of the asset folders wins over "resources" in the first one.
  for (const char* folder : {"data", "resources"}) {
    const std::string path = fmt::format("{}/{}.yaml", folder, name);
    if (Find(path)) return &ReadYaml(path);
  }
  return nullptr;
}

std::vector<std::string> AssetFiles::List(std::string_view folder) {
  if (!StaysInside(folder)) return {};
  // The set sorts the paths and merges a file that several roots have.
  std::set<std::string> paths;
  for (const std::string& root : assetFolders) {
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder, missing)) {
      if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(root).string());
    }
  }
  return {paths.begin(), paths.end()};
}

std::optional<std::string> Resources::Text(std::string_view name) {
  for (const char* extension : {".xml", ".json", ".txt"}) {
    const std::string path = fmt::format("{}{}{}", kResources, name, extension);
    if (AssetFiles::Find(path)) return AssetFiles::Read(path);
  }
  return std::nullopt;
}

std::vector<std::string> Resources::Names(std::string_view folder, std::string_view extension) {
  std::vector<std::string> names;
  for (const std::string& path : AssetFiles::List(fmt::format("{}{}", kResources, folder))) {
    if (!path.ends_with(extension)) continue;
    // "resources/Sounds/click.ogg" has 26 characters; without 10 in front and 4 behind, the 12 of
    // "Sounds/click" remain.
    names.push_back(
        path.substr(kResources.size(), path.size() - kResources.size() - extension.size()));
  }
  return names;
}

std::string Resources::BaseName(std::string_view name) {
  // Without a slash, rfind gives npos, and adding 1 wraps to 0: the whole name.
  return std::string(name.substr(name.rfind('/') + 1));
}
