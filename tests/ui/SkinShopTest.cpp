// The skin shop over the real screens, driven by touches: the way in and out, the roulettes and
// what they cost, the coin ad, the tiles, the page roll and the badges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "publisher/PimloManager.h"
#include "scene/Palette.h"
#include "scene/ScreensFixture.h"
#include "sdk/publisher/PublisherSdk.h"
#include "ui/Canvas_InGame.h"
#include "ui/Canvas_Main.h"
#include "ui/Canvas_SkinMenu.h"
#include "ui/PointerUpDownButton.h"
#include "ui/SkinAccessButton.h"
#include "ui/SkinButton.h"
#include "ui/ErrorDisplayer.h"
#include "ui/SkinPage.h"
#include "ui/SkinScrollRect.h"
#include "ui/UIController.h"
#include "ui/UnlockSkinButton.h"

using namespace quorvin::mox;
using data::DataManager;
using data::SkinUnlockMethod;
using engine::ui::RectTransform;
using sdk::publisher::PublisherSdk;

namespace {

std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

// Dereferenced without a check, so the component must sit on an object that has a RectTransform.
RectTransform& RectOf(const engine::Component& c) { return *RectTransform::Of(c.gameObject()); }

// The skin as the catalogue holds it, so its Unlocked follows the record from then on. A name that
// is not there throws instead of returning null.
const data::BaseSkin& SkinNamed(const std::string& name) {
  for (const auto& skin : DataManager::Skins())
    if (skin->name == name) return *skin;
  throw std::out_of_range(name);
}

bool Owned(const std::string& name) { return SkinNamed(name).Unlocked(); }

// The screens at level 5 (the shop button shows), past the home screen.
struct ShopScene {
  // The channel set in the constructor is shared by the whole process, so the destructor clears
  // it; otherwise it would leak into the next test.
  mox_test::ScreensScene game;
  int roulettes = 0;
  engine::Subscription counting = ui::UnlockSkinButton::OnRouletteTriggered.Subscribe([this] { ++roulettes; });

  // The channel has to be set before StartAt begins the game. An empty name leaves the setting
  // alone.
  explicit ShopScene(const std::string& name, const std::string& channel = "") : game(name) {
    if (!channel.empty()) PublisherSdk::SetChannel(channel);
    game.StartAt(5);
    game.driver().TapOn(*RectTransform::Of(game.screens().home.screen->m_Start->gameObject()));
  }
  ~ShopScene() { PublisherSdk::SetChannel(""); }

  ui::Canvas_SkinMenu& shop() { return *game.screens().skinShop.screen; }
  ui::SkinScrollRect& roll() { return *shop().m_PageRoll; }
  ui::SkinAccessButton& access() { return *game.inGame().m_SkinAccessButton; }
  static data::PlayerData& record() { return DataManager::PlayerData(); }
  void Step(float seconds) { game.driver().StepSeconds(seconds); }
  void Tap(const engine::Component& c) { game.driver().TapOn(RectOf(c)); }

  // Waits a little longer than the panel's slide, so that later taps aim at tiles and buttons that
  // have stopped moving.
  void Open() {
    Tap(access());
    Step(ui::Canvas_SkinMenu::SLIDE_DURATION + 0.05f);
  }
  // Finds the page by what it unlocks and not by position, so it also reaches pages that are not
  // in view.
  ui::SkinPage& Page(SkinUnlockMethod method) {
    for (auto* page : roll().gameObject().GetComponentsInChildren<ui::SkinPage>())
      if (page->UnlockMethod() == method) return *page;
    throw std::out_of_range("no page");
  }
  // Tiles that carry no skin yet are passed over, and the null check must come before the name is
  // read.
  ui::SkinButton& Tile(const std::string& skin) {
    for (auto* tile : roll().gameObject().GetComponentsInChildren<ui::SkinButton>())
      if (tile->Skin() && tile->Skin()->name == skin) return *tile;
    throw std::out_of_range(skin);
  }
  // Owns every skin of the method but `locked`.
  static void OwnAllBut(SkinUnlockMethod method, const std::vector<std::string>& locked) {
    // Unlocking also equips, so after this call the record wears skins from this list. A test that
    // cares what is equipped must set it afterwards.
    for (const data::BaseSkin* skin : DataManager::GetLockedSkinsByUnlockMethod(method))
      if (std::find(locked.begin(), locked.end(), skin->name) == locked.end()) DataManager::UnlockAndEquipSkin(*skin);
  }
  // A quick swipe of the roll towards the next page.
  void NextPage() {
    engine::Vec2 centre = game.driver().ScreenPointOf(RectOf(roll()));
    game.Drag(centre, centre - engine::Vec2{200, 0}, 3);
    Step(ui::SkinScrollRect::SNAP_DURATION + 0.05f);
  }
  // Compares the page index with the enum's numeric value, so the pages must stand in the order of
  // SkinUnlockMethod. It swipes forward only and stays put if the roll is already at or past that
  // page.
  void ToPage(SkinUnlockMethod method) {
    while (roll().CurrentPage() < static_cast<int>(method)) NextPage();
  }
  void TapUnlock(SkinUnlockMethod method) { Tap(*Page(method).m_UnlockButton); }

  // Counts over the whole sound history and matches part of the clip's name, so tests take the
  // count beforehand and compare the difference.
  static int Played(const std::string& clip) {
    const auto& history = engine::AudioSystem::Current()->History();
    return static_cast<int>(std::count_if(history.begin(), history.end(), [&](const engine::PlayRecord& r) {
      return r.clip.find(clip) != std::string::npos;
    }));
  }
  // The tile that carries the roulette's highlight, if any.
  const ui::SkinButton* Highlighted() {
    // A tile is lit while its background has its own m_EquippedBorderColor. The first such tile is
    // returned, and null means the roulette is not on a tile.
    for (auto* tile : roll().gameObject().GetComponentsInChildren<ui::SkinButton>())
      if (tile->m_Background->color() == tile->m_EquippedBorderColor) return tile;
    return nullptr;
  }
};

TEST(SkinShopTest, TheAccessButtonOpensTheShopAndItsCloseButtonLeadsBack) {
  ShopScene s(TestName());
  PublisherSdk::Recorder().Clear();
  s.Tap(s.access());
  EXPECT_FALSE(s.game.inGame().GetCanvas().enabled());
  EXPECT_TRUE(s.shop().GetCanvas().enabled());
  // Measured straight after the tap, before the slide has had time to bring the panel up.
  EXPECT_LT(s.shop().m_MainPanel->anchoredPosition().y, -1000) << "the panel comes up from below";
  s.Step(ui::Canvas_SkinMenu::SLIDE_DURATION + 0.05f);
  EXPECT_NEAR(s.shop().m_MainPanel->anchoredPosition().y, 0, 0.01f);
  EXPECT_EQ(s.roll().CurrentPage(), 0);

  int closes = 0;
  engine::Subscription counting = ui::Canvas_SkinMenu::OnCloseIntent.Subscribe([&] { ++closes; });
  s.Tap(*s.shop().m_CloseButton);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(s.shop().GetCanvas().enabled());
  EXPECT_TRUE(s.game.inGame().GetCanvas().enabled());
  std::vector<std::string> asked;
  // Picks out the calls about two names and ignores the rest, whatever key the name is passed
  // under. The order is part of the check: load_msg is opened first, and on leaving, game_out is
  // asked for and opened before load_msg is closed.
  for (const sdk::RecordedCall& c : PublisherSdk::Recorder().Calls())
    for (const auto& [key, value] : c.args)
      if (value == "load_msg" || value == "game_out") asked.push_back(c.call + " " + value);
  EXPECT_EQ(asked,
            (std::vector<std::string>{"open_native load_msg", "may_open game_out", "open game_out", "close load_msg"}));
}

// A paid roulette: the exact price is spent, one roulette is announced, and one locked skin of the
// page is unlocked and equipped, after 16 highlights that never stay on a tile (3.04 s), or at once
// when only one is left. Input is locked all along.
TEST(SkinShopTest, APaidRouletteUnlocksOneLockedSkinOfItsPage) {
  struct Case {
    const char* what;
    SkinUnlockMethod method;
    std::vector<std::string> locked;
    int price;
    int moves;      // tiles the highlight went to
    float seconds;  // from the tap to the unlock
  };
  // The price rises as fewer skins remain on the page: 800 with two left and 1000 with one. The
  // times are the cycling plus 0.9 s for the win, so 3.04 + 0.9 = 3.94 s, or 0.9 s alone without
  // cycling.
  const Case cases[] = {
      {"one locked skin unlocks without cycling", SkinUnlockMethod::RouletteCheap, {"Cup5"}, 1000, 1, 0.9f},
      {"two locked skins alternate", SkinUnlockMethod::RouletteCheap, {"Cup4", "Cup5"}, 800, 16, 3.04f + 0.9f},
      {"2000 coins on a 2000 price",
       SkinUnlockMethod::RouletteExpensive,
       {"Lid7", "Cup8", "Lid8", "Cup9"},
       2000,
       16,
       3.04f + 0.9f},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShopScene s(TestName() + std::to_string(n++));
    ShopScene::OwnAllBut(c.method, c.locked);
    // Tops the record up or down to exactly the price, whatever it held. Ending at zero then
    // proves that the full price was taken, and that having just enough is enough.
    s.record().GainCurrency(c.price - s.record().Currency);
    s.Open();
    s.ToPage(c.method);
    ASSERT_EQ(s.Page(c.method).GetNextSkinPrice(), c.price);
    EXPECT_EQ(s.Page(c.method).m_UnlockButton->m_CostText->text(), std::to_string(c.price));
    // Taken before the tap, because opening the shop and swiping belong to the same history.
    const int steps = ShopScene::Played("RouletteStep");

    s.TapUnlock(c.method);
    // Payment, announcement and the tutorial flag all happen on the tap, long before the skin is
    // won.
    EXPECT_EQ(s.record().Currency, 0);
    EXPECT_EQ(s.roulettes, 1);
    EXPECT_TRUE(s.record().HasSeenShopTutorial);
    std::vector<std::string> moves;
    float smallest = 1;  // of the highlighted tile's scale
    // Notes a tile only when it differs from the last one noted, so the many frames spent on one
    // tile count once. If the highlight stayed put for a move, the list would come out shorter
    // than the 16 expected.
    auto follow = [&] {
      const ui::SkinButton* lit = s.Highlighted();
      if (lit && (moves.empty() || moves.back() != lit->Skin()->name)) moves.push_back(lit->Skin()->name);
      if (lit) smallest = std::min(smallest, lit->transform().localScale().x);
    };
    // Stops 0.1 s before the expected unlock; the 0.2 s stepped afterwards end 0.1 s past it. For
    // 3.94 s this brackets the unlock between about 3.84 s and 4.04 s, with input checked as
    // locked on each frame before it.
    for (float t = 0; t < c.seconds - 0.1f; t += s.game.driver().FrameTime()) {
      follow();
      EXPECT_TRUE(ui::UIController::IsLocked());
      s.game.driver().Step();
    }
    std::vector<std::string> unlocked;
    for (const std::string& name : c.locked)
      if (Owned(name)) unlocked.push_back(name);
    EXPECT_TRUE(unlocked.empty()) << "too early";
    s.Step(0.2f);
    for (const std::string& name : c.locked)
      if (Owned(name)) unlocked.push_back(name);
    // Has to stop the test on failure, because the checks below read the first entry of this list.
    ASSERT_EQ(unlocked.size(), 1u);
    EXPECT_FALSE(ui::UIController::IsLocked());
    EXPECT_EQ(s.Highlighted(), nullptr);
    ASSERT_EQ(static_cast<int>(moves.size()), c.moves);
    // Cycling plays one step sound more than it makes moves, 17 for 16; a single skin that wins
    // without cycling plays just one.
    EXPECT_EQ(ShopScene::Played("RouletteStep") - steps, c.moves == 1 ? 1 : c.moves + 1);
    EXPECT_EQ(moves.back(), unlocked.front()) << "the last highlighted tile wins";
    for (const std::string& name : moves)
      EXPECT_NE(std::find(c.locked.begin(), c.locked.end(), name), c.locked.end()) << name << " was owned";
    if (c.locked.size() == 2) {
      // With two candidates and no tile lit twice running, each highlight must equal the one two
      // places before it.
      for (std::size_t i = 2; i < moves.size(); ++i) EXPECT_EQ(moves[i], moves[i - 2]) << "they alternate";
    }
    EXPECT_EQ(s.record().GetEquippedSkin(SkinNamed(unlocked.front()).Type()), unlocked.front());
    EXPECT_EQ(s.Tile(unlocked.front()).m_Border->color(), scene::Palette::Reward) << "framed as equipped";
    EXPECT_LT(smallest, 0.95f) << "the won tile dips";
    // Looked at after the unlock, when the win animation has to be over.
    engine::Transform& won = s.Tile(unlocked.front()).transform();
    EXPECT_NEAR(won.localScale().x, 1, 1e-3f) << "and settles back";
    // The remainder maps angles to the range around zero, so 359.95 counts as -0.05 and a tile
    // resting a hair below zero still passes.
    EXPECT_NEAR(std::remainder(won.localEulerAngles().z, 360.0f), 0, 0.1f) << "and turns back";
  }
}

// Short of coins: with the coin ad ready, the watched ad pays 1000 coins and no roulette runs;
// without it, the notice says so. Nothing is spent either way.
TEST(SkinShopTest, ShortOfCoinsTheButtonOffersTheCoinAdOrSaysSo) {
  struct Case {
    const char* what;
    float wait;  // before opening the shop: the ads load in 2 s
    int coinsAfter;
    bool notice;
  };
  const Case cases[] = {{"the coin ad is ready", 2.5f, 50 + 1000, false}, {"no ad yet", 0, 50, true}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // These cases run on the store channel, unlike the other tests here, which leave the channel
    // empty.
    ShopScene s(TestName() + std::to_string(n++), "store");
    const engine::ui::Label& notice =
        *engine::Scene::Current()->FindObjectOfType<ui::ErrorDisplayer>()->m_TextMessage;
    // Fifty coins are far below the cheapest roulette, so the button cannot start one in either
    // case.
    s.record().GainCurrency(50 - s.record().Currency);
    // At 2.5 s the ad has loaded; with no wait the shop opens before it can have.
    s.Step(c.wait);
    s.Open();
    ui::UnlockSkinButton& button = *s.Page(SkinUnlockMethod::RouletteCheap).m_UnlockButton;
    // The choice follows the ad as well as the coins: without an ad the enoughMoney part shows
    // although the player is short, and the tap then ends in the notice.
    EXPECT_EQ(button.addMoney->activeSelf(), !c.notice);
    EXPECT_EQ(button.enoughMoney->activeSelf(), c.notice);
    const int steps = ShopScene::Played("RouletteStep");
    // A copy and not a reference, so that it still holds the old set after the tap.
    const auto owned = s.record().UnlockedSkins;
    s.TapUnlock(SkinUnlockMethod::RouletteCheap);
    // Both cases wait out the length of a video. With an ad, that earns the reward; without one,
    // it gives anything unwanted time to happen.
    s.Step(static_cast<float>(PublisherSdk::RewardedSeconds()) + 0.5f);
    EXPECT_EQ(s.record().Currency, c.coinsAfter);
    EXPECT_EQ(s.roulettes, 0);
    EXPECT_EQ(ShopScene::Played("RouletteStep"), steps);
    EXPECT_EQ(s.record().UnlockedSkins, owned);
    // Compares the text and not whether the notice is visible, since the wait may outlast the
    // notice's two seconds.
    EXPECT_EQ(notice.text() == "Not enough coins!", c.notice);
  }
}

// A locked tile only says so; an owned one is equipped by a tap, but not while a finger drags the roll.
TEST(SkinShopTest, TilesEquipOwnedSkinsOnATapOutsideADrag) {
  struct Case {
    const char* what;
    const char* skin;
    bool dragging;
    const char* sound;
    const char* equippedCup;
  };
  // The dragged case expects the same sound as a normal tap on an owned tile but the old cup: the
  // tile does receive the tap, and just the equipping is held back.
  const Case cases[] = {
      {"a locked tile", "Cup3", false, "ButtonKO", "Cup1"},
      {"an owned tile", "Cup2", false, "ButtonBubble", "Cup2"},
      {"an owned tile while the roll is dragged", "Cup2", true, "ButtonBubble", "Cup1"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShopScene s(TestName() + std::to_string(n++));
    DataManager::UnlockAndEquipSkin(SkinNamed("Cup2"));
    // Unlocking Cup2 has equipped it, so Cup1 is put back on. Otherwise a tap on Cup2 would change
    // nothing and the cases could not be told apart.
    s.record().EquipCup("Cup1");
    s.Open();
    const int before = ShopScene::Played(c.sound);
    engine::Vec2 centre = s.game.driver().ScreenPointOf(RectOf(s.roll()));
    if (c.dragging) {  // a second finger holds the roll mid-drag
      // Pointer 1 is pressed 300 pixels off the centre and then pulled 60 to the left. Press and
      // move are stepped separately, and the assertion makes sure the roll is dragging before the
      // tile is tapped.
      s.game.driver().PressAt(centre + engine::Vec2{0, 300}, 1);
      s.game.driver().Step();
      s.game.driver().MoveTo(centre + engine::Vec2{-60, 300}, 1);
      s.game.driver().Step();
      ASSERT_TRUE(s.roll().Dragging());
    }
    s.Tap(s.Tile(c.skin));
    EXPECT_EQ(ShopScene::Played(c.sound), before + 1);
    EXPECT_EQ(s.record().EquippedCup, c.equippedCup);
    // Lifts the second finger where it was left, so the drag ends before the scene goes away.
    if (c.dragging) s.game.driver().ReleaseAt(centre + engine::Vec2{-60, 300}, 1);
  }
}

// The access button counts owned skins over all skins on every unlock; its badge follows coin
// gains and unlocks, not spending alone. A page's own badge also follows spending.
TEST(SkinShopTest, TheCountAndTheBadgesFollowTheRecord) {
  ShopScene s(TestName());
  ui::SkinAccessButton& access = s.access();
  engine::GameObject& pageBadge = *s.Page(SkinUnlockMethod::RouletteCheap).m_UnlockButton->m_NewNotification;
  engine::ui::Label& count = *access.m_SkinCount;
  const int total = static_cast<int>(DataManager::Skins().size());
  const int owned = static_cast<int>(s.record().UnlockedSkins.size());
  const int price = DataManager::GetNextBuyableSkinPrice(SkinUnlockMethod::RouletteCheap);
  // The steps below need the cheap price to be the lower one: reaching it must light the badges
  // before the expensive roulette is affordable.
  ASSERT_LT(price, DataManager::GetNextBuyableSkinPrice(SkinUnlockMethod::RouletteExpensive));
  // Brings the record to zero coins. Spending alone does not refresh the access badge, so
  // Initialize is called to make it start from that state.
  s.record().SpendCurrency(s.record().Currency);
  access.Initialize();

  struct Step {
    const char* what;
    std::function<void()> act;
    int owned;
    bool accessBadge, pageBadge;
  };
  // The steps build on each other. A gain of the price lights both badges; spending 1 leaves price
  // - 1, which clears the page's badge while the access badge keeps its old state. The unlock
  // makes the access button look again, and it goes dark. Adding the expensive price on top then
  // covers both roulettes and lights both.
  const Step steps[] = {
      {"no coins", [] {}, owned, false, false},
      {"coins for the cheap roulette", [&] { s.record().GainCurrency(price); }, owned, true, true},
      {"spent below the price", [&] { s.record().SpendCurrency(1); }, owned, true, false},
      {"a skin won elsewhere", [] { DataManager::UnlockAndEquipSkin(SkinNamed("Cup15")); }, owned + 1, false, false},
      {"coins for the expensive roulette",
       [&] { s.record().GainCurrency(DataManager::GetNextBuyableSkinPrice(SkinUnlockMethod::RouletteExpensive)); },
       owned + 1, true, true},
  };
  // The checks follow each change directly, with no frame stepped, so the count and the badges
  // must be updated by the record's change itself and not by a later refresh.
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(count.text(), std::to_string(step.owned) + "/" + std::to_string(total)) << step.what;
    EXPECT_EQ(access.m_NewNotification->activeSelf(), step.accessBadge) << step.what;
    EXPECT_EQ(pageBadge.activeSelf(), step.pageBadge) << step.what;
  }
}

}  // namespace
