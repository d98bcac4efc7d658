/*
 * Builds the object tree of one ad and returns the handles the presenter needs later. Build picks
 * a builder by the ad's kind, and the builders share small helpers: Child and Stretched place a
 * rectangle, Face and Text put a shape or a label on it, and Panel, Row, Badge and CloseButton
 * combine these. Sizes come from StandInAdLayout and words from StandInAdViews::Texts(), read
 * while building, so an ad already up keeps its wording. The countdown and progress pointers stay
 * null except for rewarded videos, and that is how the presenter knows what to update.
 */
#include "sdk/publisher/StandInAdViews.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedRect.h"
#include "sdk/publisher/PublisherSdk.h"
#include "sdk/publisher/StandInAdLayout.h"

namespace sdk::publisher {

namespace {

using engine::Color;
using engine::Vec2;
using engine::ui::RectTransform;
using L = StandInAdLayout;

constexpr Color INK = Color::FromHex(0x3A2E39);
constexpr Color OVERLAY = Color::FromHex(0x000000, 0.6f);
// Opaque, unlike the game's panels: an ad must never show the game through it.
constexpr Color PANEL = Color::FromHex(0xFFFFFF);
// Gold and coral each come with a darker shade for the slab under the face; the coral one also
// outlines the close button's text.
constexpr Color GOLD = Color::FromHex(0xFFC93C);
constexpr Color GOLD_SHADOW = Color::FromHex(0xE0A21B);
constexpr Color CORAL = Color::FromHex(0xFF6F61);
constexpr Color CORAL_SHADOW = Color::FromHex(0xD9534A);
constexpr Color PEACH = Color::FromHex(0xFFE0C2);
constexpr engine::ui::DropShadow PANEL_SHADOW{Color::FromHex(0x000000, 0.2f), {0, -12}, 24};

RectTransform& Child(engine::Transform& parent, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 position,
                     Vec2 size) {
  RectTransform& rt = RectTransform::Create(name, &parent);
  rt.SetAnchors(anchorMin, anchorMax);
  // The pivot sits midway between the anchors, so position is the offset from that same point of
  // the parent. The banner's anchors {0, 0} and {1, 0} give the pivot {0.5, 0}: the strip is
  // centred and grows upwards from the bottom edge.
  rt.SetPivot({(anchorMin.x + anchorMax.x) / 2, (anchorMin.y + anchorMax.y) / 2});
  rt.SetAnchoredPosition(position);
  rt.SetSizeDelta(size);
  return rt;
}

RectTransform& Stretched(engine::Transform& parent, const char* name) {
  // With the anchors on the parent's corners, a size delta of zero means exactly the parent's
  // size, and the child follows when the parent is resized, as the badge is after its text is
  // measured.
  return Child(parent, name, {0, 0}, {1, 1}, {}, {});
}

engine::ui::Label& Text(RectTransform& rt, const std::string& text, engine::FontRole role, float size, Color color) {
  auto& label = rt.gameObject().AddComponent<engine::ui::Label>();
  label.SetText(text);
  label.SetFontRole(role);
  label.SetFontSize(size);
  label.SetColor(color);
  // Labels lie over the faces of buttons and panels; as raycast targets they would catch the
  // touches meant for what is beneath.
  label.SetRaycastTarget(false);
  return label;
}

engine::ui::Label& Row(RectTransform& panel, const char* name, const StandInRow& row, const std::string& text,
                       engine::FontRole role) {
  // The row spans the panel's width, so its size delta is relative: -2 * ROW_INSET leaves one
  // inset free on each side. row.y counts from the panel's middle, upwards.
  return Text(Child(panel, name, {0, 0.5f}, {1, 0.5f}, {0, row.y}, {-2 * L::ROW_INSET, row.height}), text, role,
              row.fontSize, INK);
}

// Returns the face so that the caller can add its slab or drop shadow in the same statement.
engine::ui::RoundedRect& Face(RectTransform& rt, Color color, float radius) {
  auto& face = rt.gameObject().AddComponent<engine::ui::RoundedRect>();
  face.SetColor(color);
  face.SetCornerRadius(radius);
  return face;
}

// The gold ad tag in a corner of every stand-in.
void Badge(RectTransform& parent, const StandInBadge& def) {
  // Everything scales with the height. At height 50 the tag is at least 90 wide with text of size
  // 33; a text 80 wide makes it 80 + 40 = 120, which leaves 20 on each side. The anchor is the
  // top-left corner, so the inset is negative in y to go down.
  const float height = def.height, inset = def.inset;
  RectTransform& badge = Child(parent, "Badge", {0, 1}, {0, 1}, {inset, -inset}, {height * 1.8f, height});
  Face(badge, GOLD, height * 0.4f).SetSlab(GOLD_SHADOW, height * 0.12f);
  auto& label =
      Text(Stretched(badge, "Text"), StandInAdViews::Texts().badge, engine::FontRole::Bold, height * 0.66f, INK);
  // Longer words than "AD" ("Anzeige") widen the tag, never squeeze out of it.
  badge.SetSizeDelta({std::max(height * 1.8f, label.TextSize().x + height * 0.8f), height});
}

RectTransform& Panel(RectTransform& parent) {
  RectTransform& panel = Child(parent, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, L::PANEL_SIZE);
  Face(panel, PANEL, L::PANEL_RADIUS).SetDropShadow(PANEL_SHADOW);
  Badge(panel, L::PANEL_BADGE);
  return panel;
}

// Asks the SDK to dismiss the placement and leaves the view alone: the presenter removes it once
// the ad is no longer shown. The subscription goes back to the caller, to be kept in the view.
engine::Subscription CloseButton(RectTransform& panel, const std::string& placement) {
  RectTransform& rt = Child(panel, "Close", {0.5f, 0}, {0.5f, 0}, {0, L::CLOSE_Y}, L::CLOSE_SIZE);
  Face(rt, CORAL, L::CLOSE_SIZE.y * 0.4f).SetSlab(CORAL_SHADOW, 10);
  Text(Stretched(rt, "Text"), StandInAdViews::Texts().close, engine::FontRole::Bold, L::CLOSE_TEXT_SIZE, Color::White())
      .SetOutline(CORAL_SHADOW, 4);
  // The name is captured by value, because the string passed in is a local of the builder and is
  // gone long before a tap.
  return rt.gameObject().AddComponent<engine::ui::Button>().OnClick.Subscribe(
      [placement] { PublisherSdk::Dismiss(placement); });
}

// Covers the screen and takes every touch, as a full-screen ad does.
RectTransform& Overlay(engine::Transform& canvas, const std::string& name) {
  RectTransform& root = Stretched(canvas, name.c_str());
  root.gameObject().AddComponent<engine::ui::Image>().SetColor(OVERLAY);
  return root;
}

StandInAdView Interstitial(const ShownAd& ad, engine::Transform& canvas) {
  std::string name(ad.name);
  RectTransform& root = Overlay(canvas, name);
  RectTransform& panel = Panel(root);
  Row(panel, "Title", L::INTERSTITIAL_TITLE, StandInAdViews::Texts().interstitialTitle, engine::FontRole::Bold);
  Row(panel, "Body", L::INTERSTITIAL_BODY, StandInAdViews::Texts().interstitialBody, engine::FontRole::Medium);
  Row(panel, "Placement", L::INTERSTITIAL_PLACEMENT, name, engine::FontRole::Medium);
  // The values follow the order of StandInAdView's fields: name, root, countdown, progress,
  // secondsShown, close.
  return {name, &root.gameObject(), nullptr, nullptr, -1, CloseButton(panel, name)};
}

StandInAdView Rewarded(const ShownAd& ad, engine::Transform& canvas) {
  std::string name(ad.name);
  RectTransform& root = Overlay(canvas, name);
  RectTransform& panel = Panel(root);
  Row(panel, "Title", L::REWARDED_TITLE, StandInAdViews::Texts().rewardedTitle, engine::FontRole::Bold);
  // Left empty here: the presenter writes the text in the same LateUpdate that builds the view.
  auto& countdown = Row(panel, "Countdown", L::REWARDED_COUNTDOWN, "", engine::FontRole::Bold);
  RectTransform& track =
      Child(panel, "Track", {0.5f, 0.5f}, {0.5f, 0.5f}, L::REWARDED_TRACK, L::REWARDED_TRACK_SIZE);
  // A radius of half the height makes the track's ends round.
  Face(track, PEACH, L::REWARDED_TRACK_SIZE.y / 2);
  auto& fill = Stretched(track, "Fill").gameObject().AddComponent<engine::ui::Image>();
  fill.SetColor(GOLD);
  // A filled image keeps its full rectangle and draws only a share of it, so progress is a single
  // number from 0 to 1, growing from the left.
  fill.SetType(engine::ui::ImageType::Filled);
  fill.SetFillMethod(engine::ui::FillMethod::Horizontal);
  fill.SetFillOrigin(engine::ui::FillOrigin::Left);
  fill.SetFillAmount(0);
  Row(panel, "Warning", L::REWARDED_WARNING, StandInAdViews::Texts().rewardedWarning, engine::FontRole::Medium);
  return {name, &root.gameObject(), &countdown, &fill, -1, CloseButton(panel, name)};
}

StandInAdView Banner(const ShownAd& ad, engine::Transform& canvas) {
  // The object is called "banner" whatever the placement; look-ups go by the view's name, which is
  // the ad's. The width delta of 0 keeps the strip as wide as the canvas.
  RectTransform& root = Child(canvas, "banner", {0, 0}, {1, 0}, {}, {0, L::BANNER_HEIGHT});
  Face(root, PANEL, 8).SetDropShadow({Color::FromHex(0x000000, 0.2f), {0, 8}, 24});
  Badge(root, L::BANNER_BADGE);
  Text(Stretched(root, "Text"), StandInAdViews::Texts().banner, engine::FontRole::Medium, L::BANNER_TEXT_SIZE, INK);
  return {std::string(ad.name), &root.gameObject(), nullptr, nullptr, -1, {}};
}

// Placed over its area every frame by the presenter.
StandInAdView Native(const ShownAd& ad, engine::Transform& canvas) {
  // Anchors, and with them the pivot, at {0, 0} are what the presenter's placing relies on. The
  // size stays zero until its first refresh.
  RectTransform& root = Child(canvas, std::string(ad.name).c_str(), {0, 0}, {0, 0}, {}, {});
  Face(root, PANEL, L::NATIVE_RADIUS).SetDropShadow(PANEL_SHADOW);
  Badge(root, L::NATIVE_BADGE);
  Text(Stretched(root, "Text"), StandInAdViews::Texts().sponsored, engine::FontRole::Bold, L::NATIVE_TEXT_SIZE, INK);
  return {std::string(ad.name), &root.gameObject(), nullptr, nullptr, -1, {}};
}

}  // namespace

StandInAdView StandInAdViews::Build(const ShownAd& ad, engine::Transform& canvas) {
  switch (ad.kind) {
    case PlacementKind::Interstitial: return Interstitial(ad, canvas);
    case PlacementKind::Rewarded: return Rewarded(ad, canvas);
    case PlacementKind::Banner: return Banner(ad, canvas);
    case PlacementKind::Native: return Native(ad, canvas);
  }
  // Reached only by a kind outside the four above, which is then drawn as an interstitial.
  return Interstitial(ad, canvas);
}

}  // namespace sdk::publisher
