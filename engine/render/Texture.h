#pragma once
// A picture the renderer can draw: rasterized from SVG, made from pixels in code, or a render target
// that a camera draws into. Shared through std::shared_ptr (sprites, caches and renderers hold it).
// Pixels live on the CPU and are uploaded to the renderer on first draw, so a texture can be made
// before any renderer exists. A small picture lives in a page it shares with others (see
// detail::TextureAtlas), so that draws of different pictures merge; its size and pixels read the same. A file that cannot be read gives the checker placeholder, never a crash.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

namespace detail {
class TextureAccess;
}

class Texture final {
 public:
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Copies width x height RGBA pixels (4 bytes each, top row first). A size that does not match is refused: placeholder.
  // Sampled nearest when stretched, so pixels made in code stay exact; SVG rasters are sampled smoothly.
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::span<const std::uint8_t> rgba, std::string name = {});
  // Rasterizes an SVG file at width x height pixels. 0 on one axis keeps the picture's aspect ratio; both 0 is
  // its own size. A missing or malformed file logs one error naming it and returns the placeholder.
  // Uncached: prefer TextureCache::Svg, which rasterizes each file once per size.
  // The size is read from the picture's width, height or viewBox; a picture that declares none, or more than
  // MAX_SVG_SIDE on a side, or a request above it, is refused with an error: placeholder.
  static std::shared_ptr<Texture> FromSvgFile(const std::string& path, int width, int height);
  // The same for SVG text in memory; name is the one errors give.
  static std::shared_ptr<Texture> FromSvgText(std::string_view svg, int width, int height, const std::string& name);
  static constexpr int MAX_SVG_SIDE = 4096;  // pixels
  // Why FromSvgText would refuse this picture before rasterizing it (no size, too large, truncated); empty when it would not.
  static std::string SvgProblem(std::string_view svg);
  // An empty texture a camera can render into (see Camera::SetTargetTexture); its pixels stay with the renderer.
  static std::shared_ptr<Texture> CreateRenderTarget(int width, int height, std::string name = {});
  // The shared magenta and white checker shown in place of anything that failed to load.
  static std::shared_ptr<Texture> Placeholder();

  int width() const { return m_Width; }   // pixels
  int height() const { return m_Height; } // pixels
  const std::string& name() const { return m_Name; }
  bool IsPlaceholder() const { return m_Placeholder; }
  bool IsRenderTarget() const { return m_RenderTarget; }
  // Raster pixels per source pixel: the SVG's scale factor, 1 for pixels made in code.
  float rasterScale() const { return m_RasterScale; }
  // A pixel of the CPU copy (0,0 = top-left); clear for render targets and outside the texture.
  Color GetPixel(int x, int y) const;

 private:
  friend class detail::TextureAccess;
  Texture(SDL_Surface* surface, std::string name, float rasterScale, bool smooth, bool placeholder);  // takes ownership
  Texture(int width, int height, std::string name);                                      // render target

  // Owned; null for render targets and pictures in a page. Drawing moves a picture into a page.
  mutable SDL_Surface* m_Surface = nullptr;
  mutable std::shared_ptr<Texture> m_Page;  // the page holding the pixels, or null
  mutable int m_PageX = 0, m_PageY = 0;     // where they start in it
  mutable bool m_AtlasTried = false;
  // Pages only: the part changed since the last upload (x0, y0, x1, y1; empty when x1 <= x0).
  mutable int m_Dirty[4] = {0, 0, 0, 0};
  bool m_IsPage = false;
  mutable SDL_Texture* m_Native = nullptr;  // owned by the renderer of m_NativeEpoch
  mutable unsigned m_NativeEpoch = 0;
  int m_Width = 0;
  int m_Height = 0;
  float m_RasterScale = 1;
  bool m_Smooth = true;
  bool m_Placeholder = false;
  bool m_RenderTarget = false;
  std::string m_Name;
};

}  // namespace engine
