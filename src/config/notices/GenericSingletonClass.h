#pragma once

#include "engine/scene/Component.h"

namespace GameDev::Store {

/// The base of a component `T` of which there is one for the whole run, made on first use.
template <class T>
class GenericSingletonClass : public Component {
 public:
  static T& Instance() {
    // A `T` that a scene holds has made itself the instance when it was created.
    if (!instance) {
      const std::string name = NameOfType(typeid(T));
      SceneObject::Create(name.substr(name.rfind(':') + 1)).AddComponent<T>();
    }
    return *instance;
  }

 protected:
  void OnCreate() override { BecomeLastingInstance(instance); }

 private:
  static inline Ref<T> instance;
};

}  // namespace GameDev::Store
