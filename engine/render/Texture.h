#pragma once
// A picture the renderer can draw: rasterized from SVG, made from pixels in code, or a render target
// that a camera draws into. Shared through std::shared_ptr (sprites, caches and renderers hold it).
// Pixels live on the CPU and are uploaded to the renderer on first draw, so a texture can be made
// before any renderer exists. A small picture lives in a page it shares with others (see
// detail::TextureAtlas), so that draws of different pictures merge; its size and pixels read the same. A file that cannot be read gives the checker placeholder, never a crash.
//
// A texture has a logical size (width, height: what sprites, borders and layouts measure) apart from
// its pixel size (what is rasterized and uploaded). For pixels made in code they are the same. An
// SVG keeps its text and is rasterized on first draw at the size it is drawn at, then again at the
// largest size it has been drawn at since the screen's resolution last changed: at once when drawn
// larger than its raster (while it keeps growing, at twice that size, so a pop-in tween rasterizes
// a few times, stretched at most by one frame's growth), and when its size has held for a few frames
// (so the raster ends at the largest size drawn: a pop-in that overshot above 1 rests rasterized at
// its peak, and every later pop draws without stretching).
// Its CPU pixels are freed once uploaded or copied into a page; it rasterizes again when needed.
#include <algorithm>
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
  // An SVG file of logical size width x height. 0 on one axis keeps the picture's aspect ratio; both 0 is
  // its own size. It is rasterized when first drawn or read (see above). A missing or malformed file logs
  // one error naming it and returns the placeholder.
  // Uncached: prefer TextureCache::Svg, which keeps one texture per file and logical size.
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

  int width() const { return m_Width; }   // logical pixels
  int height() const { return m_Height; } // logical pixels
  // The raster's size: for an SVG the size it was last drawn at (its logical size until first drawn).
  int pixelWidth() const { return m_PixelWidth; }
  int pixelHeight() const { return m_PixelHeight; }
  const std::string& name() const { return m_Name; }
  // Also true of an SVG the rasterizer refused (found out on its first raster, made here if need be).
  bool IsPlaceholder() const;
  bool IsRenderTarget() const { return m_RenderTarget; }
  bool smooth() const { return m_Smooth; }  // filtered linearly when stretched
  // Logical pixels per source pixel: the SVG's scale factor, 1 for pixels made in code.
  float rasterScale() const { return m_RasterScale; }
  // A pixel of the raster at a logical position (0,0 = top-left); clear for render targets and outside the texture.
  Color GetPixel(int x, int y) const;

 private:
  friend class detail::TextureAccess;
  Texture(SDL_Surface* surface, std::string name, float rasterScale, bool smooth, bool placeholder);  // takes ownership
  Texture(int width, int height, std::string name);                                      // render target
  Texture(std::string svg, int width, int height, float rasterScale, std::string name);  // rasterized when needed

  // Rasterizes the SVG at its pixel size when it has no pixels anywhere; false when it cannot (then the placeholder shows).
  bool EnsureRaster() const;
  // Drops every copy of the SVG's pixels (CPU, page, renderer) and plans the next raster at this scale.
  void PlanRaster(float pixelsPerLogical) const;
  // The SVG's pixels on the CPU, rasterized again when they were freed; false when the rasterizer refuses it.
  bool RasterizeSurface() const;
  int LongerSide() const { return std::max(m_Width, m_Height); }

  // Owned; null for render targets, pictures in a page and uploaded SVGs. Drawing moves a picture into a page.
  mutable SDL_Surface* m_Surface = nullptr;
  mutable std::shared_ptr<Texture> m_Page;  // the page holding the pixels, or null
  mutable int m_PageX = 0, m_PageY = 0;     // where they start in it
  mutable unsigned m_AtlasTried = 0;  // 1 + the atlas's releases when placing it last failed or was not wanted
  // Pages only: the part changed since the last upload (x0, y0, x1, y1; empty when x1 <= x0).
  mutable int m_Dirty[4] = {0, 0, 0, 0};
  bool m_IsPage = false;
  mutable SDL_Texture* m_Native = nullptr;  // owned by the renderer of m_NativeEpoch
  mutable unsigned m_NativeEpoch = 0;
  int m_Width = 0;
  int m_Height = 0;
  mutable int m_PixelWidth = 0;
  mutable int m_PixelHeight = 0;
  float m_RasterScale = 1;
  // SVGs only: the text and how it was drawn. Scales are target pixels per logical pixel.
  std::string m_Svg;
  mutable bool m_Failed = false;        // the rasterizer refused it: the placeholder shows
  mutable bool m_Drawn = false;         // drawn at least once
  mutable float m_FrameScale = 0;       // the largest this frame, 0 when not drawn yet
  mutable float m_LargestScale = 0;     // since the resolution changed
  mutable int m_LastFrameWidth = 0;     // pixels on its longer side at the last frame's largest
  mutable int m_SteadyFrames = 0;       // frames it kept that width
  mutable unsigned m_Resolution = 0;    // the resolution those were measured at
  bool m_Smooth = true;
  bool m_Placeholder = false;
  bool m_RenderTarget = false;
  std::string m_Name;
};

}  // namespace engine
