#pragma once

#include "engine/ui/fwd.h"
#include <string>
#include <vector>

namespace nimbrel::localization {

class LocalizationTools final {
 public:
  // Shows a text id on a label from code, now and after every language change: gives the label's
  // object a LocalizedText if it has none, and replaces its id and variables (alternating key, value).
  static void Localize(engine::ui::Label& label, const std::string& textID, std::vector<std::string> variables = {});
};

}  // namespace nimbrel::localization
