#pragma once
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/ui/fwd.h"
#include "toolkit/localization/LocalizationData.h"
#include "toolkit/localization/LocalizationEngine.h"

namespace nimbrel::localization {

// Shows, on the UI image of its object, the sprite given for the active language, or the sprite the
// image had when this behaviour was created when that language has none. Follows language changes.
class LocalizedUIImage final : public engine::Behaviour {
 public:
  // One sprite per language; a language listed twice is refused on creation (std::invalid_argument).
  explicit LocalizedUIImage(std::vector<LocalizationData> data = {}) : m_Data(std::move(data)) {}

 protected:
  void Awake() override;

 private:
  void RefreshImageIfNeeded();
  void RefreshImage();

  std::vector<LocalizationData> m_Data;
  bool m_Initialized = false;
  LocalizationEngine::Language m_Language = LocalizationEngine::Language::ENG;
  engine::ui::Image* m_ImageComponent = nullptr;
  std::map<LocalizationEngine::Language, engine::SpritePtr> m_Sprites;
  engine::SpritePtr m_DefaultSprite;
  engine::Subscription m_LanguageChanged;
};

}  // namespace nimbrel::localization
