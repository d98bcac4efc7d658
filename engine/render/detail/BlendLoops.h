#pragma once
// Blended copies and fills onto an ARGB8888 or RGB888 surface (the headless screen, a window's) by
// SDL's own arithmetic, pixel for pixel, in loops of our own. SDL runs every texel of a tinted or
// faded copy through its generic blitter and every pixel of a blended fill through a loop the
// compiler cannot widen: together the larger part of a software frame.
#include <SDL.h>

#include "engine/render/DrawList.h"

namespace engine::detail {

// Whether these loops draw onto `target` (from `source`, for copies).
bool BlendLoopsFit(const SDL_Surface& target);
bool BlendLoopsFit(const SDL_Surface& source, const SDL_Surface& target);
// A tinted or faded copy of `from` (within `source`) onto `target` at `to`, clipped by the target's
// clip rectangle as SDL clips a blit. The transparent and the opaque texels (most of a glyph's or a
// corner's) take the short way to the same result.
void ModulatedCopy(const SDL_Surface& source, SDL_Rect from, SDL_Surface& target, SDL_Point to, Rgba8 color);
// `color` blended over `rect`, clipped by the target's clip rectangle.
void BlendFill(SDL_Surface& target, SDL_Rect rect, Rgba8 color);

}  // namespace engine::detail
