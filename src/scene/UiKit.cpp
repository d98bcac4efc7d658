/*
 * Makes UI objects by creating a RectTransform under a parent and adding components to it. Rect
 * and Stretch create the bare rectangles; the panel, label, icon and button helpers build on them
 * and return what they made, so callers can adjust it further. Of these helpers only Sprite and
 * Icon need an instance, for its content folder and pixel density.
 */
#include "scene/UiKit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedRect.h"
#include "scene/Palette.h"
#include "toolkit/uiwidgets/SafeZoneUIContainer.h"
#include "ui/PointerUpDownButton.h"

namespace quorvin::mox::scene {

using engine::Color;
using engine::Vec2;
using engine::ui::RectTransform;

namespace {

// A radius of 0 is kept and gives square corners; only a negative one is derived, so a button 170
// high gets 68.
float RadiusOf(const ButtonDef& def) { return def.radius < 0 ? def.rect.size.y * 0.4f : def.radius; }

}  // namespace

// The density is held at 0.1 or more. m_Pictures reads the clamped member, so m_PixelsPerUnit must
// stay declared before it in the class.
UiKit::UiKit(std::string contentFolder, float pixelsPerUnit)
    : m_ContentFolder(std::move(contentFolder)),
      m_PixelsPerUnit(std::max(pixelsPerUnit, 0.1f)),
      m_Pictures(m_PixelsPerUnit) {}

engine::ui::Canvas& UiKit::ScreenCanvas(engine::Transform& parent, std::string name, int sortingOrder) {
  RectTransform& rt = RectTransform::Create(std::move(name), &parent);
  auto& canvas = rt.gameObject().AddComponent<engine::ui::Canvas>();
  canvas.SetSortingOrder(sortingOrder);
  rt.gameObject().AddComponent<engine::ui::GraphicRaycaster>();
  return canvas;
}

RectTransform& UiKit::SafeArea(engine::ui::Canvas& screen) { return SafeArea(screen.transform()); }

RectTransform& UiKit::SafeArea(engine::Transform& page) {
  RectTransform& safe = Stretch(page, "SafeArea");
  auto& zone = safe.gameObject().AddComponent<nimbrel::uiwidgets::SafeZoneUIContainer>();
  // The screens keep the publisher's banner strip free themselves.
  zone.m_AddBottomBanner = false;
  zone.m_AdjustCameras = false;
  return safe;
}

// Both anchors sit on one point of the parent, which makes the size delta the actual size and the
// position an offset from that point.
RectTransform& UiKit::Rect(engine::Transform& parent, std::string name, const RectDef& def) {
  RectTransform& rt = RectTransform::Create(std::move(name), &parent);
  rt.SetAnchors(def.anchor, def.anchor);
  rt.SetSizeDelta(def.size);
  rt.SetAnchoredPosition(def.position);
  return rt;
}

// With the anchors on opposite corners and no size delta, the rectangle follows its parent's size.
// A caller may still shift it, as PushButton does with the slab.
RectTransform& UiKit::Stretch(engine::Transform& parent, std::string name) {
  RectTransform& rt = RectTransform::Create(std::move(name), &parent);
  rt.SetAnchors({0, 0}, {1, 1});
  rt.SetSizeDelta({0, 0});
  rt.SetAnchoredPosition({0, 0});
  return rt;
}

engine::ui::RoundedRect& UiKit::Rounded(RectTransform& rect, Color color, float radius) {
  auto& shape = rect.gameObject().AddComponent<engine::ui::RoundedRect>();
  shape.SetColor(color);
  shape.SetCornerRadius(radius);
  return shape;
}

engine::ui::RoundedRect& UiKit::Panel(RectTransform& rect, float radius) {
  engine::ui::RoundedRect& panel = Rounded(rect, Palette::Panel, radius);
  panel.SetDropShadow({Palette::SoftShadow, {0, -12}, 24});
  return panel;
}

engine::ui::Label& UiKit::Text(engine::Transform& parent, std::string name, const TextDef& def) {
  return TextOn(Rect(parent, std::move(name), def.rect), def);
}

engine::ui::Label& UiKit::TextOn(RectTransform& rt, const TextDef& def) {
  auto& label = rt.gameObject().AddComponent<engine::ui::Label>();
  label.SetFontRole(def.role);
  label.SetFontSize(def.fontSize);
  label.SetColor(def.color);
  // Text lets touches through, so a label lying on a button does not take the press.
  label.SetRaycastTarget(false);
  if (def.outline > 0) label.SetOutline(def.outlineColor, def.outline);
  return label;
}

engine::SpritePtr UiKit::Sprite(const std::string& file, float units) const {
  // 120 units at 1.5 pixels per unit give 180 pixels. The minimum of 1 keeps a tiny picture from
  // rounding down to none.
  int pixels = std::max(1, static_cast<int>(std::lround(units * m_PixelsPerUnit)));
  return engine::Sprite::FromSvg({m_ContentFolder + "/sprites/" + file + ".svg", 0, pixels});
}

engine::ui::Image& UiKit::Icon(engine::Transform& parent, std::string name, const std::string& file, float units,
                               Vec2 position) const {
  RectTransform& rt = Rect(parent, std::move(name), {.size = {units, units}, .position = position});
  auto& image = rt.gameObject().AddComponent<engine::ui::Image>();
  image.SetSprite(Sprite(file, units));
  // The box is square, so a picture of another shape is fitted inside it instead of being
  // stretched.
  image.SetPreserveAspect(true);
  image.SetRaycastTarget(false);
  return image;
}

PushButtonParts UiKit::PushButton(engine::Transform& parent, std::string name, const ButtonDef& def) {
  const float radius = RadiusOf(def);
  PushButtonParts parts;
  parts.root = &Rect(parent, name, def.rect);
  // The slab is created before the face so that the face draws over it. The root stays put and
  // takes the press while only the face travels, by the same SLAB_DEPTH that offsets the slab;
  // anything meant to move with the press belongs under the face.
  RectTransform& slabRect = Stretch(*parts.root, "Shadow");
  slabRect.SetAnchoredPosition({0, -SLAB_DEPTH});
  parts.slab = &Rounded(slabRect, def.slab, radius);
  parts.slab->SetDropShadow({Palette::SoftShadow, {0, -10}, 18});
  parts.face = &Stretch(*parts.root, "Face");
  parts.faceGraphic = &Rounded(*parts.face, def.face, radius);
  parts.button = &parts.root->gameObject().AddComponent<ui::PointerUpDownButton>();
  parts.button->m_TransformToMove = parts.face;
  parts.button->m_Translation = SLAB_DEPTH;
  return parts;
}

engine::ui::Button& UiKit::TapButton(engine::Transform& parent, std::string name, const ButtonDef& def) {
  RectTransform& root = Rect(parent, std::move(name), def.rect);
  RectTransform& faceRect = Stretch(root, "Face");
  engine::ui::RoundedRect& shape = Rounded(faceRect, def.face, RadiusOf(def));
  // Here one shape draws both face and slab, unlike in PushButton. The press depth below uses the
  // same SLAB_DEPTH, so the face travels exactly the slab's height.
  shape.SetSlab(def.slab, SLAB_DEPTH);
  shape.SetDropShadow({Palette::SoftShadow, {0, -10}, 18});
  auto& button = root.gameObject().AddComponent<engine::ui::Button>();
  button.SetFace(&faceRect);
  button.SetPressDepth(SLAB_DEPTH);
  return button;
}

}  // namespace quorvin::mox::scene
