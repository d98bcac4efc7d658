/*
 * Puts the seconds in place of each placeholder in the countdown text; a text without one comes
 * back unchanged.
 */
#include "sdk/publisher/StandInAdTexts.h"

namespace sdk::publisher {

std::string StandInAdTexts::Countdown(int seconds) const {
  std::string text = countdown;
  const std::string placeholder = SECONDS_PLACEHOLDER;
  for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at))
    text.replace(at, placeholder.size(), std::to_string(seconds));
  return text;
}

}  // namespace sdk::publisher
