#pragma once

#include "engine/ui/fwd.h"
#include <initializer_list>
#include <string_view>

namespace nimbrel::localization {

class LocalizationTools final {
 public:
  // Shows a text id on a label from code, now and after every language change: gives the label's
  // object a LocalizedText if it has none, and replaces its id and variables (alternating key, value).
  static void Localize(engine::ui::Label& label, std::string_view textID,
                       std::initializer_list<std::string_view> variables = {});
};

}  // namespace nimbrel::localization
