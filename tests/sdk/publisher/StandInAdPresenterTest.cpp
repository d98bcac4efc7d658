#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ColorNear.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiHeadlessDriver.h"
#include "engine/ui/UiSystem.h"
#include "sdk/publisher/PublisherSdk.h"
#include "sdk/publisher/StandInAdPresenter.h"

using namespace sdk::publisher;
using engine::Color;
using engine::ui::RectTransform;

namespace {

// The camera clears to this colour, so a pixel that matches it shows the game with nothing drawn
// over it.
constexpr Color GAME_BACKGROUND = Color::FromHex(0xFFF3E0);

// The default tolerance is six steps of an 8-bit colour channel.
bool Near(Color a, Color b, float tolerance = 6.0f / 255) { return mox_test::ColorNear(a, b, tolerance); }

// A 108 x 192 headless screen (10 UI units a pixel) with a game canvas under the stand-in's.
struct StandInAdPresenterTest : ::testing::Test {
  StandInAdPresenterTest() {
    engine::Log::SetEchoToStderr(false);
    engine::FontLibrary::SetFiles(engine::FontFiles::InFolder(std::string(MOX_ASSET_DIR) + "/fonts"));
    engine::GameObject* cameraObject = engine.scene().CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 0, -10});
    auto& camera = cameraObject->AddComponent<engine::Camera>();
    camera.SetOrthographicSize(9.6f);
    camera.SetBackgroundColor(GAME_BACKGROUND);
    RectTransform& canvas = RectTransform::Create("GameCanvas");
    canvas.gameObject().AddComponent<engine::ui::Canvas>();
    canvas.gameObject().AddComponent<engine::ui::GraphicRaycaster>();
    game = &canvas;
    // The scene is in place before the SDK is attached, and the three seconds of loading can only
    // run after that.
    PublisherSdk::Reset();
    PublisherSdk::Attach(engine);
    driver.StepSeconds(3);  // everything loaded
  }
  ~StandInAdPresenterTest() override { engine::Log::SetEchoToStderr(true); }

  // The tests never create the presenter; they find it in the scene after the constructor has
  // attached the SDK.
  const StandInAdPresenter& Presenter() { return *engine.scene().FindObjectOfType<StandInAdPresenter>(); }
  // Null when the placement has no view, as after a close and a step, so it is looked up afresh
  // rather than kept.
  const StandInAdView* View(const char* name) { return Presenter().ViewOf(name); }
  // Takes the first button under the ad's root. The ad must be on screen, since the view is
  // dereferenced unchecked.
  RectTransform& CloseButtonOf(const char* name) {
    return *RectTransform::Of(View(name)->root->GetComponentInChildren<engine::ui::Button>()->gameObject());
  }
  static std::vector<std::string> Texts(const engine::GameObject& root) {
    std::vector<std::string> out;
    for (auto* label : root.GetComponentsInChildren<engine::ui::Label>()) out.push_back(label->text());
    return out;
  }
  RectTransform& Area(engine::Vec2 position, engine::Vec2 size) const {
    RectTransform& rt = RectTransform::Create("Area", game);
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta(size);
    return rt;
  }
  // Counted in pixels from the top-left corner, ten UI units each: a spot 150 units across and 540
  // down is read at (15, 54).
  Color Pixel(int x, int y) const { return renderer.ReadPixel(x, y); }

  engine::Engine engine{{::testing::TempDir() + "/mox-standin"}};
  engine::Renderer& renderer = engine.AddSubsystem<engine::Renderer>(engine::RendererDef{nullptr, 108, 192});
  engine::ui::UiSystem& ui = engine.AddSubsystem<engine::ui::UiSystem>();
  engine::ui::UiHeadlessDriver driver{engine};
  RectTransform* game = nullptr;
};

}  // namespace

TEST_F(StandInAdPresenterTest, EveryKindIsDrawnLabelledAsAnAdUntilItCloses) {
  RectTransform& area = Area({0, -700}, {900, 300});
  PublisherSdk::Open("game_win");
  PublisherSdk::Open("double_mfzs");
  PublisherSdk::Open("banner");
  PublisherSdk::OpenNative("load_msg", &area, false);
  driver.Step();
  for (const char* name : {"game_win", "double_mfzs", "banner", "load_msg"}) {
    ASSERT_NE(View(name), nullptr) << name;
    std::vector<std::string> texts = Texts(*View(name)->root);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "AD"), texts.end()) << name;
  }
  engine::ui::Canvas* canvas = Presenter().gameObject().GetComponent<engine::ui::Canvas>();
  EXPECT_EQ(ui.orderedCanvases().back(), canvas) << "drawn over the game";

  // A reference that turns false once its object is destroyed, taken while the view still exists.
  engine::Ref<engine::GameObject> interstitial = View("game_win")->root;
  for (const char* name : {"game_win", "double_mfzs", "banner", "load_msg"}) PublisherSdk::Close(name);
  driver.Step();
  for (const char* name : {"game_win", "double_mfzs", "banner", "load_msg"}) EXPECT_EQ(View(name), nullptr) << name;
  // The first step drops the views; the objects behind them are only sure to be gone a frame
  // later.
  driver.Step();
  EXPECT_FALSE(interstitial) << "its objects are gone";
}

TEST_F(StandInAdPresenterTest, RewardedVideoCountsDownAndATapOnCloseFailsIt) {
  std::vector<AdResult> heard;
  PublisherSdk::Open("box_mfzs", [&](AdResult r, const std::string&) { heard.push_back(r); });
  driver.Step();
  // The label rounds the remaining time up: just under 5 s left still reads 5, and after about
  // 2.05 s the 2.95 s left read 3.
  EXPECT_EQ(View("box_mfzs")->countdown->text(), "Reward in 5 s");
  driver.StepSeconds(2.05f);
  EXPECT_EQ(View("box_mfzs")->countdown->text(), "Reward in 3 s");
  // 2.05 s of 5 s is 0.41; the tolerance of 0.02 allows a tenth of a second, which covers the
  // extra frame stepped before.
  EXPECT_NEAR(View("box_mfzs")->progress->fillAmount(), 0.41f, 0.02f);
  driver.TapOn(CloseButtonOf("box_mfzs"));
  driver.Step();
  EXPECT_EQ(heard, std::vector<AdResult>{AdResult::Failed});
  EXPECT_EQ(View("box_mfzs"), nullptr);
}

TEST_F(StandInAdPresenterTest, FullScreenAdTakesTheTouchesMeantForTheGame) {
  RectTransform& under = Area({0, 700}, {600, 200});  // a game button above the ad's panel
  under.gameObject().AddComponent<engine::ui::Image>();
  int gameClicks = 0;
  engine::Subscription sub =
      under.gameObject().AddComponent<engine::ui::Button>().OnClick.Subscribe([&] { ++gameClicks; });
  std::vector<AdResult> heard;
  PublisherSdk::Open("level_up", [&](AdResult r, const std::string&) { heard.push_back(r); });
  driver.Step();
  // This tap misses the ad's panel but must still be swallowed, and it must not close the ad
  // either.
  driver.TapOn(under);
  ASSERT_NE(View("level_up"), nullptr);
  driver.TapOn(CloseButtonOf("level_up"));
  driver.Step();
  EXPECT_EQ(gameClicks, 0);
  EXPECT_EQ(heard, std::vector<AdResult>{AdResult::Success});
  // Shows that the button does answer to taps, so the count of zero above was the ad's doing and
  // not a dead button.
  driver.TapOn(under);
  EXPECT_EQ(gameClicks, 1) << "the game takes touches again once it closed";
}

TEST_F(StandInAdPresenterTest, NativeCardCoversItsAreaAndFollowsIt) {
  RectTransform& area = Area({-100, 400}, {700, 500});
  PublisherSdk::OpenNative("mini_video", &area, false);
  // Compares world corners, which holds whatever anchors or pivots the two rectangles use. The
  // view is fetched again on each call.
  auto expectOver = [&](const char* when) {
    engine::Vec3 a[4], v[4];
    area.GetWorldCorners(a);
    RectTransform::Of(*View("mini_video")->root)->GetWorldCorners(v);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(v[i].x, a[i].x, 1e-3f) << when << " corner " << i;
      EXPECT_NEAR(v[i].y, a[i].y, 1e-3f) << when << " corner " << i;
    }
  };
  driver.Step();
  expectOver("placed");
  // The area is moved and resized without telling the SDK; the presenter has to pick up the change
  // on its next frame.
  area.SetAnchoredPosition({200, -300});
  area.SetSizeDelta({400, 200});
  driver.Step();
  expectOver("moved");
  area.gameObject().SetActive(false);
  driver.Step();
  // The view itself is kept while its area is inactive; only its root object is switched off.
  EXPECT_FALSE(View("mini_video")->root->activeSelf()) << "nowhere to draw";
}

TEST_F(StandInAdPresenterTest, InterstitialDimsTheGameUnderAPanelWithAGoldBadge) {
  // Renders a frame without ads first, so the later darkening is known to come from the
  // interstitial.
  driver.Step();
  EXPECT_TRUE(Near(Pixel(54, 10), GAME_BACKGROUND));
  PublisherSdk::Open("extra_win");
  driver.Step();
  Color dimmed = Pixel(54, 10);  // above the panel
  // The dimmed game keeps 0.4 of each channel: the background's red of 255 drops to 102 and its
  // green of 243 to about 97.
  EXPECT_TRUE(Near(dimmed, Color(GAME_BACKGROUND.r * 0.4f, GAME_BACKGROUND.g * 0.4f, GAME_BACKGROUND.b * 0.4f)));
  EXPECT_TRUE(Near(Pixel(54, 96), Color::FromHex(0xFFFFFF), 20.0f / 255)) << "the panel";
  // The badge sits 40 units inside the panel's top-left corner, at (140, 500) units from the screen's;
  // its left end is 10 units further, halfway down.
  EXPECT_TRUE(Near(Pixel(15, 54), Color::FromHex(0xFFC93C), 20.0f / 255));
  // Only the success of the save is checked, not the picture in the file.
  EXPECT_TRUE(renderer.SaveFrame(::testing::TempDir() + "/mox-standin-interstitial.png"));
}
