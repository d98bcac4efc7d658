/*
 * Reads the text table once in Initialize, notes which languages have a column, then chooses and
 * announces the active language. Static lookups reach the scene's engine through TryInstance,
 * Lookup reads the cell and rewrites its escapes, and GetText fills in variables last. Failed
 * lookups end in GetRawText, which turns them into LOCALIZATION_ERROR. Lookups don't initialize
 * the engine, so one made earlier finds no table; GetAllIDs does initialize on demand.
 */
#include "toolkit/localization/LocalizationEngine.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "toolkit/io/CSVParser.h"

namespace nimbrel::localization {

namespace {

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again: "a" to "aa" turns "aa" into "aaaa" and stops.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // An empty search text matches at every position, so the loop might not end.
  if (from.empty()) return;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

LocalizationEngine* LocalizationEngine::TryInstance() {
  // Lookups never fail to the caller, even in a scene without an engine.
  try {
    return &Instance();
  } catch (const std::logic_error&) {
    return nullptr;
  }
}

const char* LocalizationEngine::ToString(Language language) {
  switch (language) {
    case Language::ENG: return "ENG";
    case Language::FRA: return "FRA";
    case Language::ITA: return "ITA";
    case Language::SPA: return "SPA";
    case Language::GER: return "GER";
    case Language::CHI: return "CHI";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "ENG";
}

// The match is exact and case-sensitive: "FRA" gives FRA, "fra" gives nullopt.
std::optional<LocalizationEngine::Language> LocalizationEngine::ParseLanguage(std::string_view name) {
  for (Language language : ALL_LANGUAGES)
    if (name == ToString(language)) return language;
  return std::nullopt;
}

LocalizationEngine::Language LocalizationEngine::LanguageForSystemLanguage(std::string_view code) {
  // Chinese in either script shares one column.
  if (code == "zh") return Language::CHI;
  if (code == "fr") return Language::FRA;
  if (code == "de") return Language::GER;
  if (code == "it") return Language::ITA;
  if (code == "es") return Language::SPA;
  // Codes are compared whole, so one with a region, such as "fr-CA", also ends here.
  return Language::ENG;
}

void LocalizationEngine::Awake() { Initialize(); }

void LocalizationEngine::Initialize() {
  if (m_Initialized) return;
  // Set before the event is raised, so a listener that calls GetAllIDs returns at the check above
  // instead of starting over.
  m_Initialized = true;
  std::vector<std::string> headers;
  try {
    // The parse finishes before emplace stores anything, so a parse that throws leaves m_ParsedCSV
    // empty, which Lookup and GetAllIDs test for.
    m_ParsedCSV.emplace(io::CSVParser::ParseCSVFileWithLineAndColumnHeaders(m_LocalizationCSV));
    headers = m_ParsedCSV->GetColumnHeaders();
  } catch (const std::exception& e) {
    // The game still starts: every lookup answers LOCALIZATION_ERROR.
    engine::Log::Error(std::string("[Localization] The localization table cannot be read: ") + e.what());
  }
  // After a failed parse the headers are empty and each language is marked unsupported, which
  // leaves ENG unless a debug language is forced.
  for (Language language : ALL_LANGUAGES) {
    bool supported = std::ranges::find(headers, ToString(language)) != headers.end();
    m_SupportsLanguage[language] = supported;
    engine::Log::Info(std::string("[Localization] Language ") + ToString(language) + " is " +
                      (supported ? "supported" : "unsupported"));
  }
  // Must follow the loop, because the system language is checked against the map filled there.
  m_ActiveLanguage = DetermineLanguage();
  // Raised after the field is set, since listeners may ask ActiveLanguage() instead of using the
  // argument.
  OnLanguageChanged.Raise(m_ActiveLanguage);
  engine::Log::Info(std::string("[Localization] Active Language is ") + ToString(m_ActiveLanguage));
}

void LocalizationEngine::SetDebugLanguage(bool force, Language language) {
  m_ForceDebugLanguage = force;
  m_DebugLanguage = language;
  // Before initialization the choice is only stored, and Initialize picks it up; once the
  // application quits, nothing is announced.
  if (!m_Initialized || m_Quitting) return;
  m_ActiveLanguage = DetermineLanguage();
  OnLanguageChanged.Raise(m_ActiveLanguage);
}

LocalizationEngine::Language LocalizationEngine::DetermineLanguage() const {
  // A forced language is not checked against the table's columns, unlike the system's.
  return m_ForceDebugLanguage ? m_DebugLanguage : SystemLanguageIfAvailable();
}

LocalizationEngine::Language LocalizationEngine::SystemLanguageIfAvailable() const {
  Language language = LanguageForSystemLanguage(engine::Device::SystemLanguage());
  return Supports(language) ? language : Language::ENG;
}

bool LocalizationEngine::Supports(Language language) const {
  // Before initialization the map is empty, so the answer is false.
  auto it = m_SupportsLanguage.find(language);
  return it != m_SupportsLanguage.end() && it->second;
}

void LocalizationEngine::EscapeCharacters(std::string& text) {
  ReplaceAll(text, "\\n", "\n");
  ReplaceAll(text, "\xEF\xBC\x81", "!");  // full-width exclamation mark
}

// Throws std::out_of_range without a table; GetRawText catches it. An empty cell falls back to
// ENG, and if that is empty too the result is an empty text, not an error.
void LocalizationEngine::Lookup(const std::string& id, Language language, std::string& text) const {
  if (!m_ParsedCSV) throw std::out_of_range("no localization table");
  text.assign(m_ParsedCSV->Item(id, ToString(language)).StringValue);
  EscapeCharacters(text);
  if (!text.empty()) return;
  engine::Log::Warning("[Localization] Text with id " + id + " has no value for language " + ToString(language) +
                       ". Using ENG text instead.");
  text.assign(m_ParsedCSV->Item(id, ToString(Language::ENG)).StringValue);
  EscapeCharacters(text);
}

LocalizationEngine::Language LocalizationEngine::ActiveLanguage() {
  const LocalizationEngine* self = TryInstance();
  return self ? self->m_ActiveLanguage : Language::ENG;
}

bool LocalizationEngine::SupportsLanguage(Language language) {
  const LocalizationEngine* self = TryInstance();
  return self && self->Supports(language);
}

std::string LocalizationEngine::GetRawText(const std::string& id) { return GetRawText(id, ActiveLanguage()); }

std::string LocalizationEngine::GetRawText(const std::string& id, Language language) {
  std::string text;
  GetRawText(id, language, text);
  return text;
}

void LocalizationEngine::GetRawText(const std::string& id, Language language, std::string& text) {
  if (const LocalizationEngine* self = TryInstance()) {
    try {
      self->Lookup(id, language, text);
      return;
    } catch (const std::out_of_range&) {
      // Unknown id, a language without a column or no table: all the same to the caller.
    }
  }
  engine::Log::Warning("[Localization] Trying to get unknown text with id " + id);
  // Overwrites whatever a lookup left in the text before it threw.
  text.assign(LOCALIZATION_ERROR);
}

std::string LocalizationEngine::GetText(const std::string& id, const std::vector<std::string>& variables) {
  std::string text;
  GetText(id, variables, text);
  return text;
}

void LocalizationEngine::GetText(const std::string& id, const std::vector<std::string>& variables, std::string& text) {
  GetRawText(id, ActiveLanguage(), text);
  if (variables.size() % 2 != 0) {
    engine::Log::Error("[Localization] Variables parameter for text " + id + " should be even (key/value)");
    // The text keeps its placeholders unfilled.
    return;
  }
  static thread_local std::string pattern;  // "#key#", kept
  // Later pairs also see values inserted earlier: with a = "#b#" and b = "x", "#a#" becomes "#b#"
  // and then "x".
  for (std::size_t i = 0; i < variables.size(); i += 2) {
    pattern.assign("#").append(variables[i]).append("#");
    ReplaceAll(text, pattern, variables[i + 1]);
  }
}

std::vector<std::string> LocalizationEngine::GetAllIDs() {
  LocalizationEngine* self = TryInstance();
  if (!self) return {};
  // Tools may call before Awake has run; if it has, this returns at once.
  self->Initialize();
  return self->m_ParsedCSV ? self->m_ParsedCSV->GetLineHeaders() : std::vector<std::string>{};
}

}  // namespace nimbrel::localization
