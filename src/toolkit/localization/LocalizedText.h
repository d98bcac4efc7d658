#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/fwd.h"
#include "toolkit/localization/LocalizationEngine.h"

namespace nimbrel::localization {

// Shows a text id, with its variables filled in, on the label of its object, and shows it again in
// the new language whenever the language changes. Layouts around the label are rebuilt at once, so
// the new text is measured in the same frame.
class LocalizedText final : public engine::Behaviour {
 public:
  LocalizedText() = default;
  explicit LocalizedText(std::string textID, std::vector<std::string> variables = {})
      : m_TextID(std::move(textID)), m_Variables(std::move(variables)) {}

  const std::string& TextID() const { return m_TextID; }
  // Both set into the room of what they replace, so a label localized again allocates nothing.
  void SetTextID(std::string_view textID) { m_TextID.assign(textID); }
  // Alternating key and value.
  const std::vector<std::string>& Variables() const { return m_Variables; }
  void SetVariables(std::initializer_list<std::string_view> variables);

  // Shows the current text now, whatever the language.
  void RefreshText();

 protected:
  void Awake() override;
  void Start() override { RefreshTextIfNeeded(); }

 private:
  void RefreshTextIfNeeded();
  engine::ui::Label* Text();

  std::string m_TextID;
  std::vector<std::string> m_Variables;
  std::string m_Shown;  // the text filled in, kept from refresh to refresh
  bool m_Initialized = false;
  LocalizationEngine::Language m_Language = LocalizationEngine::Language::ENG;
  engine::Ref<engine::ui::Label> m_Text;
  engine::Subscription m_LanguageChanged;
};

}  // namespace nimbrel::localization
