#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "toolkit/io/CSVFileWithLineAndColumnHeaders.h"
#include "toolkit/patterns/ProtectedSingletonBehaviour.h"

namespace nimbrel::localization {

// The scene's text table: one row per text id, one column per language. Picks the active language
// once at start (the system's, or a forced debug one) and answers lookups by id; a lookup never
// fails, it falls back to the English text or to LOCALIZATION_ERROR with a warning.
class LocalizationEngine final : public patterns::ProtectedSingletonBehaviour<LocalizationEngine> {
 public:
  enum class Language : std::int32_t { ENG = 0, FRA = 1, ITA = 2, SPA = 3, GER = 4, CHI = 5 };
  static constexpr Language ALL_LANGUAGES[] = {Language::ENG, Language::FRA, Language::ITA,
                                               Language::SPA, Language::GER, Language::CHI};

  static constexpr const char* LOCALIZATION_ERROR = "LOC_ERROR";
  // Raised when the active language is (re)determined.
  static inline engine::Event<Language> OnLanguageChanged;

  static Language ActiveLanguage();
  static bool SupportsLanguage(Language language);
  static std::string GetRawText(const std::string& id);
  static std::string GetRawText(const std::string& id, Language language);
  // Variables alternate key and value; each "#key#" is replaced by its value, pair after pair.
  static std::string GetText(const std::string& id, const std::vector<std::string>& variables = {});
  // The same into `text`, whose room is kept: a label refreshed with a text that fits allocates nothing.
  static void GetText(const std::string& id, const std::vector<std::string>& variables, std::string& text);
  // Text ids in table order; initializes the engine first. For tools.
  static std::vector<std::string> GetAllIDs();

  // The table's text. Read when the engine initializes (when it is created); later changes are not seen.
  void SetLocalizationCSV(std::string text) { m_LocalizationCSV = std::move(text); }
  // A forced language replaces system detection. Once initialized, the language is determined
  // again and announced, as a debug switch while the game runs.
  void SetDebugLanguage(bool force, Language language = Language::ENG);

  // The three-letter name, also the header of the language's column.
  static const char* ToString(Language language);
  static std::optional<Language> ParseLanguage(std::string_view name);
  // The column for the system's language, an ISO 639-1 code ("fr"); every other language is English.
  static Language LanguageForSystemLanguage(std::string_view code);

 protected:
  void Awake() override;
  void OnApplicationQuit() override { m_Quitting = true; }

 private:
  // The scene's engine, or null when it has none: lookups then fail softly like any other.
  static LocalizationEngine* TryInstance();
  void Initialize();
  Language DetermineLanguage() const;
  Language SystemLanguageIfAvailable() const;
  bool Supports(Language language) const;
  static void GetRawText(const std::string& id, Language language, std::string& text);
  void Lookup(const std::string& id, Language language, std::string& text) const;
  static void EscapeCharacters(std::string& text);

  std::string m_LocalizationCSV;
  bool m_ForceDebugLanguage = false;
  Language m_DebugLanguage = Language::ENG;
  std::optional<io::CSVFileWithLineAndColumnHeaders> m_ParsedCSV;
  std::map<Language, bool> m_SupportsLanguage;
  Language m_ActiveLanguage = Language::ENG;
  // Separate from the table: a table that failed to parse is not tried (and reported) again.
  bool m_Initialized = false;
  bool m_Quitting = false;
};

}  // namespace nimbrel::localization
