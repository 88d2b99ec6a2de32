#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "config/views/BaseCheckViewConfig.h"
#include "engine/platform/Culture.h"

// What the views that choose from a list have in common.
namespace ZeltDev::ConfigsAdapter::Views {

/// A view with nothing to choose from removes itself.
template <class Entry>
void RemoveIfEmpty(Component& view, const std::vector<Entry>& entries) {
  if (!entries.empty()) return;
  Log::Error("Пустой лист у " + view.Object().name + ", удаляем компонент");
  view.Destroy();
}

/// The first entry whose key equals `value` in any letter case, or null.
template <class Entry>
const Entry* FindByKey(const std::vector<Entry>& entries, std::string Entry::*key,
                       const std::string& value) {
  const auto found = std::ranges::find(entries, Culture::ToLower(value), [&](const Entry& entry) {
    return Culture::ToLower(entry.*key);
  });
  return found == entries.end() ? nullptr : &*found;
}

/// The entry to use when none has the key `value`.
template <class Entry>
const Entry& FallBackToFirst(const std::vector<Entry>& entries, const std::string& value) {
  Log::Error("Не найден параметр с ключом " + value + ", выставляем дефолтное значение");
  return entries.at(0);
}

}  // namespace ZeltDev::ConfigsAdapter::Views
