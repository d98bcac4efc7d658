#pragma once
// Copies for SDL's software renderer that it would allocate for, drawn through a kept scratch
// picture instead. SDL maps a texture's surface again (allocating) whenever a copy switches it
// between 1:1 and stretched or draws it somewhere else than last time, and it stretches a smooth
// copy that blends or is tinted through two surfaces it allocates each time. Here the texels go
// into the scratch first, plain, the ways SDL copies without allocating: smooth textures stretched
// through a target (SDL's own linear stretch), sharp ones on the CPU from the pixels they keep (SDL's
// own nearest stretch, or rows copied 1:1). The scratch is then copied 1:1 with the quad's colour,
// as SDL would have blended its temporary picture.
#include <SDL.h>

#include <array>

#include "engine/render/DrawList.h"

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
  bool Draw(SDL_Renderer* renderer, const Texture& texture, SDL_Texture* native, std::array<Vertex, 4> quad, Rgba8 color,
            const SDL_Rect& clip);
  // Frees the scratch pictures (before their renderer goes).
  void Release();

 private:
  struct Scratch {
    SDL_Texture* texture = nullptr;
    SDL_Surface* pixels = nullptr;  // sharp only: where the CPU stretches, uploaded to `texture`
    int side = 0;
  };
  // Holds w x h pixels, grown in steps so that a tween's sizes do not remake it.
  static bool Ensure(Scratch& scratch, SDL_Renderer* renderer, int w, int h, bool target);
  static void Free(Scratch& scratch);

  // [drawn on a picture, not the screen][smooth]: one scratch drawn to one place keeps its mapping.
  Scratch m_Scratches[2][2];
};

}  // namespace engine::detail
