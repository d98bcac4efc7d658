/*
 * Owns game objects and drives their components from Awake through the frame phases to
 * destruction. A new component is awoken at once or when the outermost build scope closes, and
 * then takes a slot in m_Components, the list the phases walk. Destruction is queued, and
 * FlushDestroys runs the handlers before it frees memory. Callbacks may create or destroy objects
 * while a list is being walked, so loops go by index, gone components leave null slots, and queues
 * hold weak handles.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
Scene* g_Current = nullptr;
constexpr std::size_t NoIndex = static_cast<std::size_t>(-1);
}  // namespace

// An exception from a callback is logged and goes no further, so one failing component does not
// keep the others from running.
template <class F>
void Scene::Safely(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Exception(e);
  } catch (...) {
    Log::Exception("unknown exception in a callback");
  }
}

Scene::Scene() { g_Current = this; }

Scene::~Scene() {
  m_TearingDown = true;
  for (auto* root : RootObjects()) DestroyNow(*root);
  m_Objects.clear();
  m_Routines.StopEverything();
  // A scene created later may have taken over as current; it stays so.
  if (g_Current == this) g_Current = nullptr;
}

Scene* Scene::Current() { return g_Current; }
void Scene::MakeCurrent() { g_Current = this; }

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
  m_Objects.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
  GameObject* go = m_Objects.back().get();
  if (parent) {
    go->transform().SetParent(parent, false);
  }
  return go;
}

// A builder that throws is logged and the object is returned as far as it was built. Inside an
// outer build scope the result comes back before its Awake has run.
GameObject* Scene::Instantiate(const Prefab& prefab, Transform* parent) {
  if (!prefab) {
    Log::Error("[Scene] Instantiate of an empty template");
    return nullptr;
  }
  GameObject* go = nullptr;
  {
    BuildScope scope(*this);
    go = CreateGameObject(prefab.name, parent);
    Safely([&] { prefab.build(*go); });
  }
  return go;
}

void Scene::Prewarm(const Prefab& prefab, int count) {
  if (!prefab || count <= 0) return;
  GameObject* holder = CreateGameObject("Prewarm");
  // Deactivated before the first copy is built, since FlushAwakes passes over components whose
  // object is inactive in the hierarchy.
  holder->SetActive(false);
  for (int i = 0; i < count; ++i) Instantiate(prefab, &holder->transform());
  Destroy(holder);
}

Scene::BuildScope::BuildScope(Scene& scene) : m_Scene(scene) { ++m_Scene.m_BuildDepth; }
Scene::BuildScope::~BuildScope() {
  if (--m_Scene.m_BuildDepth == 0) m_Scene.FlushAwakes();
}

void Scene::RequestAwake(Component& c) {
  if (m_BuildDepth > 0) {
    // Held as a weak handle, so a component freed before the scope closes reads as null in
    // FlushAwakes.
    m_PendingAwake.emplace_back(&c);
    return;
  }
  Awaken(c);
}

void Scene::Awaken(Component& c) {
  if (c.m_Awoken) return;
  // Flag and slot are set before Awake runs: a repeated request then does nothing, and the
  // component can be found or destroyed from inside its own Awake.
  c.m_Awoken = true;
  c.m_SceneIndex = m_Components.size();
  m_Components.push_back(&c);
  Safely([&] { c.Awake(); });
  RefreshLive(c);
}

void Scene::FlushAwakes() {
  // An Awake that instantiates a template closes a scope of its own and flushes this same list
  // from the start. Components already awoken are skipped by Awaken, the inner call clears the
  // list, and this loop then ends because the size is 0.
  for (std::size_t i = 0; i < m_PendingAwake.size(); ++i) {
    Component* c = m_PendingAwake[i].Get();
    if (c && !c->m_Destroyed && c->gameObject().activeInHierarchy()) Awaken(*c);
  }
  m_PendingAwake.clear();
}

// Compares what the component should be with m_Live and calls OnEnable or OnDisable only on a
// change. m_Live is set before the callback, so a nested call does not repeat it. Disabling a
// component alone leaves its routines running; they stop when its object goes inactive or it is
// destroyed.
void Scene::RefreshLive(Component& c) {
  bool objectLive = c.m_GameObject->activeInHierarchy() && !c.m_Destroyed;
  bool want = c.m_Awoken && c.m_Enabled && objectLive;
  if (want && !c.m_Live) {
    c.m_Live = true;
    Safely([&] { c.OnEnable(); });
  } else if (!want && c.m_Live) {
    c.m_Live = false;
    Safely([&] { c.OnDisable(); });
  }
  if (!objectLive)
    if (auto* b = dynamic_cast<Behaviour*>(&c)) m_Routines.StopAll(b);
}

bool Scene::Findable(const Component& c, bool includeInactive) {
  if (c.m_Destroyed) return false;
  // Judged by what the component is about to be, so a singleton is found from inside its own Awake.
  return includeInactive || (c.m_Enabled && c.m_GameObject->activeInHierarchy());
}

// Marks the object at once, so a second request is ignored and Find no longer returns it, but its
// components keep running until the flush.
void Scene::Destroy(GameObject* object) {
  if (!object || object->m_Destroying) return;
  object->m_Destroying = true;
  m_DestroyQueue.emplace_back(object);
}

// Sets no mark, so a component can be queued twice; DestroyComponentNow ignores the second time.
void Scene::Destroy(Component* component) {
  if (!component || component->m_Destroyed) return;
  m_ComponentDestroyQueue.emplace_back(component);
}

void Scene::DestroyImmediate(GameObject* object) {
  if (!object) return;
  DestroyNow(*object);
  // This empties both queues, so everything else waiting for destruction goes now too.
  FlushDestroys();
}

void Scene::DestroyComponentNow(Component& c) {
  if (c.m_Destroyed) return;
  c.m_Destroyed = true;
  // With m_Destroyed set this brings OnDisable before OnDestroy, and also stops the routines. They
  // are stopped again below because OnDestroy may start new ones.
  RefreshLive(c);
  if (c.m_Awoken) Safely([&] { c.OnDestroy(); });
  if (auto* b = dynamic_cast<Behaviour*>(&c)) m_Routines.StopAll(b);
  // The slot is nulled, not erased, so the other components keep their indices and a loop under
  // way skips nothing.
  if (c.m_SceneIndex != NoIndex) m_Components[c.m_SceneIndex] = nullptr;
}

void Scene::DestroyNow(GameObject& object) {
  object.m_Destroying = true;
  // A copy, because each child removes itself from the parent's list as it is destroyed. Children
  // go before the object's own components.
  auto children = object.transform().children();
  for (Transform* child : children) DestroyNow(child->gameObject());
  for (std::size_t i = 0; i < object.m_Components.size(); ++i) DestroyComponentNow(*object.m_Components[i]);
  if (Transform* p = object.transform().parent()) std::erase(p->m_Children, &object.transform());
  object.transform().m_Parent = nullptr;
}

void Scene::FlushDestroys() {
  // Destroy handlers may queue more destroys; keep going until the queues are empty.
  // A queue's buffer goes back to it when nothing was queued meanwhile, so destroying allocates
  // only when a queue grows past any size before.
  const auto drain = [](auto& queue, const auto& destroy) {
    std::remove_reference_t<decltype(queue)> taken;
    // Handlers add to the emptied queue, not to the list being walked; the outer loop picks up
    // what they added.
    taken.swap(queue);
    for (auto& ref : taken)
      if (auto* target = ref.Get()) destroy(*target);
    taken.clear();
    if (queue.empty()) queue.swap(taken);
  };
  while (!m_DestroyQueue.empty() || !m_ComponentDestroyQueue.empty()) {
    drain(m_ComponentDestroyQueue, [this](Component& c) { DestroyComponentNow(c); });
    drain(m_DestroyQueue, [this](GameObject& go) { DestroyNow(go); });
  }
  bool anyComponentGone = false;
  for (auto& go : m_Objects) {
    // These objects are about to be freed whole, so their components need no separate removal.
    if (go->m_Destroying && !go->transform().parent()) continue;
    auto removed = std::erase_if(go->m_Components, [](const std::unique_ptr<Component>& c) { return c->m_Destroyed; });
    anyComponentGone |= removed > 0;
  }
  // Objects whose destruction ran are freed (children were detached and marked too).
  std::size_t before = m_Objects.size();
  std::erase_if(m_Objects, [](const std::unique_ptr<GameObject>& go) {
    return go->m_Destroying && !go->transform().parent() && go->transform().childCount() == 0 &&
           std::all_of(go->m_Components.begin(), go->m_Components.end(), [](auto& c) { return c->m_Destroyed; });
  });
  if (anyComponentGone || before != m_Objects.size()) {
    std::erase(m_Components, nullptr);
    // Erasing the nulls shifts positions: in [A, null, C], C moves from 2 to 1. A stale index
    // would make DestroyComponentNow null another component's slot.
    for (std::size_t i = 0; i < m_Components.size(); ++i) m_Components[i]->m_SceneIndex = i;
  }
}

GameObject* Scene::Find(std::string_view name) const {
  for (auto& go : m_Objects)
    if (go->activeInHierarchy() && !go->m_Destroying && go->name() == name) return go.get();
  return nullptr;
}

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> out;
  for (auto& go : m_Objects)
    if (!go->transform().parent()) out.push_back(go.get());
  return out;
}

void Scene::RunStarts() {
  // The count is taken once, so a component awoken by a Start, say at index 5 when the count is 5,
  // gets its own Start at the next call.
  std::size_t count = m_Components.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = m_Components[i];
    if (c && c->m_Live && !c->m_Started) {
      // Set before the call, so a Start that throws is not tried again.
      c->m_Started = true;
      Safely([&] { c->Start(); });
    }
  }
}

void Scene::RunUpdates() {
  std::size_t count = m_Components.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = m_Components[i];
    // A component awoken since RunStarts is live but not started, so its first Update waits until
    // its Start has run.
    if (c && c->m_Live && c->m_Started) Safely([&] { c->Update(); });
  }
}

void Scene::RunLateUpdates() {
  std::size_t count = m_Components.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = m_Components[i];
    if (c && c->m_Live && c->m_Started) Safely([&] { c->LateUpdate(); });
  }
}

void Scene::RunEndOfFrame() { m_Routines.TickEndOfFrame(); }

// Reaches live components even before their Start, unlike the update phases.
void Scene::BroadcastApplicationPause(bool paused) {
  std::size_t count = m_Components.size();
  for (std::size_t i = 0; i < count; ++i)
    if (Component* c = m_Components[i]; c && c->m_Live) Safely([&] { c->OnApplicationPause(paused); });
}

void Scene::BroadcastApplicationFocus(bool focused) {
  std::size_t count = m_Components.size();
  for (std::size_t i = 0; i < count; ++i)
    if (Component* c = m_Components[i]; c && c->m_Live) Safely([&] { c->OnApplicationFocus(focused); });
}

void Scene::BroadcastApplicationQuit() {
  std::size_t count = m_Components.size();
  for (std::size_t i = 0; i < count; ++i)
    if (Component* c = m_Components[i]; c && c->m_Live) Safely([&] { c->OnApplicationQuit(); });
}

void Destroy(GameObject* object) {
  if (object) object->scene().Destroy(object);
}
void Destroy(Component* component) {
  if (component) component->gameObject().scene().Destroy(component);
}
GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
  // A parent decides the scene, even when another one is current. Without either this throws,
  // while the Destroy shorthands ignore null.
  Scene* scene = parent ? &parent->gameObject().scene() : Scene::Current();
  if (!scene) throw std::logic_error("Instantiate needs a current scene");
  return scene->Instantiate(prefab, parent);
}

}  // namespace engine
