#pragma once
// A node of the scene: name, tag, layer, active flag, a transform and components.
// Created by a Scene, which owns it; destroyed at the end of the frame by Destroy().
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RecyclingAllocator.h"
#include "engine/core/Transform.h"
#include "engine/core/fwd.h"

namespace engine {

class GameObject final : public Object {
 public:
  ~GameObject() override;

  // A new object in the current scene.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

  const std::string& name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }
  const std::string& tag() const { return m_Tag; }
  void SetTag(std::string tag) { m_Tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return m_Tag == tag; }
  int layer() const { return m_Layer; }
  void SetLayer(int layer);  // 0..31; takes effect at once

  bool activeSelf() const { return m_ActiveSelf; }
  bool activeInHierarchy() const { return m_ActiveInHierarchy; }
  void SetActive(bool active);

  Transform& transform() const { return *m_Transform; }
  Scene& scene() const { return *m_Scene; }
  bool IsDestroying() const { return m_Destroying; }

  // Replaces the transform by a derived kind (the UI's rectangle transform), keeping pose and family.
  template <class T>
  T& SetTransformType() {
    auto t = std::make_unique<T>(*this);
    T& ref = *t;
    ReplaceTransform(std::move(t));
    return ref;
  }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (auto& c : m_Components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDestroyed(*c)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : m_Components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDestroyed(*c)) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !m_ActiveInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* c : m_Transform->children())
      if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    ForEachComponentInChildren<T>([&](T& t) { out.push_back(&t); }, includeInactive);
    return out;
  }
  // What GetComponentsInChildren lists, in its order, handed to f one by one without a list;
  // f must not add or remove components or children.
  template <class T, class F>
  void ForEachComponentInChildren(F&& f, bool includeInactive = false) const {
    if (!includeInactive && !m_ActiveInHierarchy) return;
    for (auto& c : m_Components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDestroyed(*c)) f(*t);
    for (Transform* c : m_Transform->children()) c->gameObject().ForEachComponentInChildren<T>(f, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = m_Transform.get(); t; t = t->parent())
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  using ComponentList = std::vector<std::unique_ptr<Component>, RecyclingAllocator<std::unique_ptr<Component>>>;
  const ComponentList& components() const { return m_Components; }

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;
  GameObject(Scene& scene, std::string name);

  static bool IsDestroyed(const Component& c);
  void Attach(std::unique_ptr<Component> component);
  void ReplaceTransform(std::unique_ptr<Transform> t);
  void OnParentChanged();
  void RefreshActiveInHierarchy();

  Scene* m_Scene;
  std::string m_Name;
  std::string m_Tag = "Untagged";
  int m_Layer = 0;
  bool m_ActiveSelf = true;
  bool m_ActiveInHierarchy = true;
  bool m_Destroying = false;
  std::unique_ptr<Transform> m_Transform;
  ComponentList m_Components;
};

}  // namespace engine
