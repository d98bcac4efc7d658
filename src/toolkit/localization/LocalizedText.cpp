/*
 * Fills a label from its text id through LocalizationEngine. Start and the language event go
 * through RefreshTextIfNeeded, which skips repeats, while RefreshText works unconditionally.
 */
#include "toolkit/localization/LocalizedText.h"

#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"

namespace nimbrel::localization {

void LocalizedText::Awake() {
  m_LanguageChanged =
      LocalizationEngine::OnLanguageChanged.Subscribe([this](LocalizationEngine::Language) { RefreshTextIfNeeded(); });
}

void LocalizedText::RefreshTextIfNeeded() {
  LocalizationEngine::Language active = LocalizationEngine::ActiveLanguage();
  // The flag matters for the first call: m_Language starts as ENG, so comparing languages alone
  // would leave an English label unfilled.
  if (m_Initialized && m_Language == active) return;
  m_Initialized = true;
  m_Language = active;
  RefreshText();
}

void LocalizedText::SetVariables(std::initializer_list<std::string_view> variables) {
  // Resizing first gives each value a string to land in, and strings already there keep their
  // room.
  m_Variables.resize(variables.size());
  auto to = m_Variables.begin();
  for (std::string_view v : variables) (to++)->assign(v);
}

engine::ui::Label* LocalizedText::Text() {
  if (!m_Text) m_Text = GetComponent<engine::ui::Label>();
  return m_Text.Get();
}

void LocalizedText::RefreshText() {
  engine::ui::Label* label = Text();
  if (!label) {
    engine::Log::Error("[Localization] " + gameObject().name() + " has a LocalizedText but no label");
    return;
  }
  LocalizationEngine::GetText(m_TextID, m_Variables, m_Shown);
  label->SetText(m_Shown);
  // Comes after SetText so that the layout measures the new text.
  if (auto* group = gameObject().GetComponentInParent<engine::ui::LayoutGroup>()) group->Rebuild();
}

}  // namespace nimbrel::localization
