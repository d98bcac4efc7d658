/*
 * Exercises the static DataManager against small built catalogs and the shipped one: level lookup,
 * rewards, skin prices, equipping, and the player's record at start-up and on saving. A
 * CatalogScene has to be made before DataManager is asked anything, because making it installs the
 * content and picks the player's record. The Skins fixture therefore sets up the preferences, log
 * capture and event handlers first and leaves the catalog to Start, so a test can store a record
 * beforehand. The record is shared by the calls of a test, so the rows of some tables build on
 * each other and must stay in order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/PlayerDataXml.h"
#include "support/CatalogScene.h"
#include "support/ContentBuilder.h"
#include "support/LogCapture.h"
#include "support/TempPrefs.h"

using namespace quorvin::mox::data;
using M = SkinUnlockMethod;

namespace {

// Comparing names instead of pointers makes a failure readable, and keeping the list's order lets
// the tests check that too.
std::vector<std::string> Names(const SkinList& skins) {
  std::vector<std::string> out;
  for (const BaseSkin* s : skins) out.push_back(s->name);
  return out;
}

TEST(DataManagerLevels, AuthoredLevelsAreTheCatalogsOwnGeneratedOnesAreNewEachTime) {
  mox_test::CatalogScene catalog(mox_test::CatalogScene::Shipped());
  // Levels count from 0, so the number of authored levels is also the number of the first
  // generated one.
  int authored = static_cast<int>(DataManager::Levels().size());
  EXPECT_EQ(DataManager::GetLevel(0), DataManager::Levels()[0]);
  EXPECT_EQ(DataManager::GetLevel(authored - 1), DataManager::GetLevel(authored - 1));
  auto generated = DataManager::GetLevel(authored);
  // The first comparison is of pointers and the next of contents: asking twice builds two separate
  // objects that are equal in value.
  EXPECT_NE(generated, DataManager::GetLevel(authored));
  EXPECT_EQ(*generated, *DataManager::GetLevel(authored));
  ASSERT_TRUE(generated->UIIngredients);

  int authoredBosses = static_cast<int>(DataManager::BossLevels().size());
  EXPECT_EQ(DataManager::GetBossLevel(authoredBosses - 1), DataManager::BossLevels().back());
  EXPECT_NE(DataManager::GetBossLevel(authoredBosses), DataManager::GetBossLevel(authoredBosses));

  EXPECT_THROW(DataManager::GetLevel(-1), std::out_of_range);
  EXPECT_THROW(DataManager::GetBossLevel(-1), std::out_of_range);
}

TEST(DataManagerLevels, TheRandomRecipeIsAnyButTheLast) {
  mox_test::CatalogScene catalog(mox_test::CatalogScene::Shipped());
  const auto& recipes = DataManager::FluidRecipes();
  // Holds addresses, so a recipe drawn many times counts once.
  std::set<const FluidRecipe*> drawn;
  // Enough draws to make a miss practically impossible: with ten equally likely candidates, the
  // chance of not seeing a given one is 0.9 to the power of 2000.
  for (int i = 0; i < 2000; ++i) drawn.insert(&DataManager::GetRandomFluidRecipe());
  // This size together with the absence of the last recipe proves that each of the others was
  // drawn.
  EXPECT_EQ(drawn.size(), recipes.size() - 1);
  EXPECT_FALSE(drawn.count(recipes.back().get()));
}

TEST(DataManagerLevels, IngredientsOfATypeComeInCatalogOrder) {
  mox_test::ContentBuilder c;
  // B is added before A, so a result sorted by name would fail, and Milk stands between them to
  // show that other types are skipped.
  const auto* b = c.Topping("B");
  c.Fluid("Milk");
  const auto* a = c.Topping("A");
  // The pointers taken above must stay valid through this move, as the expected list is made of
  // them.
  mox_test::CatalogScene catalog(std::move(c.content));
  EXPECT_EQ(DataManager::GetAllIngredientsOfType(Ingredient::Type::Topping), (IngredientList{b, a}));
  EXPECT_TRUE(DataManager::GetAllIngredientsOfType(Ingredient::Type::FloatingCube).empty());
}

TEST(DataManagerRewards, GoldForAGrade) {
  mox_test::CatalogScene catalog(Content{});
  struct Case {
    float grade;
    int coins;
  };
  // The cases fit 50 coins up to grade 75 and 3 more for each point above it: 80 gives 50 + 5 * 3
  // = 65, and 82.5 gives 50 + 22.5 = 72.5 before rounding. A negative grade and a NaN get the base
  // amount.
  for (Case c : {Case{0, 50}, Case{75, 50}, Case{80, 65}, Case{90, 95}, Case{100, 125},
                 Case{82.5f, 72},    // 72.5: a half goes to the even neighbour
                 Case{92.5f, 102},   // 102.5
                 Case{-20, 50}, Case{std::nanf(""), 50}}) {
    SCOPED_TRACE(c.grade);
    EXPECT_EQ(DataManager::GetGold(c.grade), c.coins);
  }
}

TEST(DataManagerRewards, RankForAGrade) {
  Content content;
  // The first number is the lowest grade of the rank, and a grade gets the highest rank it
  // reaches: 59.99 stays at the rank from 0, while 60 is already in the next.
  content.Ranks = {Rank{0, "Oops", "UI/Rank/Oops", "", {}, false}, Rank{60, "Good", "UI/Rank/Good", "", {}, true},
                   Rank{100, "Perfect", "UI/Rank/Perfect", "", {}, true}};
  mox_test::CatalogScene catalog(std::move(content));
  struct Case {
    float grade;
    const char* text;
  };
  for (Case c : {Case{0, "Oops"}, Case{59.99f, "Oops"}, Case{60, "Good"}, Case{99.9f, "Good"}, Case{100, "Perfect"}}) {
    SCOPED_TRACE(c.grade);
    EXPECT_EQ(DataManager::GetRank(c.grade).Text, c.text);
  }
  // Below the lowest rank's grade of 0 there is nothing to return, so the call throws.
  EXPECT_THROW(DataManager::GetRank(-0.5f), std::out_of_range);
}

// Four cheap skins with three prices, two expensive ones, one of each other kind.
Content SkinCatalog() {
  mox_test::ContentBuilder c;
  c.AddSkin<SkinCup>("Cup1", M::RouletteCheap);
  c.AddSkin<SkinLid>("Lid1", M::RouletteCheap);
  c.AddSkin<SkinCup>("Cup2", M::RouletteCheap);
  c.AddSkin<SkinLid>("Lid2", M::RouletteCheap);
  c.AddSkin<SkinCup>("Cup3", M::RouletteExpensive);
  c.AddSkin<SkinLid>("Lid3", M::RouletteExpensive);
  c.AddSkin<SkinLid>("Lid4", M::ChestRoom);
  c.AddSkin<SkinCup>("Cup5", M::MysteryBoxPlus);
  // One price fewer than there are cheap skins, so the prices run out while a cheap skin is still
  // locked.
  c.content.CheapRoulettePrices = {10, 20, 30};
  c.content.ExpensiveRoulettePrices = {500, 700};
  // Two cheap skins are owned from the start, which is why the first cheap price asked for is the
  // third one, 30.
  c.content.InitialPlayerData.UnlockedSkins = {"Cup1", "Lid1"};
  // The explicit move is needed because returning a member of a local object would otherwise copy
  // it.
  return std::move(c.content);
}

// Members are made from top to bottom and destroyed in reverse, so the preferences and the log
// exist before any catalog and outlast it.
struct Skins : ::testing::Test {
  mox_test::TempPrefs prefs;
  mox_test::LogCapture log;
  // Empty until Start, so that a test can prepare the stored record that start-up will read.
  std::optional<mox_test::CatalogScene> catalog;
  std::vector<std::string> events;
  // Declared after events because the handler writes to that vector. Both handlers share it, so
  // the order between unlocking and equipping can be checked.
  engine::Subscription unlocked = PlayerData::OnSkinUnlocked.Subscribe([this](const std::string& s) { events.push_back("unlocked " + s); });
  engine::Subscription equipped = PlayerData::OnSkinEquipped.Subscribe([this](const std::string& s) { events.push_back("equipped " + s); });

  void Start(Content content = SkinCatalog()) { catalog.emplace(std::move(content)); }
  // Throws on an unknown name, so a typo in a test fails at once. The reference belongs to the
  // current catalog and must not be used after that is replaced.
  static const BaseSkin& Skin(const std::string& name) {
    for (const auto& s : DataManager::Skins())
      if (s->name == name) return *s;
    throw std::out_of_range(name);
  }
};

TEST_F(Skins, ListsByUnlockMethodInCatalogOrder) {
  Start();
  EXPECT_EQ(Names(DataManager::GetSkinsByUnlockMethod(M::RouletteCheap)), (std::vector<std::string>{"Cup1", "Lid1", "Cup2", "Lid2"}));
  EXPECT_EQ(Names(DataManager::GetUnlockedSkinsByUnlockMethod(M::RouletteCheap)), (std::vector<std::string>{"Cup1", "Lid1"}));
  EXPECT_EQ(Names(DataManager::GetLockedSkinsByUnlockMethod(M::RouletteCheap)), (std::vector<std::string>{"Cup2", "Lid2"}));
  // The next skin is the first of the locked list, here Cup2.
  EXPECT_EQ(DataManager::GetNextLockedSkinByUnlockMethod(M::RouletteCheap)->name, "Cup2");
  const BaseSkin* random = DataManager::GetRandomLockedSkin(M::RouletteExpensive);
  ASSERT_NE(random, nullptr);
  EXPECT_EQ(random->UnlockMethod, M::RouletteExpensive);
  // No skin in this catalog has this method, and an empty choice is reported as null instead of an
  // exception.
  EXPECT_EQ(DataManager::GetNextLockedSkinByUnlockMethod(M::Unused), nullptr);
  EXPECT_EQ(DataManager::GetRandomLockedSkin(M::Unused), nullptr);

  EXPECT_TRUE(DataManager::HasRemainingMysterySkinToUnlock());
  // Cup5 is the only MysteryBoxPlus skin in the catalog, so owning it turns the answer to false.
  DataManager::UnlockAndEquipSkin(Skin("Cup5"));
  EXPECT_FALSE(DataManager::HasRemainingMysterySkinToUnlock());
}

TEST_F(Skins, RoulettePricesRiseWithEveryOwnedSkinOfTheMethod) {
  Start();
  struct Step {
    const char* unlock;  // before asking
    int cheap, expensive;
  };
  // The price is the entry at the number of owned skins of that method. Cheap starts with two
  // owned, so entry 2 is 30; Cup2 makes it three, which is past the end. Expensive goes from entry
  // 0 (500) to entry 1 (700) after Cup3, and past the end after Lid3. The steps add up, so their
  // order matters.
  for (Step s : {Step{nullptr, 30, 500}, Step{"Cup3", 30, 700}, Step{"Cup2", DataManager::UNREACHABLE_PRICE, 700},
                 Step{"Lid3", DataManager::UNREACHABLE_PRICE, DataManager::UNREACHABLE_PRICE}}) {
    if (s.unlock) DataManager::UnlockAndEquipSkin(Skin(s.unlock));
    SCOPED_TRACE(s.unlock ? s.unlock : "initial");
    EXPECT_EQ(DataManager::GetNextBuyableSkinPrice(M::RouletteCheap), s.cheap);
    EXPECT_EQ(DataManager::GetNextBuyableSkinPrice(M::RouletteExpensive), s.expensive);
  }
  // This is the largest 32-bit int, so no balance held in an int can exceed it.
  EXPECT_EQ(DataManager::UNREACHABLE_PRICE, 2147483647);
}

TEST_F(Skins, OnlyTheCoinRoulettesHavePrices) {
  Start();
  try {
    DataManager::GetNextBuyableSkinPrice(M::ChestRoom);
    FAIL();
  } catch (const std::invalid_argument& e) {
    // The whole message is compared, including the method's name in it.
    EXPECT_STREQ(e.what(), "[Skin Page] Unexpected unlock method ChestRoom");
  }
  EXPECT_THROW(DataManager::GetNextBuyableSkinPrice(M::RouletteRewarded), std::invalid_argument);
}

TEST_F(Skins, ShopTutorialWhenPastTheFirstLevelsAndTheCheapRouletteIsAffordable) {
  Start();
  // A reference to the live record, so the assignments in the loop are what DataManager sees.
  PlayerData& record = DataManager::PlayerData();
  struct Case {
    const char* name;
    int level, currency;
    bool seen, unlockCup2, expected;
  };
  // The next cheap price is 30 with two skins owned, so 30 coins are just enough and 29 are one
  // short. The last row must stay last because its unlock can't be undone; after it the price is
  // UNREACHABLE_PRICE, which even 99999 coins don't reach.
  for (Case c : {Case{"affordable", 2, 30, false, false, true}, Case{"tutorial level", 1, 30, false, false, false},
                 Case{"too poor", 2, 29, false, false, false}, Case{"seen", 2, 30, true, false, false},
                 Case{"prices ran out", 2, 99999, false, true, false}}) {
    SCOPED_TRACE(c.name);
    record.Level = c.level;
    record.Currency = c.currency;
    record.HasSeenShopTutorial = c.seen;
    if (c.unlockCup2) DataManager::UnlockAndEquipSkin(Skin("Cup2"));  // the cheap prices run out
    EXPECT_EQ(DataManager::ShouldSeeShopTutorial(), c.expected);
  }
}

TEST_F(Skins, UnlockingASkinRecordsEquipsAndSavesIt) {
  Start();
  DataManager::UnlockAndEquipSkin(Skin("Lid2"));
  EXPECT_TRUE(Skin("Lid2").Unlocked());
  // The new name is added at the end, after the skins already owned.
  EXPECT_EQ(DataManager::PlayerData().UnlockedSkins, (std::vector<std::string>{"Cup1", "Lid1", "Lid2"}));
  EXPECT_EQ(DataManager::GetEquippedLid().name, "Lid2");
  // Equipping a lid leaves the cup as it was.
  EXPECT_EQ(DataManager::GetEquippedCup().name, "Cup1");
  EXPECT_EQ(events, (std::vector<std::string>{"unlocked Lid2", "equipped Lid2"}));
  // Reads the stored text back, which shows that the unlock was saved without a separate call to
  // Save.
  EXPECT_EQ(PlayerDataXml::Read(prefs.Record()), DataManager::PlayerData());
}

TEST_F(Skins, UnlockingAnOwnedSkinOnlyWarns) {
  Start();
  // A copy, not a reference, so the comparison below can notice a change.
  PlayerData before = DataManager::PlayerData();
  DataManager::UnlockAndEquipSkin(Skin("Lid1"));
  EXPECT_EQ(log.Warnings(), (std::vector<std::string>{"[Data Manager] Trying to unlock already unlocked skin Lid1"}));
  EXPECT_EQ(DataManager::PlayerData(), before);
  EXPECT_TRUE(events.empty());
  // Nothing changed, so nothing may have been written either.
  EXPECT_FALSE(prefs.HasRecord());
}

TEST_F(Skins, UnlockAllOwnsEverythingAndEquipsTheLastCupAndLid) {
  Start();
  DataManager::UnlockAll();
  for (const auto& skin : DataManager::Skins()) EXPECT_TRUE(skin->Unlocked()) << skin->name;
  // Equal sizes, eight each, show that the two skins owned before weren't recorded a second time.
  EXPECT_EQ(DataManager::PlayerData().UnlockedSkins.size(), DataManager::Skins().size());
  // Each unlock also equips, so the last cup and the last lid in catalog order remain.
  EXPECT_EQ(DataManager::GetEquippedCup().name, "Cup5");
  EXPECT_EQ(DataManager::GetEquippedLid().name, "Lid4");
  EXPECT_EQ(log.Warnings().size(), 2u);  // Cup1 and Lid1 were owned
}

TEST_F(Skins, EquippedSkinsFallBackToTheDefaults) {
  Start();
  struct Case {
    const char *cup, *lid, *expectedCup, *expectedLid;
    std::size_t errors;
  };
  // Cup2 and Lid2 are still locked in this record but are returned all the same, as ownership
  // isn't checked here. A known skin of the wrong kind falls back silently, while an unknown name
  // logs one error, so the last row expects two.
  for (Case c : {Case{"Cup2", "Lid2", "Cup2", "Lid2", 0}, Case{"Cup1", "Cup2", "Cup1", "Lid1", 0},
                 Case{"Lid2", "Lid1", "Cup1", "Lid1", 0}, Case{"Nope", "Gone", "Cup1", "Lid1", 2}}) {
    SCOPED_TRACE(std::string(c.cup) + "/" + c.lid);
    // A new capture for each row, so the count starts from zero.
    mox_test::LogCapture errors;
    DataManager::PlayerData().EquippedCup = c.cup;
    DataManager::PlayerData().EquippedLid = c.lid;
    EXPECT_EQ(DataManager::GetEquippedCup().name, c.expectedCup);
    EXPECT_EQ(DataManager::GetEquippedLid().name, c.expectedLid);
    EXPECT_EQ(errors.Errors().size(), c.errors);
  }
  mox_test::LogCapture errors;
  DataManager::PlayerData().EquippedCup = "Nope";
  DataManager::GetEquippedCup();
  EXPECT_EQ(errors.Errors(), (std::vector<std::string>{"[DataManager] Trying to get unknown skin Nope"}));
}

TEST_F(Skins, StartUpWithoutAStoredRecordKeepsTheInitialOne) {
  Start();
  EXPECT_EQ(DataManager::PlayerData(), SkinCatalog().InitialPlayerData);
  EXPECT_TRUE(Skin("Cup1").Unlocked());
  EXPECT_FALSE(Skin("Cup2").Unlocked());
  // Starting up with the initial record doesn't write it; the first save does that.
  EXPECT_FALSE(prefs.HasRecord());
}

TEST_F(Skins, StartUpUsesTheStoredRecordAndMarksItsSkins) {
  PlayerData stored;
  stored.UnlockedSkins = {"Cup1", "Lid1", "Cup3"};
  stored.EquippedCup = "Cup3";
  stored.Currency = 77;
  // Has to come before Start, because the stored record is read while the catalog is being made.
  stored.Save();
  Start();
  EXPECT_EQ(DataManager::PlayerData(), stored);
  // The skins' unlocked flags follow the stored list: Cup3 is in it but not in the initial record.
  EXPECT_TRUE(Skin("Cup3").Unlocked());
  EXPECT_FALSE(Skin("Cup2").Unlocked());
  EXPECT_EQ(DataManager::GetEquippedCup().name, "Cup3");
}

TEST_F(Skins, ADamagedStoredRecordIsKeptAsideAndTheGameStartsAfresh) {
  // Breaks off inside an element, so it isn't well-formed XML.
  const std::string damaged = "<?xml version=\"1.0\"?><PlayerData><Currency>12";
  prefs.prefs().SetString("mox_playersave", damaged);
  Start();
  EXPECT_EQ(DataManager::PlayerData(), SkinCatalog().InitialPlayerData);
  // Exactly one error, and it must name the key under which the damaged text is kept.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("mox_playersave_damaged"), std::string::npos) << log.Errors()[0];
  // Saving the fresh record replaces the damaged one, but its text stays where a person can get it back.
  DataManager::PlayerData().NextLevel();
  // Writes may still be pending after NextLevel, so the file is read only once they are done.
  prefs.prefs().WaitForWrites();
  // A second object on the same path reads what is on disk, not what the first one holds in
  // memory.
  engine::Prefs reread(prefs.prefs().Path());
  EXPECT_EQ(reread.GetString("mox_playersave_damaged"), damaged);
  EXPECT_EQ(PlayerDataXml::Read(reread.GetString("mox_playersave")).Level, 1);
}

// The main file holds `stored`, its backup holds `previous` (each a record's text, or absent when empty).
void StoreTwoGenerations(engine::Prefs& prefs, const std::string& previous, const std::string& stored) {
  // With no previous record the first flush writes a file without the key, so the backup later has
  // no record to offer.
  if (!previous.empty()) prefs.SetString("mox_playersave", previous);
  prefs.Flush();
  prefs.SetString("mox_playersave", stored);
  // The second flush turns the file written by the first into the backup and puts the new record
  // in the main file.
  prefs.Flush();
}

TEST_F(Skins, ARefusedRecordFallsBackToTheBackupsRecordThenToTheInitialOne) {
  PlayerData good = SkinCatalog().InitialPlayerData;
  good.Level = 41;
  good.Currency = 900;
  const std::string goodText = PlayerDataXml::Write(good);
  // Well-formed XML with a value that is refused, as opposed to the torn text in the second case.
  const std::string outOfRange = "<PlayerData><Level>-1</Level><Currency>5</Currency></PlayerData>";
  struct Case {
    const char* name;
    std::string previous, stored;
    PlayerData expected;
    std::vector<std::string> errorsNaming;  // one error line each, in order
  };
  for (const Case& c : std::vector<Case>{
           {"out of range, good backup", goodText, outOfRange, good, {"Level: -1"}},
           {"torn, good backup", goodText, goodText.substr(0, goodText.size() / 2), good, {"Cannot read the stored record"}},
           {"out of range, no backup", "", outOfRange, SkinCatalog().InitialPlayerData, {"Level: -1"}},
           {"both refused", "<PlayerData><Keys>99</Keys></PlayerData>", outOfRange, SkinCatalog().InitialPlayerData,
            {"Level: -1", "backup's record is unusable too: [PlayerData] Cannot read the stored record: Keys: 99"}},
       }) {
    SCOPED_TRACE(c.name);
    // Each case gets its own store, so neither a backup nor a damaged copy carries over from the
    // case before.
    mox_test::TempPrefs store;
    mox_test::LogCapture captured;
    // The files must be in place before the catalog is made, since that is when the record is
    // chosen.
    StoreTwoGenerations(store.prefs(), c.previous, c.stored);
    catalog.emplace(SkinCatalog());
    EXPECT_EQ(DataManager::PlayerData(), c.expected);
    std::vector<std::string> errors = captured.Errors();
    ASSERT_EQ(errors.size(), c.errorsNaming.size());
    for (std::size_t i = 0; i < errors.size(); ++i) EXPECT_NE(errors[i].find(c.errorsNaming[i]), std::string::npos) << errors[i];
    // Start-up keeps the backup as it was; the first save from the fallback makes the record in use the backup.
    std::optional<std::string> backup = engine::Prefs(store.prefs().Path()).GetBackupString("mox_playersave");
    // An absent backup reads as an empty text, which matches the empty previous of the third case.
    EXPECT_EQ(backup.value_or(""), c.previous);
    DataManager::PlayerData().NextLevel();
    store.prefs().WaitForWrites();
    engine::Prefs reread(store.prefs().Path());
    // The refused text is kept word for word, whichever record the game went on with.
    EXPECT_EQ(reread.GetString("mox_playersave_damaged"), c.stored);
    backup = reread.GetBackupString("mox_playersave");
    ASSERT_TRUE(backup);
    // The backup holds the record as it was before NextLevel; the advanced one is in the main
    // file.
    EXPECT_EQ(PlayerDataXml::Read(*backup), c.expected);
    // The catalog has to go before the store, which is destroyed at the end of this pass.
    catalog.reset();
  }
}

TEST_F(Skins, PauseAndFocusChangesSaveTheRecord) {
  Start();
  PlayerData& record = DataManager::PlayerData();
  // Goes up before each event, so a save that didn't happen would leave the previous number in the
  // store and fail the check.
  int level = 0;
  for (auto change : std::vector<std::function<void()>>{[&] { catalog->scene().BroadcastApplicationPause(true); },
                                                       [&] { catalog->scene().BroadcastApplicationPause(false); },
                                                       [&] { catalog->scene().BroadcastApplicationFocus(false); },
                                                       [&] { catalog->scene().BroadcastApplicationFocus(true); }}) {
    record.Level = ++level;  // changed directly, as the lose screen's skip does
    change();
    EXPECT_EQ(PlayerDataXml::Read(prefs.StoredRecord()).Level, level);
  }
}

TEST_F(Skins, TwoSkinsWithOneNameStopTheStartUp) {
  Content content = SkinCatalog();
  // A lid that takes a cup's name: names must be unique across both kinds, because the player's
  // record refers to skins by name alone.
  auto twin = std::make_unique<SkinLid>();
  twin->name = "Cup2";
  content.Skins.push_back(std::move(twin));
  try {
    Start(std::move(content));
    FAIL() << "a catalog with two skins of one name was made";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("Two skins are named Cup2"), std::string::npos);
  }
}

}  // namespace
