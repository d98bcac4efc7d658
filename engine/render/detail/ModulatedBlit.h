#pragma once
// A tinted or faded, blended 1:1 copy of ARGB8888 pixels onto an ARGB8888 or RGB888 surface: SDL's
// own arithmetic for it, pixel for pixel, with the transparent and the opaque texels (most of a
// glyph's or a corner's) taken the short way to the same result. SDL runs every texel of such a
// copy through its generic blitter, the slowest part of a software frame.
#include <SDL.h>

#include "engine/render/DrawList.h"

namespace engine::detail {

// Whether ModulatedBlit draws copies from `source` onto `target`.
bool ModulatedBlitFits(const SDL_Surface& source, const SDL_Surface& target);
// `from` (within `source`) onto `target` at `to`'s corner, clipped by the target's clip rectangle
// as SDL clips a blit.
void ModulatedBlit(const SDL_Surface& source, SDL_Rect from, SDL_Surface& target, SDL_Point to, Rgba8 color);

}  // namespace engine::detail
