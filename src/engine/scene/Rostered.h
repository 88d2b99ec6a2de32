#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// The base of a component class `T` whose running instances a system goes through.
template <class T>
class Rostered : public Component {
 public:
  /// In the order in which they were enabled.
  static const std::vector<T*>& Running() { return roster; }

  /// The one enabled last, or null.
  static T* Newest() { return roster.empty() ? nullptr : roster.back(); }

 protected:
  void OnEnable() override { roster.push_back(static_cast<T*>(this)); }
  void OnDisable() override { std::erase(roster, this); }

 private:
  static inline std::vector<T*> roster;
};
