/*
 * Only registers the component on waking and unregisters it on destruction.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/detail/UiParts.h"

namespace engine::ui {

GraphicRaycaster::~GraphicRaycaster() { detail::UnregisterPart(*this); }

void GraphicRaycaster::Awake() { detail::RegisterPart(*this, true); }

}  // namespace engine::ui
