/*
 * Finds scene objects by relative, absolute or "//Name" paths. ResolvePath wraps the search for
 * fields and reports each failure at the field's own file and line.
 */
#include "engine/scene/ObjectPath.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneObject.h"

namespace {

/// Looks at `scope` and below it, leaving out the branch that has been searched already.
void FindOnly(const std::string& name, SceneObject& scope, const SceneObject* searched,
              SceneObject*& found) {
  if (scope.name == name) {
    if (found) {
      throw DataError(
          fmt::format("'//{}' could be '{}' or '{}'", name, found->Path(), scope.Path()));
    }
    found = &scope;
  }
  for (SceneObject* child : scope.Children()) {
    if (child != searched) FindOnly(name, *child, nullptr, found);
  }
}

}  // namespace

SceneObject* FindByPath(std::string_view path, SceneObject& from) {
  std::vector<std::string> steps = Split(path, '/');
  SceneObject* at = &from;

  if (path.starts_with("//")) {
    at = nullptr;
    // The search widens one parent at a time, so the nearest match wins; two matches are ambiguous
    // only within the same round.
    for (SceneObject *scope = &from, *searched = nullptr; scope && !at; scope = scope->parent) {
      FindOnly(steps[2], *scope, searched, at);
      searched = scope;
    }
    // In "//Door/Handle" the search has already reached Door, so its step is blanked and the walk
    // goes on with Handle.
    steps[2].clear();
  } else if (path.starts_with('/')) {
    while (at->parent) at = at->parent;
  }

  for (const std::string& step : steps) {
    if (!at || step.empty() || step == ".") continue;
    at = step == ".." ? at->parent : at->FindChild(step);
  }
  return at;
}

SceneObject& ResolvePath(const Node& node, SceneObject* holder) {
  const std::string& path = node.Scalar();
  if (!holder) node.Fail("a data asset cannot refer to a scene object");
  SceneObject* found = nullptr;
  try {
    // FindByPath would answer an empty path with the starting object, so a field's empty path is
    // kept from it.
    if (!path.empty()) found = FindByPath(path, *holder);
  } catch (const DataError& ambiguity) {
    node.Fail(ambiguity.what());
  }
  if (!found) node.Fail(fmt::format("no object at '{}' from '{}'", path, holder->Path()));
  return *found;
}
