/*
 * Splits a label's text once per text version into plain bytes plus a list of runs, each holding
 * one line's stretch of text in one colour, or one sprite. The const entry points call Parse
 * first, which fills the mutable cache, and hand over to Label when no tag was recognised.
 * Otherwise line widths come from summing the runs, and Draw walks the same list from left to
 * right and downwards. Sprites are looked up by name in one table shared by all labels.
 */
#include "engine/ui/RichLabel.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/ui/UiDrawContext.h"

namespace engine::ui {

namespace {

// Built on first use, so registration may run during static initialisation. The transparent
// comparator lets Parse search with a string_view without building a string.
std::map<std::string, SpritePtr, std::less<>>& Sprites() {
  static std::map<std::string, SpritePtr, std::less<>> sprites;
  return sprites;
}

bool ParseHexColor(std::string_view hex, Color& out) {
  // strtoul would accept signs and spaces and stop quietly at a bad digit, so the text is checked
  // first. "FF800080" gives red 255, green 128, blue 0, alpha 128.
  if ((hex.size() != 6 && hex.size() != 8) || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
    return false;
  unsigned long v = std::strtoul(std::string(hex).c_str(), nullptr, 16);
  out = hex.size() == 6 ? Color::FromHex(static_cast<unsigned>(v))
                        : Color::FromRgba8((v >> 24) & 0xff, (v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff);
  return true;
}

// The sprite name of a <sprite name="X"> or <sprite name=X> tag body, or empty.
std::string_view SpriteName(std::string_view tag) {
  constexpr std::string_view prefix = "sprite name=";
  if (!tag.starts_with(prefix)) return {};
  std::string_view name = tag.substr(prefix.size());
  // The size test keeps a lone quote from counting as both the opening and the closing one. A
  // quoted empty name comes out empty, so Parse leaves that tag as written.
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
  return name;
}

}  // namespace

void RichLabel::RegisterSprite(const std::string& name, SpritePtr sprite) { Sprites()[name] = std::move(sprite); }

void RichLabel::ClearSprites() { Sprites().clear(); }

void RichLabel::Parse() const {
  if (m_ParsedVersion == textVersion()) return;
  m_ParsedVersion = textVersion();
  m_Plain.clear();
  m_Runs.clear();
  m_HasTags = false;
  std::vector<Color> colors;
  int line = 0;
  Run current;
  // Closes the current run, dropping it if it has no bytes, and starts the next with the innermost
  // open colour. A colour therefore carries on across line feeds and sprites.
  auto flush = [&] {
    current.end = m_Plain.size();
    if (current.end > current.begin) m_Runs.push_back(current);
    current = Run{};
    current.begin = m_Plain.size();
    current.line = line;
    current.hasColor = !colors.empty();
    if (!colors.empty()) current.color = colors.back();
  };
  const std::string& text = this->text();
  for (std::size_t i = 0; i < text.size(); ++i) {
    char ch = text[i];
    if (ch == '\n') {
      flush();
      current.line = ++line;
      continue;
    }
    std::size_t close = ch == '<' ? text.find('>', i) : std::string::npos;
    if (close != std::string::npos) {
      std::string_view tag(text.data() + i + 1, close - i - 1);
      Color c;
      if (std::string_view name = SpriteName(tag); !name.empty()) {
        flush();
        auto it = Sprites().find(name);
        if (it != Sprites().end() && it->second) {
          // The copy keeps the line number, which is what places the sprite in its row; `current`
          // goes on collecting the text after it.
          Run sprite = current;
          sprite.sprite = it->second;
          m_Runs.push_back(sprite);
        } else {
          Log::Warning("[RichLabel] no sprite named " + std::string(name) + " for " + this->name());
        }
        m_HasTags = true;
        i = close;
        continue;
      }
      if (tag.starts_with("color=#") && ParseHexColor(tag.substr(7), c)) {
        flush();
        colors.push_back(c);
        current.hasColor = true;
        current.color = c;
        m_HasTags = true;
        i = close;
        continue;
      }
      if (tag == "/color") {
        // Popping before the flush is right: the finished run already holds its own colour, and
        // the new one takes the enclosing colour. A stray closing tag changes no colour but is
        // still removed.
        if (!colors.empty()) colors.pop_back();
        flush();
        m_HasTags = true;
        i = close;
        continue;
      }
    }
    // An unknown or unclosed tag arrives here with its '<' and is then copied byte by byte.
    m_Plain.push_back(ch);
  }
  flush();
  m_LineCount = line + 1;
  for (Run& run : m_Runs) run.width = RunWidth(run);
}

float RichLabel::RunWidth(const Run& run) const {
  if (run.sprite) {
    const Rect& r = run.sprite->rect();
    return r.height > 0 ? LineHeight() * r.width / r.height : 0;
  }
  return font().MeasureWidth(std::string_view(m_Plain).substr(run.begin, run.end - run.begin)) * UnitsPerPixel();
}

float RichLabel::LineWidth(int line) const {
  float width = 0;
  for (const Run& run : m_Runs)
    if (run.line == line) width += run.width;
  return width;
}

Vec2 RichLabel::TextSize() const {
  Parse();
  if (!m_HasTags) return Label::TextSize();
  float widest = 0;
  for (int line = 0; line < m_LineCount; ++line) widest = std::max(widest, LineWidth(line));
  return {widest, static_cast<float>(m_LineCount) * LineHeight()};
}

LayoutSizes RichLabel::LayoutSizesAlong(Axis axis) const {
  Parse();
  if (!m_HasTags) return Label::LayoutSizesAlong(axis);
  Vec2 size = TextSize();
  return {0, axis == Axis::Horizontal ? size.x : size.y, 0};
}

void RichLabel::Draw(UiDrawContext& context) const {
  Parse();
  if (!m_HasTags) {
    Label::Draw(context);
    return;
  }
  TextStyle base = Style(context.alpha);
  float lineHeight = LineHeight();
  float top = BlockTop(m_LineCount);
  std::size_t r = 0;
  for (int line = 0; line < m_LineCount; ++line, top -= lineHeight) {
    float x = LineLeft(LineWidth(line));
    // Runs are stored in line order, so `r` never goes back; an empty line has no runs and only
    // moves `top` down.
    for (; r < m_Runs.size() && m_Runs[r].line == line; ++r) {
      const Run& run = m_Runs[r];
      float width = run.width;
      if (run.sprite) {
        context.list.AddSprite(*run.sprite, {x, top - lineHeight, width, lineHeight}, Color::White().WithAlpha(base.color.a));
      } else {
        TextStyle style = base;
        // The two alphas multiply: a tag alpha of 0.5 under a base alpha of 0.5 draws at 0.25.
        if (run.hasColor) style.color = run.color.WithAlpha(run.color.a * base.color.a);
        context.list.AddText({x, top}, std::string_view(m_Plain).substr(run.begin, run.end - run.begin), style);
      }
      x += width;
    }
  }
}

}  // namespace engine::ui
