/*
 * Breaks a string into lines with a font face and draws them one by one inside the rectangle.
 * Setters that affect the breaks bump a version; Lines() and the horizontal layout size compare it
 * with the version they were computed for and recompute only on a mismatch. The font measures in
 * its own pixels, so widths and heights are multiplied by UnitsPerPixel() before they meet the
 * rectangle. Draw() also remembers the pixel size of the last draw to decide which size to
 * rasterize.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine::ui {

void Label::SetText(std::string_view text) {
  // Equal text keeps the version, so setting the same string every frame causes no new layout.
  if (text == m_Text) return;
  m_Text.assign(text);  // into the room of the text before
  ++m_TextVersion;
}

void Label::SetFontRole(FontRole role) {
  m_Role = role;
  ++m_TextVersion;
}

void Label::SetFontSize(float size) {
  if (!std::isfinite(size) || size <= 0) {
    Log::Error("[Label] refused font size on " + name());
    return;
  }
  m_Size = size;
  ++m_TextVersion;
}

void Label::SetWrap(bool wrap) {
  m_Wrap = wrap;
  ++m_TextVersion;
}

// No version bump: line breaks and widths are computed without the outline.
void Label::SetOutline(Color color, float width) {
  if (!std::isfinite(width) || width < 0) {
    Log::Error("[Label] refused outline width on " + name());
    return;
  }
  m_OutlineColor = color;
  m_OutlineWidth = width;
}

Font& Label::font() const { return FontLibrary::Get(m_Role, static_cast<int>(std::lround(m_Size))); }

// Makes up for the rounding in font(): size 48.4 with a 48-pixel face gives about 1.008 units per
// pixel.
float Label::UnitsPerPixel() const { return m_Size / static_cast<float>(font().pixelSize()); }

float Label::LineHeight() const { return font().Metrics().lineHeight * UnitsPerPixel(); }

const std::vector<TextLine>& Label::Lines() const {
  // Width 0 stands for no wrapping. The width is compared as well as the version because resizing
  // the rectangle moves the breaks without changing the text.
  float width = m_Wrap && rectTransform() ? rectTransform()->rect().width : 0;
  if (m_LinesVersion != m_TextVersion || m_LinesWidth != width) {
    font().Layout(m_Text, width / UnitsPerPixel(), m_Lines);
    m_LinesVersion = m_TextVersion;
    m_LinesWidth = width;
  }
  return m_Lines;
}

Vec2 Label::TextSize() const {
  float widest = 0;
  for (const TextLine& line : Lines()) widest = std::max(widest, line.width);
  return {widest * UnitsPerPixel(), static_cast<float>(Lines().size()) * LineHeight()};
}

TextStyle Label::Style(float alpha) const {
  TextStyle style;
  style.role = m_Role;
  style.size = m_Size;
  style.color = color().WithAlpha(color().a * alpha);
  style.outline = m_OutlineWidth;
  style.outlineColor = m_OutlineColor.WithAlpha(m_OutlineColor.a * alpha);
  return style;
}

// The rectangle's y points up, so its top edge is y + height. With y -50, height 100, a block of
// 40 and factor 0.5, the top is 50 - 60 * 0.5 = 20.
float Label::BlockTop(int lines) const {
  Rect r = rectTransform()->rect();
  float height = static_cast<float>(lines) * LineHeight();
  return r.y + r.height - (r.height - height) * AlignmentFromTop(m_Alignment);
}

float Label::LineLeft(float width) const {
  Rect r = rectTransform()->rect();
  return r.x + (r.width - width) * AlignmentX(m_Alignment);
}

int Label::RestPixelSize(const DrawList& list, const TextStyle& style) const {
  float scale = list.TransformScale();
  for (const Transform* t = &transform(); t && !t->gameObject().GetComponent<Canvas>(); t = t->parent()) {
    const Vec3 s = t->localScale();
    // Takes each local scale back out as the geometric mean of x and y: list scale 3 on a label
    // scaled 1.5 by 1.5 gives 2, so size 48 rests at 96 pixels. A zero scale makes the result
    // non-finite, and the 0 returned below is what Draw() passes for a settled label.
    scale /= std::sqrt(std::fabs(s.x * s.y));
  }
  if (!std::isfinite(scale)) return 0;
  return std::clamp(static_cast<int>(std::lround(style.size * scale)), 1, FontLibrary::MaxPixelSize);
}

void Label::Draw(UiDrawContext& context) const {
  const std::vector<TextLine>& lines = Lines();
  TextStyle style = Style(context.alpha);
  float scale = UnitsPerPixel(), lineHeight = LineHeight();
  float top = BlockTop(static_cast<int>(lines.size()));
  std::string_view text = m_Text;
  // A label that pops or pulses changes pixel size from frame to frame: rasterizing each size would
  // cost a few milliseconds a frame, so until its size has held for a moment, the label's size at
  // rest is drawn scaled.
  const int pixelSize = context.list.TextPixelSize(style);
  // The first draw has no earlier size to compare with, so it does not count as a resize.
  if (m_DrawnPixelSize != 0 && pixelSize != m_DrawnPixelSize) m_ResizedFrame = Time::FrameCount();
  m_DrawnPixelSize = pixelSize;
  // A change at frame 100 keeps this true through frame 109; each further change restarts the
  // count.
  const bool resizing = m_ResizedFrame >= 0 && Time::FrameCount() - m_ResizedFrame < SettleFrames;
  const int rasterSize = resizing ? RestPixelSize(context.list, style) : 0;
  for (const TextLine& line : lines) {
    context.list.AddText({LineLeft(line.width * scale), top}, text.substr(line.begin, line.end - line.begin), style, rasterSize);
    top -= lineHeight;
  }
}

LayoutSizes Label::LayoutSizesAlong(Axis axis) const {
  if (axis == Axis::Horizontal) {
    // The unwrapped width does not depend on the rectangle, so the version alone keys this cache.
    if (m_UnwrappedVersion != m_TextVersion) {
      m_UnwrappedWidth = font().Measure(m_Text).x * UnitsPerPixel();
      m_UnwrappedVersion = m_TextVersion;
    }
    return {0, m_UnwrappedWidth, 0};
  }
  // Wraps at the rectangle's current width, so the horizontal pass must have been applied first.
  return {0, TextSize().y, 0};
}

}  // namespace engine::ui
