/*
 * Draws tinted or faded copies and blended fills straight into a surface's 32-bit pixels.
 * BlendLoopsFit has to hold first, since the drawing functions check neither format nor locking
 * themselves. Both clip to the target's clip rectangle, choose once per call the row loop for a
 * target with or without alpha, and step from row to row by pitch.
 */
#include "engine/render/detail/BlendLoops.h"

#include <cstdint>

namespace engine::detail {

namespace {

template <bool TargetAlpha>
void CopyRow(const std::uint32_t* src, std::uint32_t* dst, int n, Rgba8 c) {
  // The AND of the three bytes is 255 just when each of them is 255, so one test tells an untinted
  // colour.
  const bool tinted = (c.r & c.g & c.b) != 255, faded = c.a != 255;
  for (int i = 0; i < n; ++i) {
    const std::uint32_t s = src[i];
    std::uint32_t a = s >> 24;
    if (faded) a = a * c.a / 255;
    if (a == 0) {
      if (!TargetAlpha) dst[i] &= 0x00FFFFFF;  // SDL writes RGB888 without its unused byte
      continue;
    }
    std::uint32_t r = (s >> 16) & 0xFF, g = (s >> 8) & 0xFF, b = s & 0xFF;
    if (tinted) r = r * c.r / 255, g = g * c.g / 255, b = b * c.b / 255;
    if (a == 255) {
      dst[i] = (TargetAlpha ? 0xFF000000u : 0u) | (r << 16) | (g << 8) | b;
      continue;
    }
    // Truncating after each product is part of matching SDL's bytes. Red 255 at alpha 128 over 100
    // gives 255 * 128 / 255 = 128, then 127 * 100 / 255 = 49, so 177 is stored. The two parts are
    // at most a and 255 - a, so a channel cannot spill into its neighbour.
    r = r * a / 255, g = g * a / 255, b = b * a / 255;
    const std::uint32_t d = dst[i], keep = 255 - a;
    r += keep * ((d >> 16) & 0xFF) / 255;
    g += keep * ((d >> 8) & 0xFF) / 255;
    b += keep * (d & 0xFF) / 255;
    const std::uint32_t alpha = TargetAlpha ? a + keep * (d >> 24) / 255 : 0;
    dst[i] = (alpha << 24) | (r << 16) | (g << 8) | b;
  }
}

// SDL's blended fill: the colour premultiplied once, then each channel (inva * d) / 255 + c. A
// large fill looks each channel up in a table made of that formula: the same bytes, a third of the work.
struct FillChannels {
  std::uint32_t keep, r, g, b, a;
  // c is premultiplied and so at most the fill's alpha, which keeps the sum within a byte.
  std::uint32_t Blend(std::uint32_t d, std::uint32_t c) const { return keep * d / 255 + c; }
};

template <bool TargetAlpha>
void FillRow(std::uint32_t* dst, int n, const FillChannels& f) {
  for (int i = 0; i < n; ++i) {
    const std::uint32_t d = dst[i];
    const std::uint32_t alpha = TargetAlpha ? f.Blend(d >> 24, f.a) << 24 : 0;
    dst[i] = alpha | f.Blend((d >> 16) & 0xFF, f.r) << 16 | f.Blend((d >> 8) & 0xFF, f.g) << 8 | f.Blend(d & 0xFF, f.b);
  }
}

// Holds Blend's result for each of the 256 values a target channel can have, already shifted, so a
// pixel takes four lookups and three ORs.
struct FillTables {
  std::uint32_t a[256], r[256], g[256], b[256];  // each already in its place in the pixel
  FillTables(const FillChannels& f, bool targetAlpha) {
    for (std::uint32_t d = 0; d < 256; ++d) {
      a[d] = targetAlpha ? f.Blend(d, f.a) << 24 : 0;
      r[d] = f.Blend(d, f.r) << 16, g[d] = f.Blend(d, f.g) << 8, b[d] = f.Blend(d, f.b);
    }
  }
  void Row(std::uint32_t* dst, int n) const {
    for (int i = 0; i < n; ++i) {
      const std::uint32_t d = dst[i];
      dst[i] = a[d >> 24] | r[(d >> 16) & 0xFF] | g[(d >> 8) & 0xFF] | b[d & 0xFF];
    }
  }
};

}  // namespace

bool BlendLoopsFit(const SDL_Surface& target) {
  // Both formats are 32 bits with red, green and blue at the same shifts; they differ in the top
  // byte alone. A surface that must be locked has no directly usable pixels until then.
  const Uint32 t = target.format->format;
  return (t == SDL_PIXELFORMAT_ARGB8888 || t == SDL_PIXELFORMAT_RGB888) && !SDL_MUSTLOCK(&target);
}

bool BlendLoopsFit(const SDL_Surface& source, const SDL_Surface& target) {
  return source.format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(&source) && BlendLoopsFit(target);
}

void ModulatedCopy(const SDL_Surface& source, SDL_Rect from, SDL_Surface& target, SDL_Point to, Rgba8 color) {
  // Clipped as SDL clips a blit's destination, the source following.
  const SDL_Rect& clip = target.clip_rect;
  int w = from.w, h = from.h;
  // The left edge goes first because the right edge is measured from the moved start. With a clip
  // from 10 to 18, a copy 20 wide at 4 loses 6 on the left, becoming 14 wide at 10, then 6 on the
  // right, leaving 8.
  if (int d = clip.x - to.x; d > 0) w -= d, to.x += d, from.x += d;
  if (int d = to.x + w - clip.x - clip.w; d > 0) w -= d;
  if (int d = clip.y - to.y; d > 0) h -= d, to.y += d, from.y += d;
  if (int d = to.y + h - clip.y - clip.h; d > 0) h -= d;
  if (w <= 0 || h <= 0) return;
  const bool targetAlpha = target.format->format == SDL_PIXELFORMAT_ARGB8888;
  for (int y = 0; y < h; ++y) {
    // pitch counts bytes, so the row is found on a byte pointer; from.x counts pixels and is added
    // after the cast.
    const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(source.pixels) + (from.y + y) * source.pitch) + from.x;
    auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(target.pixels) + (to.y + y) * target.pitch) + to.x;
    if (targetAlpha) CopyRow<true>(src, dst, w, color);
    else CopyRow<false>(src, dst, w, color);
  }
}

void BlendFill(SDL_Surface& target, SDL_Rect rect, Rgba8 color) {
  SDL_Rect shown;
  if (!SDL_IntersectRect(&rect, &target.clip_rect, &shown)) return;
  const std::uint32_t a = color.a;
  // The colour is multiplied by its alpha here, once for the whole fill: 200 at alpha 128 becomes
  // 25600 / 255 = 100.
  const FillChannels f{255 - a, color.r * a / 255, color.g * a / 255, color.b * a / 255, a};
  const bool targetAlpha = target.format->format == SDL_PIXELFORMAT_ARGB8888;
  auto row = [&](int y) { return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(target.pixels) + y * target.pitch) + shown.x; };
  constexpr int TableArea = 4096;  // past this, making the tables costs less than it saves
  if (shown.w * shown.h >= TableArea) {
    const FillTables tables(f, targetAlpha);
    for (int y = shown.y; y < shown.y + shown.h; ++y) tables.Row(row(y), shown.w);
    return;
  }
  for (int y = shown.y; y < shown.y + shown.h; ++y) {
    if (targetAlpha) FillRow<true>(row(y), shown.w, f);
    else FillRow<false>(row(y), shown.w, f);
  }
}

}  // namespace engine::detail
