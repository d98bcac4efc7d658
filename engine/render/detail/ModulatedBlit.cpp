/*
 * Copies a rectangle of pixels onto another surface with a colour's tint and fade.
 * ModulatedBlitFits has to hold for the pair first, because ModulatedBlit reads both sides as
 * 32-bit words without a check of its own. It clips the rectangle, then hands what is left to Row,
 * one line at a time.
 */
#include "engine/render/detail/ModulatedBlit.h"

#include <cstdint>

namespace engine::detail {

namespace {

template <bool TargetAlpha>
void Row(const std::uint32_t* src, std::uint32_t* dst, int n, Rgba8 c) {
  const bool tinted = (c.r & c.g & c.b) != 255, faded = c.a != 255;
  for (int i = 0; i < n; ++i) {
    const std::uint32_t s = src[i];
    std::uint32_t a = s >> 24;
    if (faded) a = a * c.a / 255;
    // Tested after fading, so a faint texel can drop out too: alpha 1 at a colour alpha of 128
    // gives 128 / 255 = 0.
    if (a == 0) {
      if (!TargetAlpha) dst[i] &= 0x00FFFFFF;  // SDL writes RGB888 without its unused byte
      continue;
    }
    std::uint32_t r = (s >> 16) & 0xFF, g = (s >> 8) & 0xFF, b = s & 0xFF;
    if (tinted) r = r * c.r / 255, g = g * c.g / 255, b = b * c.b / 255;
    // Reached just when texel and colour both have alpha 255; the target then has no share and
    // need not be read.
    if (a == 255) {
      dst[i] = (TargetAlpha ? 0xFF000000u : 0u) | (r << 16) | (g << 8) | b;
      continue;
    }
    r = r * a / 255, g = g * a / 255, b = b * a / 255;
    const std::uint32_t d = dst[i], keep = 255 - a;
    r += keep * ((d >> 16) & 0xFF) / 255;
    g += keep * ((d >> 8) & 0xFF) / 255;
    b += keep * (d & 0xFF) / 255;
    // An opaque target stays opaque: alpha 128 over 255 gives 128 + 127 * 255 / 255 = 255.
    const std::uint32_t alpha = TargetAlpha ? a + keep * (d >> 24) / 255 : 0;
    dst[i] = (alpha << 24) | (r << 16) | (g << 8) | b;
  }
}

}  // namespace

bool ModulatedBlitFits(const SDL_Surface& source, const SDL_Surface& target) {
  const Uint32 t = target.format->format;
  return source.format->format == SDL_PIXELFORMAT_ARGB8888 && (t == SDL_PIXELFORMAT_ARGB8888 || t == SDL_PIXELFORMAT_RGB888) &&
         !SDL_MUSTLOCK(&source) && !SDL_MUSTLOCK(&target);
}

void ModulatedBlit(const SDL_Surface& source, SDL_Rect from, SDL_Surface& target, SDL_Point to, Rgba8 color) {
  // Clipped as SDL clips a blit's destination, the source following.
  const SDL_Rect& clip = target.clip_rect;
  int w = from.w, h = from.h;
  if (int d = clip.x - to.x; d > 0) w -= d, to.x += d, from.x += d;
  if (int d = to.x + w - clip.x - clip.w; d > 0) w -= d;
  if (int d = clip.y - to.y; d > 0) h -= d, to.y += d, from.y += d;
  if (int d = to.y + h - clip.y - clip.h; d > 0) h -= d;
  // A copy wholly outside the clip ends with a width or height of zero or less.
  if (w <= 0 || h <= 0) return;
  const bool targetAlpha = target.format->format == SDL_PIXELFORMAT_ARGB8888;
  for (int y = 0; y < h; ++y) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(source.pixels) + (from.y + y) * source.pitch) + from.x;
    auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(target.pixels) + (to.y + y) * target.pitch) + to.x;
    if (targetAlpha) Row<true>(src, dst, w, color);
    else Row<false>(src, dst, w, color);
  }
}

}  // namespace engine::detail
