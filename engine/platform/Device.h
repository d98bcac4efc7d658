#pragma once
// What the game may ask about the device it runs on, and opening a web address in the browser.
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Locale {
  std::string language;  // ISO 639-1, lower case ("fr")
  std::string country;   // ISO 3166-1, upper case ("CA"); may be empty
};

class Device final {
 public:
  // The user's preferred locales, most preferred first; may be empty.
  static std::vector<Locale> PreferredLocales();
  // The language of the first preferred locale, "en" when the system says nothing.
  static std::string SystemLanguage();
  // "Linux", "Windows", "Mac OS X", "Android", "iOS", ...
  static std::string PlatformName();
  static int SystemMemoryMB();
  static int ProcessorCount();
  // A readable name of the processor (its model where the system gives it, else its architecture).
  static std::string ProcessorType();
  // Nominal clock in MHz, 0 when the system does not say.
  static int ProcessorFrequencyMHz();
  static const std::string& ApplicationVersion();
  static void SetApplicationVersion(std::string version);

  // The date and time of the wall clock, or of the clock set in its place.
  static std::chrono::system_clock::time_point Now();
  // Replaces the wall clock (headless runs count game time from a fixed date, so that no run
  // depends on when it ran); null restores the wall clock.
  static void SetClock(std::function<std::chrono::system_clock::time_point()> clock);

  // Only http:// and https:// addresses with a host are opened; anything else is refused.
  static bool IsOpenableUrl(std::string_view url);
  // Opens the address in the browser; false (logged) when refused or when it fails.
  static bool OpenUrl(const std::string& url);
  // Replaces how addresses are opened (headless runs record them instead); null restores the browser.
  static void SetUrlOpener(std::function<bool(const std::string&)> opener);
};

}  // namespace engine
