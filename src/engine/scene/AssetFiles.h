#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Node;

/// The files of the assets folder, by paths relative to it.
namespace AssetFiles {

/// Where files are looked for; a folder hides the files of those after it.
void SetFolders(std::vector<std::string> folders);

/// The file's or folder's full path. A path that leads out of the assets names nothing.
std::optional<std::string> Find(std::string_view path);

/// As Find, but throws DataError when there is no such file.
std::string Require(std::string_view path);

/// The file's bytes; throws DataError when they cannot be read.
std::string Read(std::string_view path);

/// The parsed file, read once per run.
const Node& ReadYaml(const std::string& path);

/// The parsed file of data assets of that name, in "data" or else in "resources"; or null.
const Node* FindDataFile(std::string_view name);

/// The paths of all files in and below a folder, sorted.
std::vector<std::string> List(std::string_view folder);

}  // namespace AssetFiles

/// What code loads by name from the folder "resources".
namespace Resources {

/// The content of the .xml, .json or .txt file of that name.
std::optional<std::string> Text(std::string_view name);

/// The sorted names ("Sounds/click") of the files with that extension (".ogg") below a folder.
std::vector<std::string> Names(std::string_view folder, std::string_view extension);

/// The part of a name after its last slash.
std::string BaseName(std::string_view name);

}  // namespace Resources
