// A container stretched over the canvas, on a phone whose safe area leaves 100 pixels at the top
// and 80 at the bottom, with a banner canvas and strip and one camera to raise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/support/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "toolkit/ads/AdManager.h"
#include "toolkit/uiwidgets/SafeZoneUIContainer.h"

namespace mox_test {
namespace {

using engine::ui::RectTransform;
using nimbrel::ads::AdManager;
using nimbrel::uiwidgets::SafeZoneUIContainer;

// Checks how SafeZoneUIContainer derives a container's offsets from the screen's insets, and how
// banner events change them together with the cameras, the banner canvas and the strip. Build sets
// the screen and makes a fresh hierarchy, the first step of the driver lets the zone fit itself,
// and the static AdManager events then act at once, without another step. The pointers are null
// until Build has run. Screen size and insets outlive a test, so the destructor puts them back.
struct SafeZoneTest : ::testing::Test {
  ~SafeZoneTest() override {
    engine::Screen::SetSafeAreaInsets(0, 0, 0, 0);
    engine::Screen::SetSize(1080, 1920);
  }

  void Build(int width, int height, float top, float bottom) {
    engine::Screen::SetSize(width, height);
    engine::Screen::SetSafeAreaInsets(0, top, 0, bottom);
    engine::Scene::BuildScope build(engine.scene());
    RectTransform& root = RectTransform::Create("Canvas");
    root.gameObject().AddComponent<engine::ui::Canvas>();
    camera = &engine.scene().CreateGameObject("Camera")->AddComponent<engine::Camera>();

    RectTransform& bannerRoot = RectTransform::Create("BannerCanvas", &root);
    bannerCanvas = &bannerRoot.gameObject().AddComponent<engine::ui::Canvas>();
    // The canvas starts disabled and the strip without height, so that a shown banner is what
    // enables the one and sizes the other.
    bannerCanvas->SetEnabled(false);
    strip = &RectTransform::Create("Strip", &bannerRoot);
    strip->SetAnchors({0, 0}, {1, 0});
    strip->SetSizeDelta({0, 0});

    container = &RectTransform::Create("Screens", &root);
    container->SetAnchors({0, 0}, {1, 1});
    // The side margins of 12 are there to be kept: fitting changes the y offsets and has to leave
    // x alone.
    container->SetOffsetMin({12, 0});
    container->SetOffsetMax({-12, 0});
    zone = &container->gameObject().AddComponent<SafeZoneUIContainer>();
    zone->m_BottomBannerCanvas = bannerCanvas;
    zone->m_BottomBannerTransform = strip;
    zone->m_Cameras = {camera};
  }

  // Declared ahead of the engine, so it is constructed before it and destroyed after it, and
  // covers the engine's whole life.
  LogCapture log;
  engine::Engine engine{{::testing::TempDir() + "/mox-safezone"}};
  engine::ui::UiSystem& ui = engine.AddSubsystem<engine::ui::UiSystem>();
  engine::HeadlessDriver driver{engine, 0.1f};
  engine::Camera* camera = nullptr;
  engine::ui::Canvas* bannerCanvas = nullptr;
  RectTransform* strip = nullptr;
  RectTransform* container = nullptr;
  SafeZoneUIContainer* zone = nullptr;
};

TEST_F(SafeZoneTest, FirstFrameFitsTheContainerToTheSafeArea) {
  Build(1080, 1920, 100, 80);
  EXPECT_FLOAT_EQ(SafeZoneUIContainer::SafeOffsetTop(), 100);
  EXPECT_FLOAT_EQ(SafeZoneUIContainer::SafeOffsetBottom(), 80);
  driver.Step();
  // offsetMin counts up from the bottom anchor and offsetMax from the top one, so an inset of 100
  // at the top arrives as -100.
  EXPECT_FLOAT_EQ(container->offsetMin().y, 80);
  EXPECT_FLOAT_EQ(container->offsetMax().y, -100);
  EXPECT_FLOAT_EQ(container->offsetMin().x, 12);
  EXPECT_FLOAT_EQ(container->offsetMax().x, -12);
}

// On a screen half the reference size a UI unit is half a pixel: the insets still cover exactly
// the unsafe pixels.
TEST_F(SafeZoneTest, InsetsCoverTheUnsafePixelsAtAnyScreenSize) {
  // 40 and 50 pixels have to become insets of 80 and 100 UI units here. Copying the pixel numbers
  // straight into the offsets would cover half of what is needed.
  Build(540, 960, 40, 50);
  driver.Step();
  engine::Vec3 corners[4];
  // Corner 0 is the bottom left and corner 1 the top left. Screen y counts down from the top, so
  // the bottom edge is expected at 910.
  container->GetWorldCorners(corners);
  EXPECT_NEAR(ui.WorldToScreen(corners[1].xy()).y, 40, 0.01f);        // top edge
  EXPECT_NEAR(ui.WorldToScreen(corners[0].xy()).y, 960 - 50, 0.01f);  // bottom edge
}

TEST_F(SafeZoneTest, BannerMakesRoomAsConfiguredAndHidingGivesItBack) {
  struct Case {
    std::string name;
    bool addBottomBanner, adjustWholeUI, adjustCameras;
    // 140 is the bottom inset of 80 plus the banner's 50 + 10. Without the whole UI adjusted it
    // stays at 80, although the banner still shows.
    float bottomWhileShown;  // UI units
    float cameraBottomWhileShown;
  };
  // Camera rects are fractions of the screen height: 60 of 1920 pixels is 0.03125.
  const float bannerRoom = 60.0f / 1920;
  const Case cases[] = {
      {"all", true, true, true, 140, bannerRoom},
      {"not the whole UI", true, false, true, 80, bannerRoom},
      {"not the cameras", true, true, false, 140, 0},
      {"no banner at all", false, true, true, 80, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(1080, 1920, 100, 80);
    // This switch overrules the other two: in the last case both are on, yet neither container nor
    // camera moves.
    zone->m_AddBottomBanner = c.addBottomBanner;
    zone->m_AdjustWholeUI = c.adjustWholeUI;
    zone->m_AdjustCameras = c.adjustCameras;
    driver.Step();

    AdManager::OnBannerShow.Raise(50);  // the default offset of 10 comes on top
    EXPECT_FLOAT_EQ(container->offsetMin().y, c.bottomWhileShown);
    EXPECT_FLOAT_EQ(camera->rect().y, c.cameraBottomWhileShown);
    // The bottom edge goes up while the top edge stays, so the height shrinks by the same
    // fraction, to 0.96875 when the banner has room.
    EXPECT_FLOAT_EQ(camera->rect().y + camera->rect().height, 1);
    EXPECT_EQ(bannerCanvas->enabled(), c.addBottomBanner);
    EXPECT_FLOAT_EQ(strip->rect().height, c.addBottomBanner ? 60 : 0);

    AdManager::OnBannerHide.Raise();
    EXPECT_FLOAT_EQ(container->offsetMin().y, 80);
    EXPECT_FLOAT_EQ(camera->rect().y, 0);
    EXPECT_FLOAT_EQ(camera->rect().height, 1);
    EXPECT_FALSE(bannerCanvas->enabled());
    EXPECT_FLOAT_EQ(strip->rect().height, c.addBottomBanner ? 60 : 0);  // keeps its last size

    // The banner events are static and the next case builds another container. The step lets the
    // destroy take effect, so that the old zone is not around to hear the next Raise.
    engine::Destroy(&container->gameObject());
    driver.Step();
  }
}

TEST_F(SafeZoneTest, OnAnObjectThatIsNotAUIRectangleItIsRefusedAndStaysIdle) {
  engine::GameObject* plain = engine.scene().CreateGameObject("Plain");
  plain->AddComponent<SafeZoneUIContainer>();
  driver.Step();
  // Raised after the refusal on purpose: the list below must still hold exactly the one message,
  // so neither event may cause another.
  AdManager::OnBannerShow.Raise(50);
  AdManager::OnBannerHide.Raise();
  EXPECT_EQ(log.Exceptions(), std::vector<std::string>{"[SafeZone] Plain is not a UI rectangle"});
}

}  // namespace
}  // namespace mox_test
