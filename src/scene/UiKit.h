#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/fwd.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/fwd.h"
#include "scene/Palette.h"
#include "scene/RecipePictures.h"
#include "scene/RectDef.h"
#include "ui/fwd.h"

namespace quorvin::mox::scene {

// The studio's press button: the face sits on its slab; the press moves the face down onto it.
struct PushButtonParts {
  engine::ui::RectTransform* root = nullptr;  // carries the PointerUpDownButton
  engine::ui::RoundedRect* slab = nullptr;
  engine::ui::RectTransform* face = nullptr;
  engine::ui::RoundedRect* faceGraphic = nullptr;
  ui::PointerUpDownButton* button = nullptr;
};

// A label: its rectangle, type and colours; an `outline` of 0 draws none.
struct TextDef {
  RectDef rect{};
  float fontSize = 48;  // UI units
  engine::FontRole role = engine::FontRole::Medium;
  engine::Color color = Palette::Ink;
  engine::Color outlineColor = engine::Color::Clear();
  float outline = 0;  // UI units
};

// A button: its rectangle, its face on a slab of a darker shade, its corners.
struct ButtonDef {
  RectDef rect{};
  engine::Color face = Palette::Primary;
  engine::Color slab = Palette::PrimaryShadow;
  float radius = -1;  // UI units; below 0, the studio's 40 % of the height
};

// Building blocks of the screens at the 1080 x 1920 reference: rectangles, panels, labels, icons
// and the studio's buttons. Pictures are rasterized at the screen's pixels per UI unit.
class UiKit final {
 public:
  static constexpr float SLAB_DEPTH = 10;
  static constexpr float TITLE_SIZE = 96;
  static constexpr float BUTTON_TEXT_SIZE = 64;
  static constexpr float BODY_SIZE = 48;
  static constexpr float SMALL_SIZE = 36;
  // The publisher's banner along the bottom of the screen, which the screens keep clear.
  static constexpr float BANNER_HEIGHT = 160;

  UiKit(std::string contentFolder, float pixelsPerUnit);

  const std::string& ContentFolder() const { return m_ContentFolder; }
  float PixelsPerUnit() const { return m_PixelsPerUnit; }
  const RecipePictures& Pictures() const { return m_Pictures; }

  // A screen: a root canvas at the reference size that takes touches, drawn in `sortingOrder`.
  static engine::ui::Canvas& ScreenCanvas(engine::Transform& parent, std::string name, int sortingOrder);
  // The part of a screen clear of notches, rounded corners and system bars.
  static engine::ui::RectTransform& SafeArea(engine::ui::Canvas& screen);
  // The same inside a rectangle that covers its screen (a page that slides in).
  static engine::ui::RectTransform& SafeArea(engine::Transform& page);

  static engine::ui::RectTransform& Rect(engine::Transform& parent, std::string name, const RectDef& def);
  // A rectangle covering its parent.
  static engine::ui::RectTransform& Stretch(engine::Transform& parent, std::string name);
  static engine::ui::RoundedRect& Rounded(engine::ui::RectTransform& rect, engine::Color color, float radius);
  // A white panel with the studio's soft drop shadow.
  static engine::ui::RoundedRect& Panel(engine::ui::RectTransform& rect, float radius = 48);
  static engine::ui::Label& Text(engine::Transform& parent, std::string name, const TextDef& def);
  // The text on a rectangle already made (def.rect is not used): after the rectangle's own
  // graphic, so it draws over it.
  static engine::ui::Label& TextOn(engine::ui::RectTransform& rect, const TextDef& def);

  // A picture from the content's sprites folder ("ui/Gear"), `units` tall.
  engine::SpritePtr Sprite(const std::string& file, float units) const;
  engine::ui::Image& Icon(engine::Transform& parent, std::string name, const std::string& file, float units,
                          engine::Vec2 position = {}) const;

  // The press button: the slab is a separate shape 10 units below the face (so the face can
  // land on it), with a soft shadow under both.
  static PushButtonParts PushButton(engine::Transform& parent, std::string name, const ButtonDef& def);
  // The engine's standard button on a pill with its slab.
  static engine::ui::Button& TapButton(engine::Transform& parent, std::string name, const ButtonDef& def);

 private:
  std::string m_ContentFolder;
  float m_PixelsPerUnit;
  RecipePictures m_Pictures;
};

}  // namespace quorvin::mox::scene
