#pragma once
// A region of a texture with a pivot and a pixels-per-unit scale, as drawn by sprite renderers and UI
// images; nine-slice borders let a UI image stretch it without stretching its corners. Immutable and
// shared: std::shared_ptr<const Sprite>.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// Nine-slice insets in texture pixels.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  constexpr bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
  constexpr bool operator==(const SpriteBorder&) const = default;
};

struct SpriteDef {
  std::shared_ptr<Texture> texture{};  // null is refused: the placeholder is used
  Rect rect{};                       // region in texture pixels, top-left origin; empty = the whole texture
  Vec2 pivot{0.5f, 0.5f};            // normalized in the region; (0, 0) is its bottom-left corner
  float pixelsPerUnit = 100;         // texture pixels per world unit
  SpriteBorder border{};
  std::string name{};
};

struct SvgSpriteDef {
  std::string path{};
  int width = 0, height = 0;  // raster size in pixels; 0 on one axis keeps the aspect ratio
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;  // of the raster
  SpriteBorder border{};      // in the SVG's own pixels; scaled with the raster
  std::string name{};         // defaults to the file name without folder and extension
};

class Sprite final {
 public:
  // Bad values (no texture, a region outside it, a non-positive scale) are logged and replaced by sane ones.
  static std::shared_ptr<const Sprite> Create(SpriteDef def);
  // A sprite on the whole of a cached SVG raster (TextureCache::Svg).
  static std::shared_ptr<const Sprite> FromSvg(const SvgSpriteDef& def);

  const std::shared_ptr<Texture>& texture() const { return m_Texture; }
  const Rect& rect() const { return m_Rect; }
  Vec2 pivot() const { return m_Pivot; }
  float pixelsPerUnit() const { return m_PixelsPerUnit; }
  const SpriteBorder& border() const { return m_Border; }
  const std::string& name() const { return m_Name; }
  // Size in world units (region pixels / pixels per unit).
  Vec2 size() const { return {m_Rect.width / m_PixelsPerUnit, m_Rect.height / m_PixelsPerUnit}; }
  // The region in texture coordinates 0..1, top-left origin.
  Rect uv() const;

 private:
  explicit Sprite(SpriteDef def);

  std::shared_ptr<Texture> m_Texture;
  Rect m_Rect;
  Vec2 m_Pivot;
  float m_PixelsPerUnit;
  SpriteBorder m_Border;
  std::string m_Name;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
