/*
 * Awake collects the sprites by language and subscribes to language changes, then shows the first
 * sprite. Later changes pass through RefreshImageIfNeeded, which skips a language already shown.
 */
#include "toolkit/localization/LocalizedUIImage.h"

#include <stdexcept>
#include <string>

#include "engine/ui/Image.h"

namespace nimbrel::localization {

void LocalizedUIImage::Awake() {
  m_ImageComponent = GetComponent<engine::ui::Image>();
  if (!m_ImageComponent)
    throw std::logic_error("[Localization] " + gameObject().name() + " has a LocalizedUIImage but no image");
  // Taken before the first refresh, which may replace the image's sprite; afterwards the original
  // could not be read back.
  m_DefaultSprite = m_ImageComponent->sprite();
  for (const LocalizationData& data : m_Data) {
    // emplace leaves an existing entry alone and reports false, which is how a repeated language
    // is noticed.
    if (!m_Sprites.emplace(data.Language, data.Sprite).second)
      throw std::invalid_argument(std::string("[Localization] ") + gameObject().name() + " lists a sprite for " +
                                  LocalizationEngine::ToString(data.Language) + " twice");
  }
  m_LanguageChanged =
      LocalizationEngine::OnLanguageChanged.Subscribe([this](LocalizationEngine::Language) { RefreshImageIfNeeded(); });
  // The language may have been announced before this object subscribed, so the current one is
  // applied here.
  RefreshImageIfNeeded();
}

void LocalizedUIImage::RefreshImageIfNeeded() {
  LocalizationEngine::Language active = LocalizationEngine::ActiveLanguage();
  if (m_Initialized && m_Language == active) return;
  m_Initialized = true;
  m_Language = active;
  RefreshImage();
}

void LocalizedUIImage::RefreshImage() {
  auto it = m_Sprites.find(m_Language);
  m_ImageComponent->SetSprite(it != m_Sprites.end() ? it->second : m_DefaultSprite);
}

}  // namespace nimbrel::localization
