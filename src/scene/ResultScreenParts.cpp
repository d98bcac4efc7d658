/*
 * Builds the pieces of a result screen as game objects under a parent the caller gives, and
 * returns handles so the caller can animate or wire them. The builders keep no state between
 * calls. Motion is left to the caller: the background comes back transparent, the cup picture
 * comes with rectangles that mark its start and end, and the pulse does not start by itself.
 * VideoBadge, BesideOffer and Pulse add to objects that already exist, so the buttons must be
 * built before them.
 */
#include "scene/ResultScreenParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedRect.h"
#include "scene/Palette.h"
#include "toolkit/localization/LocalizedText.h"
#include "toolkit/tweening/TweenLoop.h"
#include "ui/CentreWhenAlone.h"

namespace quorvin::mox::scene {

using engine::Vec2;
using engine::ui::RectTransform;

engine::ui::CanvasGroup& ResultScreenParts::Background(engine::ui::Canvas& screen) {
  RectTransform& cover = UiKit::Stretch(screen.transform(), "Background");
  // Touchable: nothing of the game below takes a touch meant for this screen.
  cover.gameObject().AddComponent<engine::ui::Image>().SetColor(Palette::Overlay);
  auto& group = cover.gameObject().AddComponent<engine::ui::CanvasGroup>();
  group.SetAlpha(0);
  return group;
}

// The three rectangles are siblings, so the target's scale does not reach the picture. Origin and
// picture get the same size and the default centre anchor with no offset, so they coincide until
// something moves them.
CupPictureParts ResultScreenParts::CupPicture(engine::Transform& parent, Vec2 targetPosition, float targetScale) {
  CupPictureParts parts;
  const Vec2 size{CUP_PICTURE_SIZE, CUP_PICTURE_SIZE};
  parts.origin = &UiKit::Rect(parent, "OriginCup", {.size = size});
  parts.target = &UiKit::Rect(parent, "TargetCup", {.size = size, .position = targetPosition});
  parts.target->SetLocalScale({targetScale, targetScale, 1});
  RectTransform& picture = UiKit::Rect(parent, "Cup", {.size = size});
  parts.picture = &picture.gameObject().AddComponent<engine::ui::RawImage>();
  parts.picture->SetRaycastTarget(false);
  return parts;
}

PushButtonParts ResultScreenParts::Button(engine::Transform& parent, const UiKit& kit, std::string name,
                                          const ButtonDef& def, const std::string& icon, const char* textID,
                                          bool iconOnDisc) {
  PushButtonParts parts = UiKit::PushButton(parent, std::move(name), def);
  const Vec2 size = def.rect.size;
  // A modest icon and text a little under the buttons' size leave room for the longest captions
  // ("Überspringen", "Récupérer ×4") on one line.
  const float iconSize = size.y * 0.45f;
  // Horizontal places count from the middle of the face. For a 400 x 160 button the icon is 72
  // wide and centred at -200 + 20 + 36 = -144.
  const float left = -size.x / 2 + 20 + iconSize / 2;
  if (iconOnDisc) {
    const float disc = iconSize * ICON_DISC_SCALE;
    // Made before the icon, so the icon draws over it. A 72 unit icon gets a disc of 82.8, which
    // takes 5.4 of the 8 units between icon and text.
    RectTransform& backing = UiKit::Rect(*parts.face, "IconDisc", {.size = {disc, disc}, .position = {left, 0}});
    UiKit::Rounded(backing, Palette::White, disc / 2).SetRaycastTarget(false);
  }
  kit.Icon(*parts.face, "Icon", icon, iconSize, {left, 0});
  const float textLeft = left + iconSize / 2 + 8;
  // The text runs from the icon to 16 units short of the right edge: in the 400 x 160 example from
  // -100 to 184, so 284 wide and centred at 42. The width works out as size.x - 44 - 0.45 *
  // size.y, which must stay positive.
  const float textWidth = size.x / 2 - 16 - textLeft;
  engine::ui::Label& text =
      UiKit::Text(*parts.face, "Text",
                  {.rect = {.size = {textWidth, size.y - 20}, .position = {textLeft + textWidth / 2, 0}},
                   .fontSize = UiKit::BUTTON_TEXT_SIZE - 14,
                   .role = engine::FontRole::Bold,
                   .color = Palette::White,
                   .outlineColor = def.slab,
                   .outline = 4});
  text.gameObject().AddComponent<nimbrel::localization::LocalizedText>(textID);
  return parts;
}

engine::ui::Button& ResultScreenParts::QuietButton(engine::Transform& parent, std::string name, const RectDef& rect,
                                                   const char* textID) {
  engine::ui::Button& button = UiKit::TapButton(
      parent, std::move(name), {.rect = rect, .face = Palette::Secondary, .slab = Palette::SecondaryShadow});
  const Vec2 size = rect.size;
  // The caption hangs on the button's first child, so this depends on the order in which TapButton
  // makes its children.
  engine::ui::Label& text = UiKit::Text(*button.transform().GetChild(0), "Text",
                                        {.rect = {.size = size - Vec2{40, 16}},
                                         .fontSize = UiKit::BODY_SIZE + 4,
                                         .role = engine::FontRole::Bold,
                                         .color = Palette::White,
                                         .outlineColor = Palette::SecondaryShadow,
                                         .outline = 4});
  text.gameObject().AddComponent<nimbrel::localization::LocalizedText>(textID);
  return button;
}

void ResultScreenParts::VideoBadge(engine::Transform& face, const UiKit& kit, Vec2 buttonSize) {
  // The centre lies 20 inside the right edge and 10 below the top, so the 70 unit badge overhangs
  // the corner by 15 and 25. This holds when buttonSize is the size of the face passed in.
  RectTransform& badge =
      UiKit::Rect(face, "Video", {.size = {70, 70}, .position = {buttonSize.x / 2 - 20, buttonSize.y / 2 - 10}});
  UiKit::Rounded(badge, Palette::Secondary, 35).SetRaycastTarget(false);
  kit.Icon(badge, "Icon", "ui/Video", 44);
}

void ResultScreenParts::BesideOffer(engine::GameObject& wayOn, engine::GameObject& offer, float besideX) {
  auto& centring = wayOn.AddComponent<ui::CentreWhenAlone>();
  centring.m_Offer = &offer;
  centring.m_BesideX = besideX;
}

nimbrel::tweening::TweenLoop& ResultScreenParts::Pulse(engine::GameObject& button) {
  using nimbrel::tweening::TweenLoop;
  auto& loop = button.AddComponent<TweenLoop>();
  loop.m_AutoStart = false;
  loop.m_AnimationType = TweenLoop::AnimationType::Scale;
  loop.m_Axis = {1, 1, 0};
  loop.m_Amplitude = 0.06f;
  loop.m_Duration = 0.6f;
  // Yoyo plays each pass back the way it came, so the size returns without a jump.
  loop.m_LoopType = engine::LoopType::Yoyo;
  loop.m_Curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  return loop;
}

}  // namespace quorvin::mox::scene
