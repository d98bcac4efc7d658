/*
 * Measures and wraps UTF-8 text with SDL_ttf, using two faces. Each character is assigned a face,
 * neighbours that share one are measured together as a run, and line breaking repeats that
 * measurement on growing pieces of a paragraph. Layout splits at line feeds, and Measure reduces
 * the resulting lines to a block size. Const methods still change shared state, namely the static
 * buffers and the lazily opened fallback, so calls must not overlap on several threads.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "engine/render/detail/Utf8.h"

namespace engine {

namespace {

// Estimates used when no face could be loaded, so layout still has sizes to work with.
constexpr float MissingAdvance = 0.5f;
constexpr float MissingAscent = 0.8f;
constexpr float MissingDescent = 0.2f;

// SDL_ttf wants a terminated string, which a string_view does not promise; one buffer kept between
// calls saves an allocation per run once it has grown.
std::string& Scratch() {
  static std::string scratch;
  return scratch;
}

float RunWidth(TTF_Font* face, std::string_view run) {
  std::string& s = Scratch();
  s.assign(run);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(face, s.c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

}  // namespace

Font::Font(FontRole role, int pixelSize, TTF_Font* primary, std::string fallbackPath, std::optional<FontMetrics> fallbackMetrics)
    : m_Role(role), m_PixelSize(pixelSize), m_Primary(primary), m_FallbackPath(std::move(fallbackPath)),
      m_HasFallback(fallbackMetrics.has_value()) {
  float size = static_cast<float>(pixelSize);
  // With neither face to ask, a 20 pixel font gets ascent 16, descent 4 and line height 20.
  if (!primary && !fallbackMetrics) {
    m_Metrics = {size * MissingAscent, size * MissingDescent, size * (MissingAscent + MissingDescent)};
    return;
  }
  // TTF_FontDescent is negative below the baseline, so it is negated into a distance that can be
  // compared and added.
  if (primary)
    m_Metrics = {static_cast<float>(TTF_FontAscent(primary)), static_cast<float>(-TTF_FontDescent(primary)),
                 static_cast<float>(TTF_FontLineSkip(primary))};
  if (fallbackMetrics) {
    m_Metrics.ascent = std::max(m_Metrics.ascent, fallbackMetrics->ascent);
    m_Metrics.descent = std::max(m_Metrics.descent, fallbackMetrics->descent);
    m_Metrics.lineHeight = std::max(m_Metrics.lineHeight, fallbackMetrics->lineHeight);
  }
  // The maxima can come from different faces: 18/5 and 16/7 for ascent/descent, both with a line
  // skip of 24, need 25.
  m_Metrics.lineHeight = std::max(m_Metrics.lineHeight, m_Metrics.ascent + m_Metrics.descent);
}

Font::~Font() {
  if (m_Primary) TTF_CloseFont(m_Primary);
  if (m_Fallback) TTF_CloseFont(m_Fallback);
}

TTF_Font* Font::Fallback() const {
  if (!m_FallbackTried && m_HasFallback) {
    // Set before opening, so a file that fails is not tried again for each missing character.
    m_FallbackTried = true;
    m_Fallback = TTF_OpenFontIndex(m_FallbackPath.c_str(), m_PixelSize, 0);
  }
  return m_Fallback;
}

bool Font::HasGlyph(char32_t c) const { return m_Primary && TTF_GlyphIsProvided32(m_Primary, c); }

TTF_Font* Font::FaceFor(char32_t c) const {
  if (HasGlyph(c)) return m_Primary;
  TTF_Font* fallback = Fallback();
  return fallback ? fallback : m_Primary;
}

float Font::MeasureWidth(std::string_view text) const {
  if (!IsLoaded()) {
    float count = 0;
    for (std::size_t i = 0; i < text.size();) {
      detail::NextCodepoint(text, i);
      ++count;
    }
    return count * MissingAdvance * static_cast<float>(m_PixelSize);
  }
  // Runs of characters drawn by the same face, measured as the rasterizer draws them.
  float width = 0;
  std::size_t runStart = 0;
  TTF_Font* runFace = nullptr;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t at = i;
    TTF_Font* face = FaceFor(detail::NextCodepoint(text, i));
    // A change of face ends the run just before this character. Runs are measured whole because
    // kerning between neighbours affects the width.
    if (face != runFace) {
      if (runFace) width += RunWidth(runFace, text.substr(runStart, at - runStart));
      runFace = face;
      runStart = at;
    }
  }
  if (runFace) width += RunWidth(runFace, text.substr(runStart));
  return width;
}

void Font::Layout(std::string_view text, float wrapWidth, std::vector<TextLine>& lines) const {
  lines.clear();
  std::size_t paragraph = 0;
  while (true) {
    // Without another line feed the paragraph ends at the text's end. Empty text therefore gives
    // one empty line, and a trailing line feed adds one.
    std::size_t end = std::min(text.find('\n', paragraph), text.size());
    if (wrapWidth > 0)
      WrapParagraph(text, paragraph, end, wrapWidth, lines);
    else
      lines.push_back({paragraph, end, MeasureWidth(text.substr(paragraph, end - paragraph))});
    if (end == text.size()) break;
    paragraph = end + 1;
  }
}

void Font::WrapParagraph(std::string_view text, std::size_t begin, std::size_t end, float wrapWidth,
                         std::vector<TextLine>& lines) const {
  constexpr std::size_t None = std::string_view::npos;
  std::size_t lineStart = begin;
  // With "aa bb cc" and room for "aa bb", the candidates are 2, 5 and 8; 8 is too wide, so the
  // line ends at 5 and the next starts at 6.
  while (true) {
    // Greedy: the furthest break that still fits; a word alone on its line stays whole.
    std::size_t fit = None;
    char32_t previous = 0;
    // The range includes end, so the paragraph's end is a break candidate too.
    for (std::size_t i = lineStart; i <= end;) {
      std::size_t at = i;
      char32_t c = 0;
      if (i < end)
        c = detail::NextCodepoint(text, i);
      else
        ++i;
      bool breakable = at == end || c == ' ' ||
                       (previous != 0 && previous != ' ' && (detail::IsCjk(c) || detail::IsCjk(previous)) &&
                        !detail::IsNoBreakBefore(c));
      previous = c;
      if (!breakable || at == lineStart) continue;
      if (MeasureWidth(text.substr(lineStart, at - lineStart)) <= wrapWidth) {
        fit = at;
        continue;
      }
      // Even the first candidate is too wide: it is taken anyway, or the line would never advance.
      if (fit == None) fit = at;
      break;
    }
    // An empty paragraph offers no candidate and becomes one empty line.
    if (fit == None) fit = end;
    // Spaces at the break count neither in the line's range nor in its width.
    std::size_t lineEnd = fit;
    while (lineEnd > lineStart && text[lineEnd - 1] == ' ') --lineEnd;
    lines.push_back({lineStart, lineEnd, MeasureWidth(text.substr(lineStart, lineEnd - lineStart))});
    lineStart = fit;
    while (lineStart < end && text[lineStart] == ' ') ++lineStart;
    if (lineStart >= end) return;
  }
}

Vec2 Font::Measure(std::string_view text, float wrapWidth) const {
  static std::vector<TextLine> lines;
  Layout(text, wrapWidth, lines);
  float widest = 0;
  for (const TextLine& l : lines) widest = std::max(widest, l.width);
  return {widest, static_cast<float>(lines.size()) * m_Metrics.lineHeight};
}

}  // namespace engine
