/*
 * Assembles the three fake ads from UI objects in code. Each prefab carries a name and a function
 * that fills the root object it is given. That function puts a canvas on the root, adds the
 * visuals and attaches the ad component, wiring up buttons where the ad has them. The ads' Awake
 * methods throw when the canvas or a button is missing, so both must be in place by the time Awake
 * runs.
 */
#include "toolkit/ads/fakeads/FakeAdPrefabs.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedRect.h"
#include "toolkit/ads/fakeads/FakeBannerAd.h"
#include "toolkit/ads/fakeads/FakeInterstitialAd.h"
#include "toolkit/ads/fakeads/FakeRewardedAd.h"

namespace nimbrel::ads::fakeads {

namespace {

using engine::Color;
using engine::Vec2;
using engine::ui::RectTransform;

const Color INK = Color::FromHex(0x3A2E39);
const Color CORAL = Color::FromHex(0xFF6F61), CORAL_SHADOW = Color::FromHex(0xD9534A);
const Color GOLD = Color::FromHex(0xFFC93C), GOLD_SHADOW = Color::FromHex(0xE0A21B);
constexpr int SORTING_ORDER = 1000;  // over every screen of the game

// A root canvas on the prefab's own object, filling the screen.
void MakeCanvas(engine::GameObject& root) {
  RectTransform::Ensure(root);
  root.AddComponent<engine::ui::Canvas>().SetSortingOrder(SORTING_ORDER);
  root.AddComponent<engine::ui::GraphicRaycaster>();
}

// Anchored to opposite corners of the parent with no extra size, so the rectangle takes the
// parent's size and follows it.
RectTransform& Stretched(std::string name, engine::Transform& parent) {
  RectTransform& rt = RectTransform::Create(std::move(name), &parent);
  rt.SetAnchors({0, 0}, {1, 1});
  rt.SetSizeDelta({0, 0});
  return rt;
}

engine::ui::Label& MakeLabel(engine::Transform& parent, std::string text, float size, Color color) {
  engine::ui::Label& label = Stretched("Label", parent).gameObject().AddComponent<engine::ui::Label>();
  label.SetText(std::move(text));
  label.SetFontRole(engine::FontRole::Bold);
  label.SetFontSize(size);
  label.SetColor(color);
  // The label covers its whole parent, so it must not catch the taps meant for a button beneath
  // it.
  label.SetRaycastTarget(false);
  return label;
}

engine::ui::Button& MakeButton(engine::Transform& parent, std::string text, Vec2 position, Color face, Color shadow) {
  // The name copies the text (\"Close\" gives \"CloseButton\"), and this has to come before the
  // label takes the string by move.
  RectTransform& rt = RectTransform::Create(text + "Button", &parent);
  rt.SetSizeDelta({560, 140});
  rt.SetAnchoredPosition(position);
  auto& shape = rt.gameObject().AddComponent<engine::ui::RoundedRect>();
  shape.SetColor(face);
  // The radius is tied to the height of 140 set above: 0.4 * 140 = 56. Change both together.
  shape.SetCornerRadius(0.4f * 140);
  shape.SetSlab(shadow, 10);
  MakeLabel(rt, std::move(text), 64, Color::White()).SetOutline(shadow, 4);
  return rt.gameObject().AddComponent<engine::ui::Button>();
}

// A dimmed screen with a white panel and a title; buttons go on the returned panel.
RectTransform& MakePanel(engine::GameObject& root, std::string title) {
  MakeCanvas(root);
  // Created before the panel so that the panel is drawn on top of the dimming.
  Stretched("Overlay", root.transform()).gameObject().AddComponent<engine::ui::Image>().SetColor(Color::Black().WithAlpha(0.6f));
  RectTransform& panel = RectTransform::Create("Panel", &root.transform());
  panel.SetSizeDelta({880, 1100});
  auto& shape = panel.gameObject().AddComponent<engine::ui::RoundedRect>();
  shape.SetColor(Color::White().WithAlpha(0.95f));
  shape.SetCornerRadius(48);
  shape.SetDropShadow({Color::Black().WithAlpha(0.2f), {0, -12}, 24});
  RectTransform& header = RectTransform::Create("Title", &panel);
  header.SetSizeDelta({800, 200});
  header.SetAnchoredPosition({0, 350});
  MakeLabel(header, std::move(title), 96, INK);
  return panel;
}

}  // namespace

engine::Prefab FakeAdPrefabs::Banner() {
  return {"FakeBannerAd", [](engine::GameObject& root) {
            MakeCanvas(root);
            // The banner's height is read from the first child.
            RectTransform& strip = RectTransform::Create("Banner", &root.transform());
            // Both anchors sit on the bottom edge, so the width follows the canvas while the
            // height comes from the size delta alone. With the pivot at the bottom, the strip
            // grows upward from the edge.
            strip.SetAnchors({0, 0}, {1, 0});
            strip.SetPivot({0.5f, 0});
            // This is the height FakeBannerAd::GetHeight measures, and through the provider the
            // one OnBannerShow announces.
            strip.SetSizeDelta({0, BANNER_HEIGHT});
            strip.gameObject().AddComponent<engine::ui::Image>().SetColor(INK);
            MakeLabel(strip, "Test banner", 48, Color::White());
            root.AddComponent<FakeBannerAd>();
          }};
}

engine::Prefab FakeAdPrefabs::Interstitial() {
  return {"FakeInterstitialAd", [](engine::GameObject& root) {
            RectTransform& panel = MakePanel(root, "Test interstitial");
            root.AddComponent<FakeInterstitialAd>().m_CloseButton = &MakeButton(panel, "Close", {0, -350}, CORAL, CORAL_SHADOW);
          }};
}

engine::Prefab FakeAdPrefabs::Rewarded() {
  return {"FakeRewardedAd", [](engine::GameObject& root) {
            RectTransform& panel = MakePanel(root, "Test rewarded ad");
            auto& ad = root.AddComponent<FakeRewardedAd>();
            // The fields are filled after the component is added, so Awake must not run before
            // this function has finished. The two buttons' centres are 200 units apart and each is
            // 140 high, which leaves a gap of 60.
            ad.m_RewardButton = &MakeButton(panel, "Reward", {0, -150}, GOLD, GOLD_SHADOW);
            ad.m_CloseButton = &MakeButton(panel, "Close", {0, -350}, CORAL, CORAL_SHADOW);
          }};
}

}  // namespace nimbrel::ads::fakeads
