/*
 * Turns sprite definitions into immutable sprites. Both factories end in Create, which repairs the
 * definition before the private constructor takes it, so a finished sprite has a texture and a
 * positive pixels-per-unit to divide by. FromSvg only fills in a definition from the cached raster
 * and passes it on.
 */
#include "engine/render/Sprite.h"

#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// The tolerance lets a region whose float sums land a hair past the far edge still count as
// inside.
bool Inside(const Rect& r, const Texture& t) {
  return r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 && r.x + r.width <= static_cast<float>(t.width()) + 1e-3f &&
         r.y + r.height <= static_cast<float>(t.height()) + 1e-3f;
}

SpriteDef Sanitized(SpriteDef def) {
  const std::string label = "[Render] Sprite '" + def.name + "': ";
  if (!def.texture) {
    Log::Error(label + "no texture; showing the placeholder");
    def.texture = Texture::Placeholder();
    def.rect = {};
  }
  Rect whole{0, 0, static_cast<float>(def.texture->width()), static_cast<float>(def.texture->height())};
  // Only a region with both sides zero asks for the whole texture; with one side zero it fails
  // Inside and is logged.
  if (def.rect.width == 0 && def.rect.height == 0) {
    def.rect = whole;
  } else if (!Inside(def.rect, *def.texture)) {
    Log::Error(label + "region lies outside its texture; using the whole texture");
    def.rect = whole;
  }
  if (!(std::isfinite(def.pixelsPerUnit) && def.pixelsPerUnit > 0)) {
    Log::Error(label + "pixels per unit must be > 0; using 100");
    def.pixelsPerUnit = 100;
  }
  if (!IsFinite(def.pivot)) def.pivot = {0.5f, 0.5f};
  SpriteBorder& b = def.border;
  // Checked after the region is settled, since the borders must fit the final rectangle: left 60
  // and right 40 just fit a width of 100.
  if (b.left < 0 || b.right < 0 || b.top < 0 || b.bottom < 0 || b.left + b.right > def.rect.width + 1e-3f ||
      b.top + b.bottom > def.rect.height + 1e-3f) {
    Log::Error(label + "nine-slice border does not fit its region; dropped");
    b = {};
  }
  return def;
}

}  // namespace

Sprite::Sprite(SpriteDef def)
    : m_Texture(std::move(def.texture)), m_Rect(def.rect), m_Pivot(def.pivot), m_PixelsPerUnit(def.pixelsPerUnit),
      m_Border(def.border), m_Name(std::move(def.name)) {}

std::shared_ptr<const Sprite> Sprite::Create(SpriteDef def) {
  return std::shared_ptr<const Sprite>(new Sprite(Sanitized(std::move(def))));
}

std::shared_ptr<const Sprite> Sprite::FromSvg(const SvgSpriteDef& def) {
  SpriteDef sprite;
  sprite.texture = TextureCache::Svg(def.path, def.width, def.height);
  float s = sprite.texture->rasterScale();
  // The definition's borders are in the SVG's own pixels, a sprite's in texture pixels: at raster
  // scale 2 a border of 8 becomes 16.
  sprite.border = {def.border.left * s, def.border.bottom * s, def.border.right * s, def.border.top * s};
  sprite.pivot = def.pivot;
  sprite.pixelsPerUnit = def.pixelsPerUnit;
  sprite.name = def.name.empty() ? std::filesystem::path(def.path).stem().string() : def.name;
  return Create(std::move(sprite));
}

Rect Sprite::uv() const {
  float w = static_cast<float>(m_Texture->width()), h = static_cast<float>(m_Texture->height());
  return {m_Rect.x / w, m_Rect.y / h, m_Rect.width / w, m_Rect.height / h};
}

}  // namespace engine
