#pragma once
// Upright copies onto the software renderer's screen, blitted straight from pixels we keep. SDL
// keeps one mapping per surface for the last way it was blitted: a copy that switches a texture's
// colour or alpha modulation on or off, between 1:1 and stretched, or blits it somewhere else than
// last time, maps it again, which allocates. Here each source has one view per way of blitting, all
// over the same pixels, so every view always blits the same way to the same screen and keeps its
// mapping. The blits are SDL's own, or for tinted and faded 1:1 copies and blended fills loops of
// SDL's own arithmetic (see BlendLoops), so the pixels are the ones SDL's renderer would have drawn.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine::detail {

class ScreenBlit final {
 public:
  ScreenBlit() { m_Views.reserve(MaxSources); }
  ScreenBlit(const ScreenBlit&) = delete;
  ScreenBlit& operator=(const ScreenBlit&) = delete;
  ~ScreenBlit() { Release(); }

  // The surface `renderer` draws the screen on this frame; null when there is none to reach (copies
  // are then SDL's).
  void Begin(SDL_Renderer* renderer, SDL_Surface* screen);
  bool Ready() const { return m_Screen != nullptr; }

  // Copies the part of `source` (sampled nearest) that an upright quad (top-left, bottom-right)
  // shows, with `color`, within `clip`, where SDL's renderer would: its rectangles truncated as SDL
  // truncates them. False where SDL would do something else (fill it, or stretch it past the
  // screen's edge through a picture of its own): SDL is to draw it.
  bool Copy(SDL_Surface* source, const Vertex& topLeft, const Vertex& bottomRight, Rgba8 color, const SDL_Rect& clip);
  // The same from a rectangle of `source` onto `to`.
  bool Copy(SDL_Surface* source, const SDL_Rect& from, SDL_Rect to, Rgba8 color, const SDL_Rect& clip);
  // Fills an upright quad (top-left, bottom-right) with `color` blended, within `clip`, where and as
  // SDL's renderer would. False when the screen's format is not one it blends: SDL is to draw it.
  bool Fill(const Vertex& topLeft, const Vertex& bottomRight, Rgba8 color, const SDL_Rect& clip);

  // Where SDL's renderer takes an upright quad's texels from in `source`, and where it puts them.
  static SDL_Rect Source(const SDL_Surface& source, const Vertex& topLeft, const Vertex& bottomRight);
  static SDL_Rect Destination(const Vertex& topLeft, const Vertex& bottomRight);
  // A rectangle with pixels, all of them within the surface.
  static bool Within(const SDL_Surface& surface, const SDL_Rect& r) {
    return r.w > 0 && r.h > 0 && r.x >= 0 && r.y >= 0 && r.x + r.w <= surface.w && r.y + r.h <= surface.h;
  }
  // How SDL modulates a copy of this colour: 0 plain, 1 tinted, 2 faded, 3 tinted and faded.
  static int Modulation(Rgba8 color) { return ((color.r & color.g & color.b) != 255 ? 1 : 0) | (color.a != 255 ? 2 : 0); }

  void Release();

 private:
  // Views of one source's pixels: plain, tinted, faded, tinted and faded; each 1:1 and stretched.
  // A source is known by its surface and its pixels: a view of a freed source is only ever used
  // again for a source made over the same pixels, which it then shows rightly.
  struct Views {
    const SDL_Surface* source = nullptr;
    const void* pixels = nullptr;
    int w = 0, h = 0, pitch = 0;
    std::array<SDL_Surface*, 8> byWay{};
  };
  // Lands what SDL was given first, and clips the screen to `clip`.
  void Aim(const SDL_Rect& clip);
  SDL_Surface* View(SDL_Surface* source, Rgba8 color, bool stretched);
  static void Free(Views& views);

  static constexpr std::size_t MaxSources = 16;  // pages come and go rarely; the oldest go first

  SDL_Renderer* m_Renderer = nullptr;
  SDL_Surface* m_Screen = nullptr;
  std::vector<Views> m_Views;  // a few: the atlas pages and the scratches
};

}  // namespace engine::detail
