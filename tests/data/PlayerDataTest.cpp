/*
 * Checks the player record from three sides: its XML text, the limits on its values, and the
 * events and saves its operations cause. Records are written to a temporary preferences store and
 * read back, while subscribers to the static PlayerData events note what was raised. Table-driven
 * suites separate refused operations, which leave everything untouched, from accepted ones, and a
 * further suite looks into the store during an event to pin whether saving comes first. Because
 * the events are shared by all records, subscriptions are held only for the length of a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <ostream>
#include <string>
#include <vector>

#include "data/PlayerData.h"
#include "data/PlayerDataXml.h"
#include "support/LogCapture.h"
#include "support/TempPrefs.h"

using namespace quorvin::mox::data;

namespace {

// Every change event, as text, while it lives.
struct EventLog {
  std::vector<std::string> raised;
  // Declared after raised, so the subscriptions are destroyed first and no callback can reach a
  // vector that is already gone.
  std::vector<engine::Subscription> subs;
  EventLog() {
    // Captures this, and the subscribers below copy that pointer. An EventLog must therefore stay
    // where it was built: a copy's callbacks would still write to the original.
    auto text = [this](std::string s) { raised.push_back(std::move(s)); };
    // Drops z and cuts x and y to whole numbers, so {4, 5, 0} becomes "(4,5)" and a missing
    // position becomes "-".
    auto pos = [](std::optional<engine::Vec3> p) { return p ? "(" + std::to_string(int(p->x)) + "," + std::to_string(int(p->y)) + ")" : std::string("-"); };
    subs.push_back(PlayerData::OnSkinUnlocked.Subscribe([=](const std::string& s) { text("SkinUnlocked " + s); }));
    subs.push_back(PlayerData::OnSkinEquipped.Subscribe([=](const std::string& s) { text("SkinEquipped " + s); }));
    subs.push_back(PlayerData::OnCurrencyGained.Subscribe([=](int n, auto p) { text("CurrencyGained " + std::to_string(n) + " " + pos(p)); }));
    subs.push_back(PlayerData::OnCurrencySpent.Subscribe([=](int n) { text("CurrencySpent " + std::to_string(n)); }));
    subs.push_back(PlayerData::OnKeysChanged.Subscribe([=](int n, auto p) { text("KeysChanged " + std::to_string(n) + " " + pos(p)); }));
    // std::to_string turns a bool into 0 or 1, so switching a setting off is logged as, for
    // example, "Sound 0".
    subs.push_back(PlayerData::OnSoundSettingsChanged.Subscribe([=](bool b) { text("Sound " + std::to_string(b)); }));
    subs.push_back(PlayerData::OnHapticsSettingsChanged.Subscribe([=](bool b) { text("Haptics " + std::to_string(b)); }));
    subs.push_back(PlayerData::OnTiltSettingsChanged.Subscribe([=](bool b) { text("Tilt " + std::to_string(b)); }));
  }
};

// Every field differs from its value in a new record, so a field that is not written or not read
// back shows up as a difference. The skins are deliberately unsorted, so a reordered list shows up
// too. A field added to the record needs a non-default value here as well.
PlayerData Played() {
  PlayerData r;
  r.UnlockedSkins = {"Lid3", "Cup1", "Cup7", "Lid1"};
  r.EquippedCup = "Cup7";
  r.EquippedLid = "Lid3";
  r.SecretCupProgression = 0.3f;
  r.Currency = 1234;
  r.Keys = 2;
  r.Level = 41;
  r.BossLevel = 9;
  r.PendingBossLevel = true;
  // The time is 13:00:02.500001, so the round trip also has to preserve fractions of a second down
  // to the microsecond.
  r.dateTime = std::chrono::sys_days{std::chrono::year{2024} / 5 / 1} + std::chrono::hours{13} + std::chrono::microseconds{2'500'001};
  r.addLevelNum = 2;
  r.HasSeenShopTutorial = true;
  r.SoundEnabled = false;
  r.HapticsEnabled = false;
  r.TiltEnabled = false;
  return r;
}

// A final newline yields no extra empty line, so comparisons can't tell whether the text ends with
// one. A carriage return would stay on its line and make the comparison fail.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST(PlayerData, ASavedRecordLoadsBackFieldByField) {
  mox_test::TempPrefs prefs;
  PlayerData saved = Played();
  saved.Save();
  std::optional<PlayerData> loaded = PlayerData::TryLoad();
  ASSERT_TRUE(loaded);
  // The list and the time are compared on their own first, so a failure there is easier to place
  // than one in the whole-record comparison.
  EXPECT_EQ(loaded->UnlockedSkins, saved.UnlockedSkins);
  EXPECT_EQ(loaded->dateTime, saved.dateTime);
  EXPECT_EQ(*loaded, saved);
  // Needs no store, since the text goes straight from writer to reader. It covers the empty skin
  // list and the earliest date, which the played record lacks.
  EXPECT_EQ(PlayerDataXml::Read(PlayerDataXml::Write(PlayerData{})), PlayerData{});
}

TEST(PlayerData, NothingStoredLoadsNothing) {
  EXPECT_FALSE(PlayerData::TryLoad());  // no preferences store at all
  mox_test::TempPrefs prefs;
  EXPECT_FALSE(PlayerData::TryLoad());
}

TEST(PlayerData, TheStoredDocument) {
  PlayerData record;
  // A new record pins the element names, their order, the indentation and the starting values,
  // such as addLevelNum at 1 and the three settings switched on. Changing any of these changes the
  // stored format.
  std::vector<std::string> lines = Lines(PlayerDataXml::Write(record));
  EXPECT_EQ(lines, (std::vector<std::string>{
                       R"(<?xml version="1.0" encoding="utf-16"?>)",
                       R"(<PlayerData xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">)",
                       "  <UnlockedSkins />",
                       "  <EquippedCup>Cup1</EquippedCup>",
                       "  <EquippedLid>Lid1</EquippedLid>",
                       "  <SecretCupProgression>0</SecretCupProgression>",
                       "  <Currency>0</Currency>",
                       "  <Keys>0</Keys>",
                       "  <Level>0</Level>",
                       "  <BossLevel>0</BossLevel>",
                       "  <PendingBossLevel>false</PendingBossLevel>",
                       "  <dateTime>0001-01-01T00:00:00</dateTime>",
                       "  <addLevelNum>1</addLevelNum>",
                       "  <HasSeenShopTutorial>false</HasSeenShopTutorial>",
                       "  <SoundEnabled>true</SoundEnabled>",
                       "  <HapticsEnabled>true</HapticsEnabled>",
                       "  <TiltEnabled>true</TiltEnabled>",
                       "</PlayerData>",
                   }));
  lines = Lines(PlayerDataXml::Write(Played()));
  // Skips the declaration and the root element, then takes seven lines: the opening tag, four
  // skins in unlock order, the closing tag and the equipped cup.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 9),
            (std::vector<std::string>{"  <UnlockedSkins>", "    <string>Lid3</string>", "    <string>Cup1</string>",
                                      "    <string>Cup7</string>", "    <string>Lid1</string>", "  </UnlockedSkins>",
                                      "  <EquippedCup>Cup7</EquippedCup>"}));
  // The skin list now fills six lines instead of one, which moves this element from index 5 to 10.
  // The float must be written in its short form, not as 0.300000012.
  EXPECT_EQ(lines[10], "  <SecretCupProgression>0.3</SecretCupProgression>");
}

// Puts the little-endian byte order mark in front and a zero byte after each character. This is
// valid UTF-16 only for ASCII input.
std::string Utf16le(const std::string& ascii) {
  std::string out = "\xFF\xFE";
  // The braces make a two-character string; the zero byte would be lost if it were appended as a C
  // string.
  for (char c : ascii) out += std::string{c, '\0'};
  return out;
}

TEST(PlayerData, ReadsTheTextWhateverEncodingItsDeclarationNames) {
  const std::string body = "<PlayerData><EquippedCup>Cup4</EquippedCup><Currency>42</Currency></PlayerData>";
  // Four forms of the same record: single-byte text that declares utf-16, text that declares
  // utf-8, text with no declaration, and real UTF-16 bytes. The first is what a string from Write
  // looks like, so the reader can't rely on the declared encoding.
  for (const std::string& text : {R"(<?xml version="1.0" encoding="utf-16"?>)" + body, R"(<?xml version="1.0" encoding="utf-8"?>)" + body,
                                  body, Utf16le(R"(<?xml version="1.0" encoding="utf-16"?>)" + body)}) {
    SCOPED_TRACE(text.substr(0, 40));
    PlayerData record = PlayerDataXml::Read(text);
    EXPECT_EQ(record.EquippedCup, "Cup4");
    EXPECT_EQ(record.Currency, 42);
  }
}

TEST(PlayerData, AbsentElementsKeepTheNewRecordValues) {
  PlayerData expected;
  // Only Keys departs from a new record. The spaces around the 3 are tolerated and the unknown
  // element is ignored, so the rest must equal the defaults.
  expected.Keys = 3;
  EXPECT_EQ(PlayerDataXml::Read("<PlayerData>\n  <Keys> 3 </Keys>\n  <Unknown>x</Unknown>\n</PlayerData>"), expected);
}

TEST(PlayerData, TextThatIsNotARecordFailsToLoad) {
  // Covers empty text, text that is not XML, a wrong root element, values that don't parse, and a
  // document cut off inside a tag. All of them must surface as std::runtime_error or a type
  // derived from it.
  for (const char* text : {"", "not xml", "<Other><Keys>1</Keys></Other>", "<PlayerData><Keys>many</Keys></PlayerData>",
                           "<PlayerData><PendingBossLevel>yes</PendingBossLevel></PlayerData>",
                           "<PlayerData><dateTime>yesterday</dateTime></PlayerData>", "<PlayerData><Keys>1</Ke"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(PlayerDataXml::Read(text), std::runtime_error);
  }
}

TEST(PlayerData, OutOfRangeHugeOrMistypedValuesAreRefusedNamingTheField) {
  struct Case {
    const char* element;
    const char* value;
  };
  // The first twelve entries parse as numbers but break a range; the last six don't fit or don't
  // parse as their type. Level 2147483647 is refused because the displayed level is one higher and
  // would no longer fit an int.
  for (const Case& c : std::vector<Case>{{"Level", "-1"},
                                         {"Level", "2147483647"},
                                         {"BossLevel", "-7"},
                                         {"addLevelNum", "0"},
                                         {"addLevelNum", "-2"},
                                         {"Keys", "99"},
                                         {"Keys", "-1"},
                                         {"Currency", "-5"},
                                         {"SecretCupProgression", "NaN"},
                                         {"SecretCupProgression", "INF"},
                                         {"SecretCupProgression", "-0.1"},
                                         {"SecretCupProgression", "3"},
                                         {"Level", "99999999999"},
                                         {"Currency", "1e9999"},
                                         {"Keys", "many"},
                                         {"Currency", ""},
                                         {"PendingBossLevel", "2"},
                                         {"dateTime", "0001-13-01T00:00:00"}}) {
    std::string text = std::string("<PlayerData><") + c.element + ">" + c.value + "</" + c.element + "></PlayerData>";
    SCOPED_TRACE(text);
    // Caught by hand instead of with EXPECT_THROW because the message is inspected too. An
    // exception of another type would escape and fail the test.
    try {
      PlayerDataXml::Read(text);
      // Reached only when the value was accepted. The failure is recorded and the loop goes on, so
      // one run reports every such value.
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.element), std::string::npos) << e.what();
    }
  }
  // The edges themselves are sound, including a progression stored just past 1 before the win screen resets it.
  PlayerData edge = PlayerDataXml::Read(
      "<PlayerData><Level>2147483646</Level><Keys>3</Keys><addLevelNum>1</addLevelNum>"
      "<SecretCupProgression>1.0000001</SecretCupProgression></PlayerData>");
  // Only the level is compared; for the other three edge values, the absence of an exception is
  // the check.
  EXPECT_EQ(edge.Level, 2147483646);
}

TEST(PlayerData, LevelsAndCoinsStopAtTheLimitInsteadOfOverflowing) {
  mox_test::TempPrefs prefs;
  struct Case {
    int level, step, expected;
  };
  // The step is addLevelNum. From 2147483000, a step of 1000000 would give 2148483000, past the
  // int range, so the level stops at 2147483646. Starting at that limit leaves it unchanged.
  for (const Case& c : std::vector<Case>{{5, 1, 6}, {2147483645, 1, 2147483646}, {2147483646, 1, 2147483646},
                                         {2147483000, 1000000, 2147483646}, {10, 2147483646, 2147483646}}) {
    PlayerData record;
    record.Level = c.level;
    record.BossLevel = c.level;
    record.addLevelNum = c.step;
    record.NextLevel();
    EXPECT_EQ(record.Level, c.expected) << c.level << " + " << c.step;
    // The text shows the stored level plus one, so a level at the limit is displayed as
    // 2147483647. The sum is done in long long to keep the check itself clear of int overflow.
    EXPECT_EQ(std::stoll(record.DisplayedLevel()), static_cast<long long>(c.expected) + 1);
    record.NextBossLevel();
    // Boss levels advance by one whatever addLevelNum holds, and stop at the same limit. The
    // largest c.level used is 2147483646, so adding one here still fits an int.
    EXPECT_EQ(record.BossLevel, std::min(c.level + 1, 2147483646));
  }
  PlayerData rich;
  rich.Currency = 2147483600;
  // The sum would be 2147483725, which is 78 too many. Coins may reach the largest int, one more
  // than a level may, since no displayed value is derived by adding to them.
  rich.GainCurrency(125);
  EXPECT_EQ(rich.Currency, 2147483647);
}

struct SkippedCase {
  const char* name;
  std::function<bool(PlayerData&)> act;  // true when the operation says it succeeded
  const char* warning;
  friend void PrintTo(const SkippedCase& c, std::ostream* os) { *os << c.name; }
};

class SkippedOperations : public ::testing::TestWithParam<SkippedCase> {};

TEST_P(SkippedOperations, WarnAndChangeRaiseAndSaveNothing) {
  mox_test::TempPrefs prefs;
  mox_test::LogCapture log;
  PlayerData record;
  // Ten coins make a spend of 11 exactly one too many, and owning Cup1 makes unlocking it a
  // repeat.
  record.Currency = 10;
  record.UnlockedSkins = {"Cup1"};
  const PlayerData before = record;
  EventLog events;
  // The lambdas for gaining and unlocking return a literal false, so this line tests something
  // only for the two spending cases that reach the operation's own result.
  EXPECT_FALSE(GetParam().act(record));
  // The whole list is compared, so a second warning fails the test as well as a missing or
  // reworded one.
  EXPECT_EQ(log.Warnings(), (std::vector<std::string>{GetParam().warning}));
  EXPECT_EQ(record, before);
  EXPECT_TRUE(events.raised.empty());
  // The setup never saves, so a stored record could only come from the refused operation.
  EXPECT_FALSE(prefs.HasRecord());
}

INSTANTIATE_TEST_SUITE_P(
    PlayerData, SkippedOperations,
    ::testing::Values(
        SkippedCase{"GainNegative", [](PlayerData& r) { r.GainCurrency(-5, engine::Vec3{1, 2, 3}); return false; },
                    "[PlayerData] Trying to gain negative amount of currency. Skipping"},
        SkippedCase{"SpendNegative", [](PlayerData& r) { return r.SpendCurrency(-1); },
                    "[PlayerData] Trying to spend negative amount of currency. Skipping"},
        SkippedCase{"SpendTooMuch", [](PlayerData& r) { return r.SpendCurrency(11); },
                    "[PlayerData] Trying to spend more currency than player has. Skipping"},
        SkippedCase{"UnlockOwnedSkin", [](PlayerData& r) { r.UnlockSkin("Cup1"); return false; },
                    "[PlayerData] Trying to unlock already unlocked skin Cup1"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

struct ChangeCase {
  const char* name;
  std::function<void(PlayerData&)> act;
  std::function<bool(const PlayerData&)> holds;
  // The complete sequence of events expected, as EventLog words them. An empty list means that the
  // operation must raise nothing, as with NextLevel.
  std::vector<std::string> raised;
  friend void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }
};

class Changes : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(Changes, RaiseTheirEventAndSave) {
  mox_test::TempPrefs prefs;
  PlayerData record;
  EventLog events;
  // Some cases assign fields before calling the operation. Plain assignment neither saves nor
  // raises, so the log and the store reflect the operation alone.
  GetParam().act(record);
  EXPECT_TRUE(GetParam().holds(record));
  EXPECT_EQ(events.raised, GetParam().raised);
  // Stops the test here when nothing was saved, since the next line needs a record to parse.
  ASSERT_TRUE(prefs.HasRecord());
  // Compares the whole record, so the save must include fields the case assigned directly, not
  // just the one that the operation changed.
  EXPECT_EQ(PlayerDataXml::Read(prefs.Record()), record);
}

// Gain events carry the resulting balance, not the amount: 5 coins plus 7 raises 12. Key events
// likewise carry the resulting count, so a key gained at 3 still announces 3, and spending both of
// 2 keys announces 0 with no position.
INSTANTIATE_TEST_SUITE_P(
    PlayerData, Changes,
    ::testing::Values(
        ChangeCase{"SpendZeroOfZero", [](PlayerData& r) { EXPECT_TRUE(r.SpendCurrency(0)); },
                   [](const PlayerData& r) { return r.Currency == 0; }, {"CurrencySpent 0"}},
        ChangeCase{"GainCarriesTheNewBalance", [](PlayerData& r) { r.Currency = 5; r.GainCurrency(7, engine::Vec3{4, 5, 0}); },
                   [](const PlayerData& r) { return r.Currency == 12; }, {"CurrencyGained 12 (4,5)"}},
        ChangeCase{"GetCurrency", [](PlayerData& r) { r.GetCurrency(); }, [](const PlayerData& r) { return r.Currency == 99999; },
                   {"CurrencyGained 99999 (0,0)"}},
        ChangeCase{"AFourthKeyIsLostButAnnounced", [](PlayerData& r) { r.Keys = 3; r.GainKey(engine::Vec3{1, 1, 0}); },
                   [](const PlayerData& r) { return r.Keys == 3; }, {"KeysChanged 3 (1,1)"}},
        ChangeCase{"SpendKeys", [](PlayerData& r) { r.Keys = 2; r.SpendKeys(); }, [](const PlayerData& r) { return r.Keys == 0; },
                   {"KeysChanged 0 -"}},
        ChangeCase{"UnlockSkin", [](PlayerData& r) { r.UnlockSkin("Lid9"); },
                   [](const PlayerData& r) { return r.UnlockedSkins == std::vector<std::string>{"Lid9"}; }, {"SkinUnlocked Lid9"}},
        ChangeCase{"NextLevelStepsByAddLevelNum", [](PlayerData& r) { r.addLevelNum = 3; r.NextLevel(); },
                   [](const PlayerData& r) { return r.Level == 3; }, {}},
        ChangeCase{"ToggleTilt", [](PlayerData& r) { r.ToggleTilt(); }, [](const PlayerData& r) { return !r.TiltEnabled; },
                   {"Tilt 0"}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// A subscriber that reads the stored record while the event is raised: skins are stored before their
// event, coins, keys and settings just after it.
struct OrderCase {
  const char* name;
  std::function<void(PlayerData&)> act;
  std::function<std::string(const PlayerData&)> field;  // the stored value the change moves
  bool storedBeforeRaise;
  friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

class SaveAndRaise : public ::testing::TestWithParam<OrderCase> {};

// Each subscriber loads the stored record in the middle of the event. Seeing the old value means
// the event came before the save, and seeing the new value means it came after.
TEST_P(SaveAndRaise, ComeInTheRecordsOrder) {
  const OrderCase& c = GetParam();
  mox_test::TempPrefs prefs;
  PlayerData record;
  record.Currency = 20;
  record.Keys = 1;
  // This first save is required: stored() calls value() on the loaded record, which throws when
  // nothing has been stored. The 20 coins and one key give the spending cases something to take
  // away.
  record.Save();
  // Reads from the store each time, never from the record in memory, which may already have
  // changed when the event is raised.
  auto stored = [&] { return c.field(PlayerData::TryLoad().value()); };
  const std::string before = stored();
  // Declared before subs so that it outlives the callbacks that append to it.
  std::vector<std::string> seen;
  std::vector<engine::Subscription> subs;
  // All eight events are watched in every case, so an unexpected extra event adds an entry and
  // fails the final comparison.
  subs.push_back(PlayerData::OnSkinUnlocked.Subscribe([&](const std::string&) { seen.push_back(stored()); }));
  subs.push_back(PlayerData::OnSkinEquipped.Subscribe([&](const std::string&) { seen.push_back(stored()); }));
  subs.push_back(PlayerData::OnCurrencyGained.Subscribe([&](int, auto) { seen.push_back(stored()); }));
  subs.push_back(PlayerData::OnCurrencySpent.Subscribe([&](int) { seen.push_back(stored()); }));
  subs.push_back(PlayerData::OnKeysChanged.Subscribe([&](int, auto) { seen.push_back(stored()); }));
  subs.push_back(PlayerData::OnSoundSettingsChanged.Subscribe([&](bool) { seen.push_back(stored()); }));
  subs.push_back(PlayerData::OnHapticsSettingsChanged.Subscribe([&](bool) { seen.push_back(stored()); }));
  subs.push_back(PlayerData::OnTiltSettingsChanged.Subscribe([&](bool) { seen.push_back(stored()); }));
  c.act(record);
  const std::string after = stored();
  // If the operation left the chosen field as it was, the two orders could not be told apart and
  // the comparison below would prove nothing.
  ASSERT_NE(before, after);
  // Exactly one entry is expected. Spending 5 of 20 coins must show the subscriber "20", because
  // the stored "15" arrives later; unlocking the first skin must show "1", because it is already
  // stored.
  EXPECT_EQ(seen, std::vector<std::string>{c.storedBeforeRaise ? after : before});
}

// Each case picks a field as text that its operation is sure to move from the baseline, for
// example the number of skins from 0 to 1 or the equipped cup from Cup1 to Cup4.
INSTANTIATE_TEST_SUITE_P(
    PlayerData, SaveAndRaise,
    ::testing::Values(
        OrderCase{"UnlockSkin", [](PlayerData& r) { r.UnlockSkin("Cup4"); },
                  [](const PlayerData& r) { return std::to_string(r.UnlockedSkins.size()); }, true},
        OrderCase{"EquipCup", [](PlayerData& r) { r.EquipCup("Cup4"); }, [](const PlayerData& r) { return r.EquippedCup; }, true},
        OrderCase{"EquipLid", [](PlayerData& r) { r.EquipLid("Lid4"); }, [](const PlayerData& r) { return r.EquippedLid; }, true},
        OrderCase{"GainCurrency", [](PlayerData& r) { r.GainCurrency(15, std::nullopt); },
                  [](const PlayerData& r) { return std::to_string(r.Currency); }, false},
        OrderCase{"SpendCurrency", [](PlayerData& r) { r.SpendCurrency(5); },
                  [](const PlayerData& r) { return std::to_string(r.Currency); }, false},
        OrderCase{"GetCurrency", [](PlayerData& r) { r.GetCurrency(); },
                  [](const PlayerData& r) { return std::to_string(r.Currency); }, false},
        OrderCase{"GainKey", [](PlayerData& r) { r.GainKey(std::nullopt); },
                  [](const PlayerData& r) { return std::to_string(r.Keys); }, false},
        OrderCase{"SpendKeys", [](PlayerData& r) { r.SpendKeys(); }, [](const PlayerData& r) { return std::to_string(r.Keys); }, false},
        OrderCase{"GetKeys", [](PlayerData& r) { r.GetKeys(); }, [](const PlayerData& r) { return std::to_string(r.Keys); }, false},
        OrderCase{"ToggleSound", [](PlayerData& r) { r.ToggleSound(); },
                  [](const PlayerData& r) { return std::to_string(r.SoundEnabled); }, false},
        OrderCase{"ToggleHaptics", [](PlayerData& r) { r.ToggleHaptics(); },
                  [](const PlayerData& r) { return std::to_string(r.HapticsEnabled); }, false},
        OrderCase{"ToggleTilt", [](PlayerData& r) { r.ToggleTilt(); },
                  [](const PlayerData& r) { return std::to_string(r.TiltEnabled); }, false}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(PlayerData, TenProgressionIncrementsReachOne) {
  mox_test::TempPrefs prefs;
  PlayerData record;
  for (int i = 0; i < 10; ++i) record.IncreaseSecretCupProgression();
  // Repeated float additions need not land exactly on 1, so the check is for at least 1. The
  // reader has to accept a value slightly above 1 for the same reason.
  EXPECT_GE(record.SecretCupProgression, 1.0f);
  // Exact equality after a trip through text requires the writer to print enough digits to recover
  // the same float.
  EXPECT_EQ(PlayerData::TryLoad()->SecretCupProgression, record.SecretCupProgression);
}

TEST(PlayerData, TheShopTutorialFlagIsSavedOnce) {
  mox_test::TempPrefs prefs;
  PlayerData record;
  record.SetShopTutorialAsSeen();
  record.Currency = 5;  // not saved by itself
  // The flag is already set, so this call must not save. If it did, the stored currency would
  // become 5 instead of staying 0.
  record.SetShopTutorialAsSeen();
  EXPECT_EQ(PlayerData::TryLoad()->Currency, 0);
}

TEST(PlayerData, DisplayedLevelsAreOneBasedAndSkinTypesOnlyCupOrLid) {
  PlayerData record;
  record.BossLevel = 4;
  // Both counters start from zero in storage: level 0 is displayed as 1, and boss level 4 as 5.
  EXPECT_EQ(record.DisplayedLevel(), "1");
  EXPECT_EQ(record.DisplayedBossLevel(), "5");
  EXPECT_EQ(record.GetEquippedSkin(SkinType::Lid), "Lid1");
  // The value 2 is neither a cup nor a lid, and it has to throw instead of falling back to one of
  // them.
  EXPECT_THROW(record.GetEquippedSkin(static_cast<SkinType>(2)), std::out_of_range);
}

}  // namespace
