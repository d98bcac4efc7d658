#pragma once
// Text over its rectangle: a font role and size (UI units), colour, alignment of the lines in the
// rectangle, optional wrapping at the rectangle's width, line feeds, and an outline (text on colour).
// Characters the role's face lacks (Chinese) come from the fallback face. Text never shrinks to fit.
// Its preferred layout size is the text's: unwrapped width, and the height at the width it is given.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/TextStyle.h"
#include "engine/render/fwd.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSource.h"

namespace engine::ui {

class Label : public Graphic, public ILayoutSource {
 public:
  const std::string& text() const { return m_Text; }
  void SetText(std::string_view text);  // UTF-8
  FontRole fontRole() const { return m_Role; }
  void SetFontRole(FontRole role);
  float fontSize() const { return m_Size; }
  void SetFontSize(float size);  // UI units (em size), > 0
  Alignment alignment() const { return m_Alignment; }
  void SetAlignment(Alignment alignment) { m_Alignment = alignment; }
  bool wrap() const { return m_Wrap; }
  void SetWrap(bool wrap);
  float outlineWidth() const { return m_OutlineWidth; }
  Color outlineColor() const { return m_OutlineColor; }
  void SetOutline(Color color, float width);  // width in UI units, 0 = none

  // Size of the laid-out text in UI units (wrapped at the rectangle's width when wrapping).
  virtual Vec2 TextSize() const;

  void Draw(UiDrawContext& context) const override;
  LayoutSizes LayoutSizesAlong(Axis axis) const override;

 protected:
  // The face at the label's size; its measures are in font pixels: multiply by UnitsPerPixel().
  Font& font() const;
  float UnitsPerPixel() const;
  // Bumped by every change of the text, so subclasses can cache what they derive from it.
  unsigned textVersion() const { return m_TextVersion; }
  TextStyle Style(float alpha) const;
  // The pixel size the text has under the list's transform with every scale between the label and
  // its canvas at 1: the size a pop or a pulse comes back to.
  int RestPixelSize(const DrawList& list, const TextStyle& style) const;
  // Top of the text block and left of a line of `width`, for `lines` lines in the rectangle.
  float BlockTop(int lines) const;
  float LineLeft(float width) const;
  float LineHeight() const;

 private:
  const std::vector<TextLine>& Lines() const;

  std::string m_Text;
  FontRole m_Role = FontRole::Medium;
  float m_Size = 48;
  Alignment m_Alignment = Alignment::MiddleCenter;
  bool m_Wrap = true;
  float m_OutlineWidth = 0;
  Color m_OutlineColor = Color::Black();
  unsigned m_TextVersion = 1;
  // Line breaks cached for one text, font and width.
  mutable std::vector<TextLine> m_Lines;
  mutable unsigned m_LinesVersion = 0;
  mutable float m_LinesWidth = -1;
  mutable float m_UnwrappedWidth = 0;
  mutable unsigned m_UnwrappedVersion = 0;
  // A size that holds this many frames is settled: a tween's slow frames may repeat a size.
  static constexpr long SettleFrames = 10;
  mutable int m_DrawnPixelSize = 0;  // at the last draw; 0 before the first
  mutable long m_ResizedFrame = -1;  // the frame it last changed pixel size
};

}  // namespace engine::ui
