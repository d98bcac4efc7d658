/*
 * Registers the mask as a UI part on Awake and unregisters it on destruction.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/detail/UiParts.h"

namespace engine::ui {

Mask::~Mask() { detail::UnregisterPart(*this); }

void Mask::Awake() { detail::RegisterPart(*this, true); }

}  // namespace engine::ui
