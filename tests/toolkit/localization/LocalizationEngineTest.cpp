/*
 * Checks the localization lookups from table text to finished string: the choice of language, the
 * fallbacks, the replacement of #name# variables and the messages logged on the way.
 * CreateLocalization puts an engine with a given table, and optionally a forced language, into the
 * scene, and the tests then ask through static calls. A lookup that cannot be answered returns
 * LOC_ERROR instead of throwing. The later tests cover how the device's language is mapped to a
 * column.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/localization/LocalizationFixture.h"

using mox_test::Language;
using nimbrel::localization::LocalizationEngine;

namespace {

// ITA, SPA and CHI have no column here, which is different from an empty cell such as NoFrench in
// FRA. The cells of Lines hold a backslash and an n, which a lookup turns into a line break. The
// bytes EF BC 81 are the full-width exclamation mark, which comes back as a plain one.
const char* const TABLE =
    "ID;ENG;FRA;GER\n"
    "Level;Level #X#;Niveau #X#;Stufe #X#\n"
    "NoFrench;Hello;;Hallo\n"
    "Blank;;;\n"
    "Lines;One\\nTwo;Un\\nDeux;Eins\\nZwei\n"
    "Bang;Go\xEF\xBC\x81;Allez\xEF\xBC\x81;Los\xEF\xBC\x81\n";

struct LocalizationEngineTest : mox_test::LocalizationFixture {};

}  // namespace

// An empty cell falls back to the ENG cell with a warning, even when that cell is empty as well:
// Blank gives an empty string, not the error text.
TEST_F(LocalizationEngineTest, LookupsFallBackToEnglishOrToTheErrorText) {
  CreateLocalization(TABLE);
  struct Case {
    const char* id;
    Language language;
    const char* text;
    const char* warning;  // empty when none is expected
  };
  const Case cases[] = {
      {"Level", Language::FRA, "Niveau #X#", ""},
      {"NoFrench", Language::FRA, "Hello",
       "[Localization] Text with id NoFrench has no value for language FRA. Using ENG text instead."},
      {"Blank", Language::GER, "",
       "[Localization] Text with id Blank has no value for language GER. Using ENG text instead."},
      {"Missing", Language::ENG, "LOC_ERROR", "[Localization] Trying to get unknown text with id Missing"},
      // A language without a column is an error, not the English text.
      {"Level", Language::ITA, "LOC_ERROR", "[Localization] Trying to get unknown text with id Level"},
      {"Lines", Language::GER, "Eins\nZwei", ""},
      {"Bang", Language::FRA, "Allez!", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Drops what start-up and the earlier cases logged, so the comparison sees this lookup alone.
    messages.clear();
    EXPECT_EQ(LocalizationEngine::GetRawText(c.id, c.language), c.text);
    // Stays empty when no warning is expected, so an unexpected warning fails the case too.
    std::vector<std::string> expected;
    if (*c.warning) expected.push_back(c.warning);
    EXPECT_EQ(Logged(engine::LogType::Warning), expected);
  }
}

TEST_F(LocalizationEngineTest, VariablesAreSubstitutedPairByPair) {
  CreateLocalization("ID;ENG\nLevel;Level #X# of #Y#, #X# again\n");
  EXPECT_EQ(LocalizationEngine::GetText("Level", {"X", "12", "Y", "40"}), "Level 12 of 40, 12 again");
  // A later pair works on the result of the earlier ones.
  EXPECT_EQ(LocalizationEngine::GetText("Level", {"X", "#Y#", "Y", "3"}), "Level 3 of 3, 3 again");
  // Without variables the placeholders stay in the text, and that is not an error.
  EXPECT_EQ(LocalizationEngine::GetText("Level"), "Level #X# of #Y#, #X# again");
  EXPECT_TRUE(Logged(engine::LogType::Error).empty());

  // An odd count turns off the whole substitution: in the second call even the complete pair X, 1
  // is left out. Each of the two calls logs its own error.
  EXPECT_EQ(LocalizationEngine::GetText("Level", {"X"}), "Level #X# of #Y#, #X# again");
  EXPECT_EQ(LocalizationEngine::GetText("Level", {"X", "1", "Y"}), "Level #X# of #Y#, #X# again");
  std::vector<std::string> expected(2, "[Localization] Variables parameter for text Level should be even (key/value)");
  EXPECT_EQ(Logged(engine::LogType::Error), expected);
}

TEST_F(LocalizationEngineTest, StartReportsLanguagesAndAnnouncesTheActiveOne) {
  std::vector<Language> announced;
  // The event is static, so it can be subscribed to before an engine exists; it has to be, since
  // the announcement comes during the creation.
  auto subscription = LocalizationEngine::OnLanguageChanged.Subscribe([&](Language l) { announced.push_back(l); });
  CreateLocalization(TABLE, Language::GER);

  // The order matters: one line per language, with or without a column, and then the active one.
  std::vector<std::string> expected{
      "[Localization] Language ENG is supported",   "[Localization] Language FRA is supported",
      "[Localization] Language ITA is unsupported", "[Localization] Language SPA is unsupported",
      "[Localization] Language GER is supported",   "[Localization] Language CHI is unsupported",
      "[Localization] Active Language is GER"};
  EXPECT_EQ(Logged(engine::LogType::Info), expected);
  EXPECT_EQ(announced, std::vector<Language>{Language::GER});
  EXPECT_EQ(LocalizationEngine::ActiveLanguage(), Language::GER);
  EXPECT_EQ(LocalizationEngine::GetText("Level", {"X", "3"}), "Stufe 3");
  EXPECT_TRUE(LocalizationEngine::SupportsLanguage(Language::FRA));
  EXPECT_FALSE(LocalizationEngine::SupportsLanguage(Language::CHI));
  // The ids come in table order, and an id without any text is listed too.
  EXPECT_EQ(LocalizationEngine::GetAllIDs(), (std::vector<std::string>{"Level", "NoFrench", "Blank", "Lines", "Bang"}));
}

TEST_F(LocalizationEngineTest, ForcedLanguageWithoutColumnAnswersTheErrorText) {
  // A forced language is kept even without a column, whereas a device language without one gives
  // way to English, as TheDevicesLanguageIsUsedWhenTheTableHasItsColumn shows.
  CreateLocalization(TABLE, Language::CHI);
  EXPECT_EQ(LocalizationEngine::ActiveLanguage(), Language::CHI);
  for (const std::string& id : LocalizationEngine::GetAllIDs())
    EXPECT_EQ(LocalizationEngine::GetRawText(id), "LOC_ERROR");
}

TEST_F(LocalizationEngineTest, DebugLanguageSwitchWhileRunningAnnouncesWithoutLogging) {
  LocalizationEngine& localization = CreateLocalization(TABLE, Language::FRA);
  std::vector<Language> announced;
  // Subscribed after the creation, so the announcement of FRA at the start is not in the list.
  auto subscription = LocalizationEngine::OnLanguageChanged.Subscribe([&](Language l) { announced.push_back(l); });
  messages.clear();

  localization.SetDebugLanguage(true, Language::GER);
  EXPECT_EQ(LocalizationEngine::GetRawText("NoFrench"), "Hallo");
  EXPECT_EQ(announced, std::vector<Language>{Language::GER});
  // No message of any type may appear, unlike at the start, where the active language is logged.
  EXPECT_TRUE(messages.empty());

  // Once the application quits, settings changes no longer reach the game.
  engine.scene().BroadcastApplicationQuit();
  localization.SetDebugLanguage(true, Language::FRA);
  EXPECT_EQ(LocalizationEngine::ActiveLanguage(), Language::GER);
  EXPECT_EQ(announced.size(), 1u);
}

TEST_F(LocalizationEngineTest, UnreadableTableIsReportedOnceAndEveryLookupFails) {
  // The third physical line has one cell too many.
  CreateLocalization("ID;ENG\nA;a\nB;b;extra\n");
  EXPECT_EQ(LocalizationEngine::GetRawText("A"), "LOC_ERROR");
  // One bad row costs the whole table: the line for A is well formed, yet its id is gone too.
  EXPECT_TRUE(LocalizationEngine::GetAllIDs().empty());
  EXPECT_EQ(LocalizationEngine::GetText("A", {"X", "1"}), "LOC_ERROR");
  // A single entry is expected after three failed requests, so the error belongs to reading the
  // table and not to the lookups.
  std::vector<std::string> expected{"[Localization] The localization table cannot be read: "
                                    "Line 3 has an inconsistent number of arguments (expected 2 got 3)"};
  EXPECT_EQ(Logged(engine::LogType::Error), expected);
  EXPECT_EQ(LocalizationEngine::ActiveLanguage(), Language::ENG);
}

// No localization is created here. The static lookup must still answer, with the same text and
// warning as for an unknown id.
TEST_F(LocalizationEngineTest, WithoutAnEngineEveryLookupFails) {
  EXPECT_EQ(LocalizationEngine::GetRawText("UI/Main/Start"), "LOC_ERROR");
  EXPECT_EQ(Logged(engine::LogType::Warning),
            std::vector<std::string>{"[Localization] Trying to get unknown text with id UI/Main/Start"});
}

TEST(LocalizationLanguages, SystemLanguagesMapToTheirColumnOrToEnglish) {
  struct Case {
    const char* code;
    Language language;
  };
  // The code has to match as a whole: frr begins with fr but gives English, as do an empty code
  // and a language the game has no column for.
  const Case cases[] = {{"fr", Language::FRA}, {"it", Language::ITA},  {"es", Language::SPA},
                        {"de", Language::GER}, {"zh", Language::CHI},  {"pt", Language::ENG},
                        {"en", Language::ENG}, {"frr", Language::ENG}, {"", Language::ENG}};
  for (const Case& c : cases) EXPECT_EQ(LocalizationEngine::LanguageForSystemLanguage(c.code), c.language) << c.code;
}

// The device's language comes from the platform's preferred locales, which read LANG here.
struct SystemLanguageTest : mox_test::LocalizationFixture {
  void SetUp() override {
    LocalizationFixture::SetUp();
    if (const char* lang = std::getenv("LANG")) saved = lang;
    ::unsetenv("LANGUAGE");
  }
  void TearDown() override {
    // Puts back the exact earlier state: a variable that was not set is removed again rather than
    // left empty.
    saved ? ::setenv("LANG", saved->c_str(), 1) : ::unsetenv("LANG");
    LocalizationFixture::TearDown();
  }
  // Empty when LANG was not set, which is not the same as LANG set to an empty string.
  std::optional<std::string> saved;
};

TEST_F(SystemLanguageTest, TheDevicesLanguageIsUsedWhenTheTableHasItsColumn) {
  struct Case {
    const char* lang;
    const char* table;
    Language active;
  };
  // The region plays no part in the choice: fr_CA picks FRA and zh_TW picks CHI. English is
  // reached in two ways, by a known language whose column is absent and by a language that has no
  // mapping.
  const Case cases[] = {
      {"fr_CA.UTF-8", "ID;ENG;FRA\n", Language::FRA},
      {"zh_TW.UTF-8", "ID;ENG;CHI\n", Language::CHI},
      {"zh_CN.UTF-8", "ID;ENG;FRA\n", Language::ENG},  // no Chinese column
      {"pt_BR.UTF-8", "ID;ENG;FRA\n", Language::ENG},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    ::setenv("LANG", c.lang, 1);
    // LANG has to be set before this call, because the language is chosen while the engine starts.
    LocalizationEngine& localization = CreateLocalization(c.table);
    EXPECT_EQ(LocalizationEngine::ActiveLanguage(), c.active);
    // Removed at once, so that the next case starts a new engine component that reads the changed
    // LANG.
    engine.scene().DestroyImmediate(&localization.gameObject());
  }
}

TEST(LocalizationLanguages, NamesRoundTripAndNothingElseParses) {
  // Running over ALL_LANGUAGES covers a language added there later, which then needs its name in
  // both directions.
  for (Language language : LocalizationEngine::ALL_LANGUAGES)
    EXPECT_EQ(LocalizationEngine::ParseLanguage(LocalizationEngine::ToString(language)), language);
  // Names are matched with their case, so the lower-case form of a valid name is refused.
  EXPECT_EQ(LocalizationEngine::ParseLanguage("fra"), std::nullopt);
  EXPECT_EQ(LocalizationEngine::ParseLanguage("POR"), std::nullopt);
}
