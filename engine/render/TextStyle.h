#pragma once
// How a run of text looks: which face, how big, which colours. Plain data shared by fonts, the draw
// list and the UI's labels.
#include <cstddef>
#include <string>

#include "engine/core/Math.h"

namespace engine {

// Bold for titles, buttons and numbers; Medium for body text. Characters the face lacks (Chinese)
// come from the fallback face at the same size.
enum class FontRole { Bold, Medium };

struct TextStyle {
  FontRole role = FontRole::Medium;
  float size = 48;                 // em size, in the units of the space the text is drawn in
  Color color = Color::White();
  float outline = 0;               // outline thickness around the glyphs, same units; 0 = none
  Color outlineColor = Color::Black();
};

// In pixels of the font's size; descent is positive, below the baseline.
struct FontMetrics {
  float ascent = 0;
  float descent = 0;
  float lineHeight = 0;  // baseline to baseline
};

// One laid-out line: a byte range of the text (without its break) and its width in pixels.
struct TextLine {
  std::size_t begin = 0;
  std::size_t end = 0;
  float width = 0;
};

// The font files of each role and the fallback face (which must cover Chinese).
struct FontFiles {
  std::string bold{};
  std::string medium{};
  std::string fallback{};
  // The studio's faces as the build copies them into <folder>: Quicksand Bold and Medium, WenQuanYi Micro Hei.
  static FontFiles InFolder(const std::string& folder);
};

}  // namespace engine
