#pragma once
// Copies for SDL's software renderer that it would allocate for, drawn through a kept scratch
// picture instead. SDL maps a texture's surface again (allocating) whenever a copy switches its
// modulation on or off, between 1:1 and stretched, or draws it somewhere else than last time, and it
// stretches a smooth copy that blends or is tinted through two surfaces it allocates each time. Here
// the texels go into the scratch first, plain, the ways SDL copies without allocating: smooth
// textures stretched through a target (SDL's own linear stretch), sharp ones on the CPU from the
// pixels they keep (SDL's own nearest stretch, or rows copied 1:1). The scratch is then copied 1:1
// with the quad's colour, as SDL would have blended its temporary picture: onto the screen from the
// scratch's pixels (see ScreenBlit), into a picture by SDL from a scratch kept for that modulation.
#include <SDL.h>

#include <array>

#include "engine/render/DrawList.h"
#include "engine/render/detail/ScreenBlit.h"

namespace engine::detail {

class ScratchCopy final {
 public:
  ScratchCopy() = default;
  ScratchCopy(const ScratchCopy&) = delete;
  ScratchCopy& operator=(const ScratchCopy&) = delete;
  ~ScratchCopy() { Release(); }

  // An upright quad (top-left, top-right, bottom-right, bottom-left, on whole pixels) of `texture`
  // (`native` on the renderer), drawn with `color` within `clip`. False when it cannot be drawn this
  // way (too large, mirrored, a sharp texture without its pixels): SDL is to draw it.
  // screen: where the screen's copies go, null when drawing into a picture.
  bool Draw(SDL_Renderer* renderer, const Texture& texture, SDL_Texture* native, std::array<Vertex, 4> quad, Rgba8 color,
            const SDL_Rect& clip, ScreenBlit* screen);
  // An upright quad of a page's `source` pixels shown 1:1 into a picture, as SDL would copy it.
  // False when SDL would not copy it 1:1: SDL is to draw it.
  bool Copy(SDL_Renderer* renderer, SDL_Surface& source, const std::array<Vertex, 4>& quad, Rgba8 color);
  // Frees the scratch pictures (before their renderer goes).
  void Release();

 private:
  struct Scratch {
    SDL_Texture* texture = nullptr;
    SDL_Surface* pixels = nullptr;  // the CPU's side: where sharp ones are stretched, and the screen copies from
    int side = 0;
  };
  // Holds w x h pixels, grown in steps so that a tween's sizes do not remake it.
  // target: stretched into by SDL; withPixels: with a CPU side.
  static bool Ensure(Scratch& scratch, SDL_Renderer* renderer, int w, int h, bool target, bool withPixels);
  static void Free(Scratch& scratch);

  // By smooth, and for pictures by modulation (see ScreenBlit::Modulation): each scratch is always
  // drawn to one place one way, so it keeps its mapping.
  Scratch m_Screen[2];
  Scratch m_Pictures[2][4];
};

}  // namespace engine::detail
