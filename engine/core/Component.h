#pragma once
// A piece of behaviour or data attached to a game object, with the lifecycle callbacks the engine
// calls. Callbacks are protected virtuals: override the ones you need.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/fwd.h"

namespace engine {

class Collider2D;
struct Collision2D;

class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *m_GameObject; }
  Transform& transform() const;
  const std::string& name() const;
  bool CompareTag(std::string_view tag) const;

  bool enabled() const { return m_Enabled; }
  void SetEnabled(bool enabled);
  // Awake has run, the component is enabled and its object is active in the hierarchy.
  bool isActiveAndEnabled() const { return m_Live; }

  template <class T>
  T* GetComponent() const;

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  // Engine services hook these to keep their own state in step with the hierarchy.
  virtual void OnTransformParentChanged() {}
  virtual void OnLayerChanged() {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class ContactDispatch;

  GameObject* m_GameObject = nullptr;
  bool m_Enabled = true;
  bool m_Awoken = false;
  bool m_Started = false;
  bool m_Live = false;
  bool m_Destroyed = false;
  std::size_t m_SceneIndex = static_cast<std::size_t>(-1);
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
  return m_GameObject->GetComponent<T>();
}
}  // namespace engine
