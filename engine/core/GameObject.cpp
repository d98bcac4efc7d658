/*
 * Keeps a node's activity, layer, transform and components in step and tells the components of
 * changes. Effective activity is the node's own flag combined with its parent's effective
 * activity; it is cached and pushed down the tree by RefreshActiveInHierarchy, which both
 * SetActive and OnParentChanged enter. The scene does the awakening: it is asked when a component
 * joins an active node or when its node first turns active.
 */
#include "engine/core/GameObject.h"

#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : m_Scene(&scene), m_Name(std::move(name)), m_Transform(std::make_unique<Transform>(*this)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  Scene* scene = Scene::Current();
  if (!scene) throw std::logic_error("GameObject::Create needs a current scene");
  return scene->CreateGameObject(std::move(name), parent);
}

bool GameObject::IsDestroyed(const Component& c) { return c.m_Destroyed; }

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("[GameObject] layer out of range on " + m_Name + ": " + std::to_string(layer));
    return;
  }
  if (layer == m_Layer) return;
  m_Layer = layer;
  for (std::size_t i = 0; i < m_Components.size(); ++i) m_Components[i]->OnLayerChanged();
}

void GameObject::SetActive(bool active) {
  if (m_ActiveSelf == active) return;
  m_ActiveSelf = active;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  Transform* p = m_Transform->parent();
  bool now = m_ActiveSelf && (!p || p->gameObject().m_ActiveInHierarchy);
  // Children depend on this node only through the cached flag, so an unchanged value ends the
  // walk. Under an inactive parent, SetActive(true) therefore stops here and takes effect when the
  // parent turns active.
  if (now == m_ActiveInHierarchy) return;
  m_ActiveInHierarchy = now;
  // Index loops: a callback may add components or children.
  for (std::size_t i = 0; i < m_Components.size(); ++i) {
    Component& c = *m_Components[i];
    // A component that has never awoken needs the awake request when the node turns active; in the
    // other cases, deactivation included, its live state is refreshed.
    if (now && !c.m_Awoken) m_Scene->RequestAwake(c);
    else m_Scene->RefreshLive(c);
  }
  auto children = m_Transform->children();
  for (Transform* child : children) child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // Set before RequestAwake, so that the component has its owner by the time the scene handles it.
  c.m_GameObject = this;
  // Room for a few at once: a piece or a widget gets one block rather than one per growth.
  if (m_Components.empty()) m_Components.reserve(4);
  m_Components.push_back(std::move(component));
  if (m_ActiveInHierarchy && !m_Destroying) m_Scene->RequestAwake(c);
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
  // Pose and family must be taken over while the old transform still exists; the assignment below
  // destroys it.
  t->AdoptFrom(*m_Transform);
  m_Transform = std::move(t);
}

void GameObject::OnParentChanged() {
  // Activity is settled first, so OnTransformParentChanged sees the state under the new parent.
  RefreshActiveInHierarchy();
  for (std::size_t i = 0; i < m_Components.size(); ++i) m_Components[i]->OnTransformParentChanged();
  auto children = m_Transform->children();
  for (Transform* child : children) child->gameObject().OnParentChanged();
}

}  // namespace engine
