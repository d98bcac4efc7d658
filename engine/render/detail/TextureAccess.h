#pragma once
// The renderer's side of a Texture: its SDL surface, its native texture on the live renderer, and
// making textures from surfaces. Only one renderer lives at a time; each new or destroyed renderer
// starts a new epoch, which marks every native texture made before it as gone (SDL freed them).
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/render/Texture.h"

namespace engine::detail {

class TextureAccess final {
 public:
  // Takes ownership of the surface (converted to ARGB8888); a null surface gives null.
  // Smooth textures are filtered linearly when stretched, others nearest.
  static std::shared_ptr<Texture> Adopt(SDL_Surface* surface, std::string name, float rasterScale = 1, bool smooth = true);
  static SDL_Surface* Surface(const Texture& texture) { return texture.m_Surface; }
  // A page of the atlas over the surface (owned from here on).
  static std::shared_ptr<Texture> MakePage(SDL_Surface* surface);
  static bool IsPage(const Texture& texture) { return texture.m_IsPage; }
  // Pages only: the area is uploaded again on the next draw.
  static void MarkDirty(const Texture& page, SDL_Rect area);
  // The texture a draw of this one samples (its page, placing it there on first use, or itself), and
  // where uv (0..1 over it) falls there.
  // atOwnSize: this draw shows its pixels 1:1 (upright, unstretched).
  // A texture not yet in a page goes to `preferredPage` when it has room (see TextureAtlas::Place).
  static const Texture& Drawn(const Texture& texture, bool atOwnSize, const Texture* preferredPage = nullptr);
  static Vec2 UvInPage(const Texture& texture, Vec2 uv);
  // A draw shows the texture at this many target pixels per logical pixel (SVGs keep the largest of a frame).
  static void NoteDrawn(const Texture& texture, float pixelsPerLogical);
  // At a frame's end, once its lists are drawn: SVGs drawn larger than their raster, or settled at
  // another size than it, plan their next raster (see Texture).
  static void EndFrame();
  // The target's size changed: SVG sizes are measured afresh (their rasters follow once settled).
  static void ResolutionChanged();
  // The texture on the live renderer, made on first use; null without a renderer.
  static SDL_Texture* Native(const Texture& texture);

  // Blending and filtering for a texture just made.
  static void SetUp(SDL_Texture* native, bool smooth);

  static void BindRenderer(SDL_Renderer* renderer);
  static void UnbindRenderer();
  static SDL_Renderer* BoundRenderer();
};

}  // namespace engine::detail
