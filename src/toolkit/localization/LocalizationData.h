#pragma once
#include "engine/render/Sprite.h"
#include "toolkit/localization/LocalizationEngine.h"

namespace nimbrel::localization {

// The sprite a localized image shows in one language.
struct LocalizationData {
  LocalizationEngine::Language Language = LocalizationEngine::Language::ENG;
  engine::SpritePtr Sprite;
};

}  // namespace nimbrel::localization
