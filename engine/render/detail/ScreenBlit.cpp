/*
 * Draws upright quads straight onto the screen surface that Begin is given, and answers false when
 * it can't, so the caller can draw them another way. Copy turns vertices into rectangles, then
 * uses either the blend loops or an SDL blit through a view of the source; Fill uses a loop. Both
 * make their checks before Aim flushes the renderer and sets the clip. Views outlast the frame,
 * until Release or newer sources push them out.
 */
#include "engine/render/detail/ScreenBlit.h"

#include <algorithm>

#include "engine/render/detail/BlendLoops.h"

namespace engine::detail {

void ScreenBlit::Begin(SDL_Renderer* renderer, SDL_Surface* screen) {
  m_Renderer = renderer;
  m_Screen = screen;
}

SDL_Rect ScreenBlit::Destination(const Vertex& topLeft, const Vertex& bottomRight) {
  // Its corner and its size, each truncated.
  return {static_cast<int>(topLeft.position.x), static_cast<int>(topLeft.position.y),
          static_cast<int>(bottomRight.position.x - topLeft.position.x), static_cast<int>(bottomRight.position.y - topLeft.position.y)};
}

SDL_Rect ScreenBlit::Source(const SDL_Surface& source, const Vertex& topLeft, const Vertex& bottomRight) {
  // Truncated from the uvs.
  const float sourceW = static_cast<float>(source.w), sourceH = static_cast<float>(source.h);
  SDL_Rect from{static_cast<int>(topLeft.uv.x * sourceW), static_cast<int>(topLeft.uv.y * sourceH), 0, 0};
  // Measured from the corner already truncated, not from the uv: texels 10.6 to 21.2 give x 10 and
  // width 11, where the bare difference of 10.6 would give 10.
  from.w = static_cast<int>(bottomRight.uv.x * sourceW - static_cast<float>(from.x));
  from.h = static_cast<int>(bottomRight.uv.y * sourceH - static_cast<float>(from.y));
  return from;
}

bool ScreenBlit::Copy(SDL_Surface* source, const Vertex& topLeft, const Vertex& bottomRight, Rgba8 color, const SDL_Rect& clip) {
  if (!m_Screen || !source) return false;
  return Copy(source, Source(*source, topLeft, bottomRight), Destination(topLeft, bottomRight), color, clip);
}

bool ScreenBlit::Copy(SDL_Surface* source, const SDL_Rect& from, SDL_Rect to, Rgba8 color, const SDL_Rect& clip) {
  if (!m_Screen || !source) return false;
  if (!Within(*source, from) || to.w <= 0 || to.h <= 0) return false;
  const bool stretched = from.w != to.w || from.h != to.h;
  // A 1:1 copy may hang over the screen's edge, but a stretched one must lie wholly inside.
  if (stretched && !Within(*m_Screen, to)) return false;
  const bool ours = !stretched && Modulation(color) != 0 && BlendLoopsFit(*source, *m_Screen);
  SDL_Surface* view = ours ? nullptr : View(source, color, stretched);
  // Refused before Aim, so the renderer's queue and the screen's clip are still as they were.
  if (!ours && !view) return false;
  Aim(clip);
  if (ours) {
    ModulatedCopy(*source, from, *m_Screen, {to.x, to.y}, color);
    return true;
  }
  // One view serves every colour of its way, so the last copy's values have to be replaced each
  // time.
  SDL_SetSurfaceColorMod(view, color.r, color.g, color.b);
  SDL_SetSurfaceAlphaMod(view, color.a);
  return (stretched ? SDL_BlitScaled(view, &from, m_Screen, &to) : SDL_BlitSurface(view, &from, m_Screen, &to)) == 0;
}

bool ScreenBlit::Fill(const Vertex& topLeft, const Vertex& bottomRight, Rgba8 color, const SDL_Rect& clip) {
  if (!m_Screen || !BlendLoopsFit(*m_Screen)) return false;
  // As SDL fills an upright quad: its corner truncated, its size truncated but at least a pixel.
  const SDL_Rect to = Destination(topLeft, bottomRight);
  Aim(clip);
  BlendFill(*m_Screen, {to.x, to.y, std::max(to.w, 1), std::max(to.h, 1)}, color);
  return true;
}

void ScreenBlit::Aim(const SDL_Rect& clip) {
  SDL_RenderFlush(m_Renderer);  // what SDL was given before lands first
  SDL_SetClipRect(m_Screen, &clip);
}

SDL_Surface* ScreenBlit::View(SDL_Surface* source, Rgba8 color, bool stretched) {
  auto known = std::find_if(m_Views.begin(), m_Views.end(), [&](const Views& v) {
    return v.source == source && v.pixels == source->pixels && v.w == source->w && v.h == source->h && v.pitch == source->pitch;
  });
  Views* views = known != m_Views.end() ? &*known : nullptr;
  if (!views) {
    if (m_Views.size() == MaxSources) {
      // Views has no destructor that frees its surfaces, so erasing it without this would leak
      // them.
      Free(m_Views.front());
      m_Views.erase(m_Views.begin());
    }
    views = &m_Views.emplace_back(Views{source, source->pixels, source->w, source->h, source->pitch, {}});
  }
  // The modulation takes bits 0 and 1 and stretching bit 2: tinted, faded and stretched is 3 | 4 =
  // 7, the last of the eight slots.
  const auto way = static_cast<std::size_t>(Modulation(color) | (stretched ? 4 : 0));
  SDL_Surface*& view = views->byWay[way];
  if (!view) {
    // The view borrows the source's pixels without copying them, so freeing a view leaves them
    // alone, and they must outlive any blit through it.
    view = SDL_CreateRGBSurfaceWithFormatFrom(source->pixels, source->w, source->h, source->format->BitsPerPixel, source->pitch,
                                              source->format->format);
    if (view) SDL_SetSurfaceBlendMode(view, SDL_BLENDMODE_BLEND);
  }
  return view;
}

void ScreenBlit::Free(Views& views) {
  for (SDL_Surface*& view : views.byWay) {
    if (view) SDL_FreeSurface(view);
    view = nullptr;
  }
}

void ScreenBlit::Release() {
  for (Views& views : m_Views) Free(views);
  m_Views.clear();
  m_Screen = nullptr;
  m_Renderer = nullptr;
}

}  // namespace engine::detail
