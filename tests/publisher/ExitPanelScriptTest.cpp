/*
 * Tests the quit dialog together with the publisher glue: opening it stops game time and swaps the
 * ads, closing it undoes both, and confirming asks the engine to quit. The fixture adds a home
 * screen object and a closed panel with three buttons to the publisher scene. Tests open the panel
 * directly or through the back key and raise the buttons' clicks without a pointer. Results are
 * read from the time scale, the panel's active flag and the SDK's shown ads and recorded calls.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "publisher/ExitPanelScript.h"
#include "publisher/PublisherTestScene.h"

using quorvin::mox::publisher::ExitPanelScript;

namespace {

struct ExitPanelScriptTest : PublisherTest {
  void SetUp() override {
    PublisherTest::SetUp();
    panel.m_closeBtn = Button("Close");
    panel.m_sureBtn = Button("Sure");
    panel.m_cancelBtn = Button("Cancel");
    panel.m_HomeScreen = home;
    // Runs while the panel is still inactive. When a test starts, manager.ExitPanel already points
    // at the panel, though the fixture never assigns it.
    panel.Init();
  }
  engine::ui::Button* Button(const char* name) {
    return &engine.scene().CreateGameObject(name, &panelObject->transform())->AddComponent<engine::ui::Button>();
  }
  void Open() {
    panelObject->SetActive(true);
    driver.Step();  // its first frame binds the buttons
  }

  engine::GameObject* home = engine.scene().CreateGameObject("Canvas_Main");
  // Initialised after the base fixture's engine and before panel, which adds its script to this
  // object; keep that declaration order.
  engine::GameObject* panelObject = [this] {
    engine::GameObject* o = engine.scene().CreateGameObject("ExitPanel");
    o->SetActive(false);  // authored closed
    return o;
  }();
  ExitPanelScript& panel = panelObject->AddComponent<ExitPanelScript>();
};

}  // namespace

TEST_F(ExitPanelScriptTest, OpeningPausesAndSwapsTheHomeAdForTheBottomOne) {
  EXPECT_EQ(manager.ExitPanel, panelObject);
  LoadAds();
  manager.OnShowOrrin();
  // Half speed differs from both the usual 1 and the pause's 0, so the recorded value can only be
  // the scale in force before opening.
  engine::Time::SetTimeScale(0.5f);
  Open();
  EXPECT_EQ(panel.timescaleRecord, 0.5f);
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  EXPECT_FALSE(IsShown("mini_video"));
  EXPECT_TRUE(IsShown("load_msg"));
}

TEST_F(ExitPanelScriptTest, ClosingRestoresTimeAndBringsTheHomeAdsBackOverTheHomeScreen) {
  struct Case {
    bool cancel;  // else the close button
    bool homeActive;
  };
  // Both ways of closing, each with the home screen on and off: the banner returns in all four,
  // the home ad only over an active home screen.
  for (Case c : {Case{false, true}, Case{true, true}, Case{false, false}, Case{true, false}}) {
    PublisherSdk::Reset();
    engine::Time::SetTimeScale(1);
    home->SetActive(c.homeActive);
    LoadAds();
    Open();
    (c.cancel ? panel.m_cancelBtn : panel.m_closeBtn)->OnClick.Raise();
    EXPECT_FALSE(panelObject->activeSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FALSE(IsShown("load_msg"));
    // Steps three more seconds, so that ads asked for on closing have time to load before they are
    // looked for.
    LoadAds();
    EXPECT_TRUE(IsShown("banner"));
    EXPECT_EQ(IsShown("mini_video"), c.homeActive) << "cancel=" << c.cancel;
  }
}

TEST_F(ExitPanelScriptTest, ConfirmQuitsWithTimeRunning) {
  Open();
  ASSERT_EQ(engine::Time::TimeScale(), 0);
  panel.m_sureBtn->OnClick.Raise();
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_TRUE(engine.QuitRequested());
}

// The handler is added before the panel's first frame, and that frame must replace it: the click
// leaves stale at 0 yet still closes the panel.
TEST_F(ExitPanelScriptTest, ButtonsLoseWhateverTheyDidBefore) {
  int stale = 0;
  engine::Subscription old = panel.m_cancelBtn->OnClick.Subscribe([&] { ++stale; });
  Open();
  panel.m_cancelBtn->OnClick.Raise();
  EXPECT_EQ(stale, 0);
  EXPECT_FALSE(panelObject->activeSelf());
}

TEST_F(ExitPanelScriptTest, BackKeyOpensTheStoreDialogOrElseThePanelOverClosedAds) {
  struct Case {
    const char* what;
    bool storeDialog;
    bool panelSet;
    bool panelOpens;
  };
  // Back closes all nine of these placements in this order, although only game_win and fast_mfzs
  // are open here.
  const std::vector<std::string> closedInOrder{"game_win", "game_fail", "extra_win",     "activity_win", "game_in",
                                               "level_up", "game_out",  "activity_fail", "fast_mfzs"};
  for (Case c : {Case{"desktop", false, true, true}, Case{"store dialog", true, true, false},
                 Case{"no panel", false, false, false}}) {
    PublisherSdk::Reset();
    PublisherSdk::SetStoreExitDialog(c.storeDialog);
    manager.ExitPanel = c.panelSet ? panelObject : nullptr;
    panelObject->SetActive(false);
    LoadAds();
    PublisherSdk::Open("game_win");
    PublisherSdk::Open("fast_mfzs");
    // Forgets the calls made while setting up, so the closes counted below come from the back key
    // alone.
    PublisherSdk::Recorder().Clear();
    PressBack();
    EXPECT_EQ(panelObject->activeSelf(), c.panelOpens) << c.what;
    EXPECT_EQ(Calls("open_exit_dialog").size(), c.storeDialog ? 1u : 0u) << c.what;
    std::vector<std::string> closed;
    for (const auto& call : Calls("close")) closed.push_back(call.args.at(0).second);
    if (c.panelOpens) {
      std::vector<std::string> expected = closedInOrder;
      expected.push_back("mini_video");  // the opening panel sends the home screen's ad away
      EXPECT_EQ(closed, expected) << c.what;
      EXPECT_FALSE(IsShown("game_win") || IsShown("fast_mfzs")) << c.what;
    } else {
      EXPECT_TRUE(closed.empty()) << c.what;
      EXPECT_TRUE(IsShown("game_win") && IsShown("fast_mfzs")) << c.what;
    }
  }
}

// As a phone's back does: the second press closes the panel the first one opened, and the game
// runs again; a third opens it anew.
TEST_F(ExitPanelScriptTest, BackKeyAgainClosesThePanel) {
  engine::Time::SetTimeScale(1);
  PressBack();
  ASSERT_TRUE(panelObject->activeSelf());
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  // The time scale is 0 at this point, so the back key has to work while the game is paused.
  PressBack();
  EXPECT_FALSE(panelObject->activeSelf());
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  PressBack();
  EXPECT_TRUE(panelObject->activeSelf());
}
