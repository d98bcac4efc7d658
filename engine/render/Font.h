#pragma once
// A face of one role at one pixel size, with the fallback face for characters it lacks.
// Measures and wraps UTF-8 text; FontLibrary owns every Font.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/TextStyle.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

namespace detail {
class TextRasterizer;
}

class Font final {
 public:
  // Takes ownership of primary (may be null). The fallback face at fallbackPath is opened only when a
  // text needs a character the primary lacks; its metrics (read by the library, absent when it
  // cannot be opened) count in the line height from the start.
  Font(FontRole role, int pixelSize, TTF_Font* primary, std::string fallbackPath, std::optional<FontMetrics> fallbackMetrics);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  FontRole role() const { return m_Role; }
  int pixelSize() const { return m_PixelSize; }
  // Of the primary and fallback faces together, so a line's height never depends on its script.
  const FontMetrics& Metrics() const { return m_Metrics; }
  // Width in pixels of one line (a line feed is not special here).
  float MeasureWidth(std::string_view utf8) const;
  // Breaks text into lines at line feeds and, when wrapWidth > 0, at spaces or between Chinese
  // characters so that no line is wider than wrapWidth pixels (a single word wider than that stays whole).
  // Clears `lines` first; reuse it to avoid allocating.
  void Layout(std::string_view utf8, float wrapWidth, std::vector<TextLine>& lines) const;
  // Size in pixels of the laid-out block: widest line x (lines x line height).
  Vec2 Measure(std::string_view utf8, float wrapWidth = 0) const;
  // Whether the primary face has the character (else the fallback draws it).
  bool HasGlyph(char32_t codepoint) const;
  // False when neither face could be loaded: text then shows as placeholder boxes.
  bool IsLoaded() const { return m_Primary || m_HasFallback; }
  // Whether the fallback face has been opened (a text needed it).
  bool FallbackOpen() const { return m_Fallback != nullptr; }


 private:
  friend class detail::TextRasterizer;
  // The face that draws a character: the primary when it has it, else the fallback (null when neither loaded).
  TTF_Font* FaceFor(char32_t codepoint) const;
  void WrapParagraph(std::string_view utf8, std::size_t begin, std::size_t end, float wrapWidth,
                     std::vector<TextLine>& lines) const;

  FontRole m_Role;
  int m_PixelSize;
  TTF_Font* Fallback() const;

  TTF_Font* m_Primary;
  std::string m_FallbackPath;
  bool m_HasFallback;
  mutable TTF_Font* m_Fallback = nullptr;
  mutable bool m_FallbackTried = false;
  FontMetrics m_Metrics;
};

}  // namespace engine
