#pragma once
// What the stand-in ads say. English until the game hands over its own texts, in the player's
// language; ads built afterwards use them.
#include <string>

namespace sdk::publisher {

struct StandInAdTexts {
  static constexpr const char* SECONDS_PLACEHOLDER = "#X#";

  std::string badge = "AD";
  std::string interstitialTitle = "Advertisement";
  std::string interstitialBody = "A stand-in for the publisher's full-screen ad.";
  std::string rewardedTitle = "Rewarded video";
  std::string countdown = "Reward in #X# s";  // the seconds left replace the placeholder
  std::string rewardedWarning = "Close now and the reward is lost";
  std::string close = "Close";
  std::string banner = "Banner ad";
  std::string sponsored = "Sponsored";

  // The countdown's text for `seconds` left.
  std::string Countdown(int seconds) const;
};

}  // namespace sdk::publisher
