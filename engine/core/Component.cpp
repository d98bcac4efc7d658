/*
 * Answers simple questions from the owning game object and tells the scene when the enabled flag
 * changes.
 */
#include "engine/core/Component.h"

#include "engine/core/Scene.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return m_GameObject->transform(); }
const std::string& Component::name() const { return m_GameObject->name(); }
bool Component::CompareTag(std::string_view tag) const { return m_GameObject->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
  if (m_Enabled == enabled) return;
  m_Enabled = enabled;
  // Before Awake has run, only the flag is stored and the scene is not told.
  if (m_Awoken) m_GameObject->scene().RefreshLive(*this);
}

}  // namespace engine
