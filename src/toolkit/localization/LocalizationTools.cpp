/*
 * Sets the id and variables on the label's LocalizedText before refreshing it, because the refresh
 * reads both.
 */
#include "toolkit/localization/LocalizationTools.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "toolkit/localization/LocalizedText.h"

namespace nimbrel::localization {

void LocalizationTools::Localize(engine::ui::Label& label, std::string_view textID,
                                 std::initializer_list<std::string_view> variables) {
  auto* localized = label.GetComponent<LocalizedText>();
  if (!localized) localized = &label.gameObject().AddComponent<LocalizedText>();
  localized->SetTextID(textID);
  localized->SetVariables(variables);
  // Refreshes directly, since the language-driven refresh skips when the language is unchanged,
  // even if the id is new.
  localized->RefreshText();
}

}  // namespace nimbrel::localization
