/*
 * Answers questions about the machine from SDL, /proc/cpuinfo and the build's target, and holds
 * three process-wide settings: the version, the clock and the address opener. Each setting is a
 * function-local static, made on first use, so it is ready even for a caller that runs during
 * static initialisation. An empty clock or opener stands for the system's own. Nothing locks them,
 * so a setter must not run while another thread reads.
 */
#include "engine/platform/Device.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::string& Version() {
  static std::string version = "0.0.0";
  return version;
}

std::function<std::chrono::system_clock::time_point()>& Clock() {
  static std::function<std::chrono::system_clock::time_point()> clock;
  return clock;
}

std::function<bool(const std::string&)>& Opener() {
  static std::function<bool(const std::string&)> opener;
  return opener;
}

// The first value of a "key : value" line of /proc/cpuinfo, or empty.
std::string CpuInfo(std::string_view key) {
  // Where the file does not exist the loop never runs and the result is empty.
  std::ifstream in("/proc/cpuinfo");
  std::string line;
  while (std::getline(in, line)) {
    // Only the start of the line is compared, so a short key such as "cpu" would also match "cpu
    // MHz".
    if (line.compare(0, key.size(), key) != 0) continue;
    auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    // Skips the padding after the colon: "cpu MHz : 2400.000" gives "2400.000".
    auto start = line.find_first_not_of(" \t", colon + 1);
    return start == std::string::npos ? std::string() : line.substr(start);
  }
  return {};
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  // `prefix` must be lower case already, as only `text` is lowered. The size test comes first, or
  // the comparison would read past the end of a shorter text.
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char lower, char c) { return std::tolower(static_cast<unsigned char>(c)) == lower; });
}

}  // namespace

std::vector<Locale> Device::PreferredLocales() {
  std::vector<Locale> out;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return out;
  // SDL ends the list with an entry whose language is null.
  for (SDL_Locale* l = locales; l->language; ++l) {
    Locale locale{l->language, l->country ? l->country : ""};
    std::transform(locale.language.begin(), locale.language.end(), locale.language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    out.push_back(std::move(locale));
  }
  SDL_free(locales);
  return out;
}

std::string Device::SystemLanguage() {
  auto locales = PreferredLocales();
  // "C" and "POSIX" are what a bare system reports when nobody chose a language.
  if (locales.empty() || locales[0].language == "c" || locales[0].language == "posix") return "en";
  return locales[0].language;
}

std::string Device::PlatformName() { return SDL_GetPlatform(); }

int Device::SystemMemoryMB() { return SDL_GetSystemRAM(); }

int Device::ProcessorCount() { return SDL_GetCPUCount(); }

std::string Device::ProcessorType() {
  std::string model = CpuInfo("model name");
  // Without a model name the answer is the architecture the program was built for.
  if (!model.empty()) return model;
#if defined(__x86_64__)
  return "x86_64";
#elif defined(__aarch64__)
  return "arm64";
#elif defined(__arm__)
  return "arm";
#else
  return "unknown";
#endif
}

int Device::ProcessorFrequencyMHz() {
  std::string mhz = CpuInfo("cpu MHz");
  // Adding a half rounds to the nearest: "2399.998" gives 2400, where a bare cast would give 2399.
  return mhz.empty() ? 0 : static_cast<int>(std::atof(mhz.c_str()) + 0.5);
}

const std::string& Device::ApplicationVersion() { return Version(); }

void Device::SetApplicationVersion(std::string version) { Version() = std::move(version); }

bool Device::IsOpenableUrl(std::string_view url) {
  std::size_t scheme = StartsWithNoCase(url, "https://") ? 8 : StartsWithNoCase(url, "http://") ? 7 : 0;
  if (scheme == 0 || url.size() == scheme) return false;
  // A host must follow, and nothing in the address may be a space or a control character.
  if (url[scheme] == '/' || url[scheme] == '?' || url[scheme] == '#') return false;
  // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 text, would be negative
  // and count as control characters.
  return std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7F; });
}

bool Device::OpenUrl(const std::string& url) {
  // Checked before the opener is chosen, so a replacement opener gets only addresses that pass as
  // well.
  if (!IsOpenableUrl(url)) {
    Log::Error("[Device] refused to open '" + url + "': only http:// and https:// addresses are opened");
    return false;
  }
  if (Opener()) return Opener()(url);
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Error("[Device] cannot open '" + url + "': " + SDL_GetError());
    return false;
  }
  return true;
}

std::chrono::system_clock::time_point Device::Now() { return Clock() ? Clock()() : std::chrono::system_clock::now(); }

// Passing null stores an empty function, which is what Now tests for; OpenUrl does the same with
// the opener.
void Device::SetClock(std::function<std::chrono::system_clock::time_point()> clock) { Clock() = std::move(clock); }

void Device::SetUrlOpener(std::function<bool(const std::string&)> opener) { Opener() = std::move(opener); }

}  // namespace engine
