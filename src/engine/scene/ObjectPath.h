#pragma once

#include <string_view>

class SceneObject;
struct Node;

/// Follows a path as scene files write it (see docs/scene-files.md). Null when it leads nowhere;
/// throws when a "//Name" is ambiguous.
SceneObject* FindByPath(std::string_view path, SceneObject& from);

/// Follows the path in a field; one that leads nowhere is an error of that field.
SceneObject& ResolvePath(const Node& node, SceneObject* holder);
