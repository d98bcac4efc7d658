#pragma once
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace quorvin::mox::scene {

// Paints flat, antialiased shapes into pixels, for the pictures the screens make in code (the
// drinks, the liquids). Coordinates are pixels, origin at the top-left corner, y pointing down.
// Shapes blend over what is already painted.
class PixelCanvas final {
 public:
  PixelCanvas(int width, int height);  // transparent

  int width() const { return m_Width; }
  int height() const { return m_Height; }

  void FillCircle(engine::Vec2 centre, float radius, engine::Color color);
  void FillEllipse(engine::Vec2 centre, engine::Vec2 radii, engine::Color color);
  void FillRoundedRect(engine::Rect rect, float radius, engine::Color color);
  // A simple polygon (convex or not), its points in order.
  void FillPolygon(std::span<const engine::Vec2> points, engine::Color color);
  // Everything below the curve y = surface(x), across the whole width.
  void FillBelowCurve(const std::function<float(float)>& surface, engine::Color color);
  // The whole canvas, from `top` at the first row to `bottom` at the last.
  void FillVerticalGradient(engine::Color top, engine::Color bottom);
  // Keep only what lies inside the shape (softly at its edge).
  void ClipToRoundedRect(engine::Rect rect, float radius);
  void ClipToCircle(engine::Vec2 centre, float radius);

  std::shared_ptr<engine::Texture> ToTexture(std::string name) const;

 private:
  // Paints `color` where the signed distance `sdf(pixel centre)` is negative, inside `bounds`.
  template <class Sdf>
  void Fill(engine::Rect bounds, Sdf&& sdf, engine::Color color);
  template <class Sdf>
  void Clip(Sdf&& sdf);
  void Blend(int x, int y, engine::Color color, float coverage);

  int m_Width;
  int m_Height;
  std::vector<engine::Color> m_Pixels;  // straight alpha, row by row from the top
};

}  // namespace quorvin::mox::scene
