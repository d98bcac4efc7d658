/*
 * Keeps the list of enabled drawables that cameras read: enabling appends, disabling or destroying
 * removes, and the m_Registered flag keeps repeated calls from listing an object twice.
 */
#include "engine/render/Drawable.h"

#include <algorithm>

#include "engine/render/SortingLayer.h"

namespace engine {

namespace {
std::vector<Drawable*>& Registry() {
  static std::vector<Drawable*> registry;
  return registry;
}
std::uint64_t g_NextSerial = 0;
}  // namespace

Drawable::Drawable() : m_Serial(g_NextSerial++) {}

Drawable::~Drawable() { Unregister(); }

void Drawable::SetSortingLayerName(std::string_view name) { m_SortingLayer = SortingLayer::NameToValue(name); }

const std::vector<Drawable*>& Drawable::Enabled() { return Registry(); }

void Drawable::OnEnable() {
  if (m_Registered) return;
  Registry().push_back(this);
  m_Registered = true;
}

void Drawable::OnDisable() { Unregister(); }

void Drawable::Unregister() {
  if (!m_Registered) return;
  auto& r = Registry();
  // The flag means the pointer is in the list, so find does not return end(), which erase must not
  // be given.
  r.erase(std::find(r.begin(), r.end(), this));
  m_Registered = false;
}

}  // namespace engine
