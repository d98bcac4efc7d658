#pragma once
// A label that reads inline tags: <sprite name="Coin"> puts a registered sprite in the line, as tall as
// the line and as wide as its shape wants; <color=#RRGGBB> (or #RRGGBBAA) ... </color> colours the text
// between. Anything else between < and > stays as written. Text without tags behaves as a Label;
// text with tags breaks lines only at line feeds.
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"

namespace engine::ui {

class RichLabel final : public Label {
 public:
  // Sprites that tags may name, shared by every rich label (the game's coin and key pictures).
  static void RegisterSprite(const std::string& name, SpritePtr sprite);
  static void ClearSprites();

  Vec2 TextSize() const override;
  void Draw(UiDrawContext& context) const override;
  LayoutSizes LayoutSizesAlong(Axis axis) const override;

 private:
  struct Run {
    std::size_t begin = 0, end = 0;  // bytes of m_Plain; empty for a sprite
    SpritePtr sprite;
    bool hasColor = false;
    Color color;
    int line = 0;
    float width = 0;  // UI units, measured when parsed
  };
  void Parse() const;
  float RunWidth(const Run& run) const;
  float LineWidth(int line) const;

  mutable std::string m_Plain;
  mutable std::vector<Run> m_Runs;
  mutable int m_LineCount = 1;
  mutable bool m_HasTags = false;
  mutable unsigned m_ParsedVersion = 0;
};

}  // namespace engine::ui
