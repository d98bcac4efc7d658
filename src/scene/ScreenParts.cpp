/*
 * Assembles small pieces of UI from the primitives of UiKit: each function creates its objects
 * under the given parent, styles them and returns a reference to the part that callers go on to
 * adjust. Nothing is kept between calls. Captions are not written here; each label gets a
 * LocalizedText carrying its text ID. SkinPictures differs in that it builds no object and returns
 * a function that makes a sprite on demand.
 */
#include "scene/ScreenParts.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedRect.h"
#include "scene/Palette.h"
#include "toolkit/localization/LocalizedText.h"

namespace quorvin::mox::scene {

using engine::Color;
using engine::FontRole;
using engine::Vec2;
using engine::ui::RectTransform;
using nimbrel::localization::LocalizedText;

namespace {

constexpr Color NIGHT_BLUE = Color::FromHex(0x2B2D5C);
constexpr Color NIGHT_VIOLET = Color::FromHex(0x5B3F8C);

}  // namespace

engine::ui::Image& ScreenParts::Backdrop(engine::Transform& screen, const UiKit& kit, Color top, Color bottom) {
  RectTransform& rt = UiKit::Stretch(screen, "Background");
  auto& image = rt.gameObject().AddComponent<engine::ui::Image>();
  image.SetSprite(kit.Pictures().Gradient(top, bottom));
  return image;
}

engine::ui::Image& ScreenParts::NightSky(engine::Transform& screen, const UiKit& kit) {
  engine::ui::Image& sky = Backdrop(screen, kit, NIGHT_BLUE, NIGHT_VIOLET);
  // A fixed table, so the sky looks the same each time it is built.
  const struct {
    Vec2 at;  // from the screen's centre, at the reference
    float size;
  } stars[] = {{{-430, 820}, 40}, {{-180, 700}, 22}, {{300, 860}, 30}, {{450, 560}, 46}, {{-470, 300}, 28},
               {{400, 120}, 24}, {{-380, -260}, 36}, {{460, -420}, 26}, {{-200, -780}, 30}, {{320, -720}, 42}};
  int i = 0;
  for (const auto& star : stars) {
    // The stars are children of the backdrop, so they move and hide with it. They are named Star0
    // to Star9.
    engine::ui::Image& dot = kit.Icon(sky.transform(), "Star" + std::to_string(i++), "ui/Star", star.size, star.at);
    dot.SetColor(Color::White().WithAlpha(0.8f));
  }
  return sky;
}

PushButtonParts ScreenParts::Pill(engine::Transform& parent, const UiKit& kit, std::string name, const ButtonDef& def,
                                  const char* textID, const std::string& icon) {
  PushButtonParts parts = UiKit::PushButton(parent, std::move(name), def);
  const Vec2 size = def.rect.size;
  // The icon is sized from the button's height. For a 400 x 100 button it is 55 wide and its
  // centre lies at -200 + 30 + 27.5 = -142.5, so its left edge keeps 30 units from the button's.
  float iconSize = size.y * 0.55f;
  float textShift = 0;
  if (!icon.empty()) {
    textShift = iconSize * 0.6f;
    kit.Icon(*parts.face, "Icon", icon, iconSize, {-size.x / 2 + 30 + iconSize / 2, 0});
  }
  // The caption's box shrinks by twice the shift and moves right by one shift, so its right edge
  // stays 20 units inside the button with or without an icon. In the 400 x 100 example the shift
  // is 33: the box is 294 wide and runs from -114 to 180, just clear of the icon's right edge at
  // -115.
  engine::ui::Label& label =
      UiKit::Text(*parts.face, "Text",
                  {.rect = {.size = {size.x - 40 - 2 * textShift, size.y}, .position = {textShift, 0}},
                   .fontSize = UiKit::BUTTON_TEXT_SIZE,
                   .role = FontRole::Bold,
                   .color = Palette::White,
                   .outlineColor = def.slab,
                   .outline = 5});
  label.gameObject().AddComponent<LocalizedText>(textID);
  return parts;
}

engine::ui::Button& ScreenParts::TextButton(engine::Transform& parent, std::string name, const RectDef& rect,
                                            const char* textID) {
  RectTransform& rt = UiKit::Rect(parent, std::move(name), rect);
  const Vec2 size = rect.size;
  UiKit::Rounded(rt, Palette::White.WithAlpha(0.01f), size.y / 2);  // catches the touch
  engine::ui::Label& text = UiKit::Text(rt, "Text",
                                        {.rect = {.size = size},
                                         .fontSize = UiKit::BODY_SIZE,
                                         .role = FontRole::Bold,
                                         .color = Palette::Ink.WithAlpha(0.6f)});
  text.gameObject().AddComponent<LocalizedText>(textID);
  auto& button = rt.gameObject().AddComponent<engine::ui::Button>();
  // The text has no slab under it to sink into, so the press moves nothing.
  button.SetPressDepth(0);
  return button;
}

engine::ui::Label& ScreenParts::Title(engine::Transform& parent, const char* textID, const RectDef& rect, Color outline,
                                      float fontSize) {
  engine::ui::Label& title = UiKit::Text(parent, "Title",
                                         {.rect = rect,
                                          .fontSize = fontSize,
                                          .role = FontRole::Bold,
                                          .color = Palette::White,
                                          .outlineColor = outline,
                                          .outline = 7});
  title.gameObject().AddComponent<LocalizedText>(textID);
  return title;
}

ui::SkinSprites ScreenParts::SkinPictures(const UiKit& kit, float units) {
  std::string folder = kit.ContentFolder();
  // At 0.5 pixels per unit, 190 units become 95 pixels. The floor of 1 matters because a size that
  // rounds to 0 would read as a side left open, and the width below is already 0.
  int pixels = std::max(1, static_cast<int>(std::lround(units * kit.PixelsPerUnit())));
  // Folder and pixel size are captured by value, so the returned function does not depend on the
  // kit's lifetime. The pixel size stays as it was at this call.
  return [folder, pixels](const data::BaseSkin& skin) {
    return engine::Sprite::FromSvg({folder + "/" + skin.Sprite, 0, pixels});
  };
}

engine::ui::Label& ScreenParts::Body(engine::Transform& parent, const char* textID, const RectDef& rect) {
  engine::ui::Label& body = UiKit::Text(
      parent, "Body", {.rect = rect, .fontSize = UiKit::BODY_SIZE, .role = FontRole::Medium, .color = Palette::Ink});
  // Wrapping is switched on here because a body text may run over several lines within the rect's
  // width.
  body.SetWrap(true);
  body.gameObject().AddComponent<LocalizedText>(textID);
  return body;
}

}  // namespace quorvin::mox::scene
