#pragma once
// Gives a behaviour class one class-wide instance: the scene's own instance, found on first use and
// remembered. The accessor is protected, so the class itself decides what it offers class-wide.
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace nimbrel::patterns {

template <class T>
class ProtectedSingletonBehaviour : public engine::Behaviour {
 protected:
  ProtectedSingletonBehaviour() = default;

  // The current scene's instance. Found again once the remembered one is destroyed (a new scene);
  // throws std::logic_error when the current scene holds none.
  static T& Instance() {
    if (T* remembered = s_Instance.Get()) return *remembered;
    engine::Scene* scene = engine::Scene::Current();
    T* found = scene ? scene->FindObjectOfType<T>() : nullptr;
    if (!found) throw std::logic_error(std::string("[Singleton] No instance of ") + typeid(T).name() + " in the scene");
    s_Instance = found;
    return *found;
  }

 private:
  static inline engine::Ref<T> s_Instance;
};

}  // namespace nimbrel::patterns
