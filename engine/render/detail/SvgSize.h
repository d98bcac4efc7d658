#pragma once
// The size an SVG picture declares, read from its root element's width, height and viewBox without
// rasterizing it: the rasterizer would otherwise size an undeclared picture by its shapes, however
// far they reach.
#include <string>
#include <string_view>

namespace engine::detail {

struct SvgSize {
  float width = 0;   // pixels at 96 per inch
  float height = 0;
  std::string problem;  // empty when the size was read

  // Each side from its attribute (a number in px, pt, pc, mm, cm or in), else from the viewBox.
  static SvgSize Read(std::string_view svg);
};

}  // namespace engine::detail
