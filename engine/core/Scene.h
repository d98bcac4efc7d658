#pragma once
// Owns the game objects of one scene and runs their callbacks in frame order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

class Scene final {
 public:
  Scene();  // becomes the current scene
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  static Scene* Current();
  void MakeCurrent();

  GameObject* CreateGameObject(std::string name = "GameObject", Transform* parent = nullptr);
  // Builds a template under a parent; every Awake of the new hierarchy runs after it is built.
  GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
  template <class T>
  T* Instantiate(const Prefab& prefab, Transform* parent = nullptr) {
    GameObject* go = Instantiate(prefab, parent);
    return go ? go->GetComponent<T>() : nullptr;
  }

  // Builds count copies of a template asleep under an inactive holder (nothing of them wakes or is
  // simulated) and destroys them at the end of the frame: the Recycler keeps their blocks, so that
  // many objects can later live at once without fetching memory.
  void Prewarm(const Prefab& prefab, int count);

  // Deferred to the end of the frame.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  void DestroyImmediate(GameObject* object);

  // While a scope is open, Awake and OnEnable wait until the outermost scope closes, so a scene
  // built in code behaves as one loaded at once: every creation handler sees every object.
  class BuildScope final {
   public:
    explicit BuildScope(Scene& scene);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Scene& m_Scene;
  };

  // Components still waiting for their Awake (a scene being built) are found too.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : m_Components)
      if (auto* t = dynamic_cast<T*>(c); t && Findable(*c, includeInactive)) return t;
    for (const auto& ref : m_PendingAwake)
      if (auto* t = dynamic_cast<T*>(ref.Get()); t && AwaitingAwake(*t) && Findable(*t, includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : m_Components)
      if (auto* t = dynamic_cast<T*>(c); t && Findable(*c, includeInactive)) out.push_back(t);
    for (const auto& ref : m_PendingAwake)
      if (auto* t = dynamic_cast<T*>(ref.Get()); t && AwaitingAwake(*t) && Findable(*t, includeInactive)) out.push_back(t);
    return out;
  }
  GameObject* Find(std::string_view name) const;  // an active object by name
  std::vector<GameObject*> RootObjects() const;
  std::size_t ObjectCount() const { return m_Objects.size(); }

  RoutineScheduler& Routines() { return m_Routines; }

  // Frame phases, called by the engine in its frame order.
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void RunEndOfFrame();
  void FlushDestroys();
  void BroadcastApplicationPause(bool paused);
  void BroadcastApplicationFocus(bool focused);
  void BroadcastApplicationQuit();

 private:
  friend class GameObject;
  friend class Component;
  static bool Findable(const Component& c, bool includeInactive);
  static bool AwaitingAwake(const Component& c) { return !c.m_Awoken; }
  void RequestAwake(Component& c);
  void Awaken(Component& c);
  void FlushAwakes();
  void RefreshLive(Component& c);
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& c);
  template <class F>
  void Safely(F&& f);

  std::vector<std::unique_ptr<GameObject>> m_Objects;
  std::vector<Component*> m_Components;  // awoken components in creation order; null once gone
  std::vector<Ref<Component>> m_PendingAwake;
  std::vector<Ref<GameObject>> m_DestroyQueue;
  std::vector<Ref<Component>> m_ComponentDestroyQueue;
  RoutineScheduler m_Routines;
  int m_BuildDepth = 0;
  bool m_TearingDown = false;
};

// Shorthands acting on the object's own scene.
void Destroy(GameObject* object);
void Destroy(Component* component);
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);

}  // namespace engine
