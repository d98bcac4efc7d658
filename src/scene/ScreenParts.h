#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/fwd.h"
#include "engine/ui/fwd.h"
#include "scene/UiKit.h"
#include "ui/SkinSprites.h"

namespace quorvin::mox::scene {

// Pieces the reward screens share: their backdrops, pill buttons with a caption, titles.
class ScreenParts final {
 public:
  // A picture covering the whole screen, fading from `top` to `bottom`.
  static engine::ui::Image& Backdrop(engine::Transform& screen, const UiKit& kit, engine::Color top,
                                     engine::Color bottom);
  // The boss levels' night sky: night blue to violet, with small stars.
  static engine::ui::Image& NightSky(engine::Transform& screen, const UiKit& kit);
  // A press button with a localized caption, and an icon before it when `icon` is not empty.
  static PushButtonParts Pill(engine::Transform& parent, const UiKit& kit, std::string name, const ButtonDef& def,
                              const char* textID, const std::string& icon = "");
  // A quiet button of plain ink text, for declining an offer.
  static engine::ui::Button& TextButton(engine::Transform& parent, std::string name, const RectDef& rect,
                                        const char* textID);
  // A localized title in white with an outline of `outline`.
  static engine::ui::Label& Title(engine::Transform& parent, const char* textID, const RectDef& rect,
                                  engine::Color outline, float fontSize = UiKit::TITLE_SIZE);
  // Skins' pictures, rasterized `units` tall.
  static ui::SkinSprites SkinPictures(const UiKit& kit, float units);
  // A localized body text in ink, wrapping at its width.
  static engine::ui::Label& Body(engine::Transform& parent, const char* textID, const RectDef& rect);
};

}  // namespace quorvin::mox::scene
