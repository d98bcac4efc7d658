/*
 * Draws a quad by putting its texels into a kept scratch without the colour, then showing the
 * scratch 1:1 with it. Draw picks the scratch and Ensure makes or grows it; smooth textures are
 * stretched by the renderer, sharp ones on the CPU. With a screen given, ScreenBlit::Copy is tried
 * first, and geometry through the renderer is the fallback. A false result means the quad has not
 * been drawn and is still the caller's to draw.
 */
#include "engine/render/detail/ScratchCopy.h"

#include <algorithm>
#include <cmath>

#include "engine/render/detail/Geometry.h"
#include "engine/render/detail/TextureAccess.h"

namespace engine::detail {

namespace {

// Two triangles sharing the diagonal from corner 0 to corner 2.
constexpr std::uint32_t QuadIndices[6] = {0, 1, 2, 0, 2, 3};

void Geometry(SDL_Renderer* renderer, SDL_Texture* texture, const std::array<Vertex, 4>& quad) {
  SubmitGeometry(renderer, texture, quad.data(), quad.size(), &quad[0].color, sizeof(Vertex), QuadIndices, 6);
}

// The quad showing the scratch's top-left w x h pixels 1:1 with `color`.
std::array<Vertex, 4> Shown(const std::array<Vertex, 4>& quad, Rgba8 color, int w, int h, int side) {
  // The scratch is often larger than the picture, so the uvs stop short of 1: 96 pixels in a side
  // of 128 end at 0.75.
  const float u = static_cast<float>(w) / static_cast<float>(side), v = static_cast<float>(h) / static_cast<float>(side);
  const Vec2 uvs[4] = {{0, 0}, {u, 0}, {u, v}, {0, v}};
  std::array<Vertex, 4> shown;
  for (std::size_t i = 0; i < 4; ++i) shown[i] = {quad[i].position, color, uvs[i]};
  return shown;
}

// The rows of `from` up into the scratch's top-left as they are.
void UploadRows(SDL_Texture* scratch, const SDL_Surface& source, const SDL_Rect& from) {
  const SDL_Rect into{0, 0, from.w, from.h};
  // The scratch formats have 4 bytes a pixel. Passing the source's own pitch to SDL makes it skip
  // the rest of each page row.
  const auto* rows = static_cast<const Uint8*>(source.pixels) + from.y * source.pitch + from.x * 4;
  SDL_UpdateTexture(scratch, &into, rows, source.pitch);
}

}  // namespace

bool ScratchCopy::Draw(SDL_Renderer* renderer, const Texture& texture, SDL_Texture* native, std::array<Vertex, 4> quad,
                       Rgba8 color, const SDL_Rect& clip, ScreenBlit* screen) {
  const Vec2 origin = quad[0].position;
  const int w = static_cast<int>(std::lround(quad[2].position.x - origin.x));
  const int h = static_cast<int>(std::lround(quad[2].position.y - origin.y));
  const Vec2 uv0 = quad[0].uv, uv1 = quad[2].uv;
  if (uv1.x <= uv0.x || uv1.y <= uv0.y) return false;
  const bool smooth = texture.smooth();
  // A sharp picture of its own that SDL stretches keeps that state: only a page switches back and forth.
  if (!smooth && !TextureAccess::IsPage(texture)) return false;
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  Scratch& scratch = screen ? m_Screen[smooth] : m_Pictures[smooth][ScreenBlit::Modulation(color)];
  SDL_Surface* source = smooth ? nullptr : TextureAccess::Surface(texture);
  // A smooth copy needs a CPU side just for the screen, to be read back into; a sharp one needs it
  // in either case, to be stretched in.
  if ((!smooth && !source) || !Ensure(scratch, renderer, w, h, smooth, !smooth || screen)) return false;

  // Built after Ensure, which may have changed the side that the uvs are divided by.
  const std::array<Vertex, 4> shown = Shown(quad, color, w, h, scratch.side);
  SDL_Rect into{0, 0, w, h};
  if (smooth) {
    SDL_SetRenderTarget(renderer, scratch.texture);
    SDL_RenderSetClipRect(renderer, nullptr);
    std::array<Vertex, 4> plain = quad;
    // Moved to the scratch's corner: a quad from (300, 200) to (340, 230) fills (0, 0) to (40,
    // 30).
    for (Vertex& p : plain) p = {p.position - origin, Rgba8{}, p.uv};
    // Without blending, the texels replace what the last copy left in the scratch, alpha included.
    // Blending is set again right after, for the texture's other draws.
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_NONE);
    Geometry(renderer, native, plain);
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    // Has to come before the target is switched back, since SDL reads from the current render
    // target.
    const bool read = screen && SDL_RenderReadPixels(renderer, &into, SDL_PIXELFORMAT_ARGB8888, scratch.pixels->pixels, scratch.pixels->pitch) == 0;
    // Target and clip are restored before either way out, so the caller finds the renderer as it
    // was.
    SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetClipRect(renderer, &clip);
    if (read && screen->Copy(scratch.pixels, shown[0], shown[2], color, clip)) return true;
  } else {
    // The uvs become source pixels: 0.25 on a page 512 wide is column 128. The size is the
    // difference of two rounded edges, not a rounded size, so it agrees with the edges.
    SDL_Rect from{static_cast<int>(std::lround(uv0.x * static_cast<float>(source->w))),
                  static_cast<int>(std::lround(uv0.y * static_cast<float>(source->h))), 0, 0};
    from.w = static_cast<int>(std::lround(uv1.x * static_cast<float>(source->w))) - from.x;
    from.h = static_cast<int>(std::lround(uv1.y * static_cast<float>(source->h))) - from.y;
    // Checked before use because UploadRows computes its pointer from this rectangle unchecked.
    if (!ScreenBlit::Within(*source, from)) return false;
    if (from.w == w && from.h == h) {
      // 1:1: straight from the page, or its rows up as they are, so that the page's own surface
      // never switches between 1:1 and stretched.
      if (screen && screen->Copy(source, from, ScreenBlit::Destination(shown[0], shown[2]), color, clip)) return true;
      UploadRows(scratch.texture, *source, from);
    } else {
      // The stretched texels must overwrite the scratch's old ones, not blend with them.
      SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
      if (SDL_BlitScaled(source, &from, scratch.pixels, &into) != 0) return false;
      if (screen && screen->Copy(scratch.pixels, shown[0], shown[2], color, clip)) return true;
      SDL_UpdateTexture(scratch.texture, &into, scratch.pixels->pixels, scratch.pixels->pitch);
    }
  }
  Geometry(renderer, scratch.texture, shown);
  return true;
}

bool ScratchCopy::Copy(SDL_Renderer* renderer, SDL_Surface& source, const std::array<Vertex, 4>& quad, Rgba8 color) {
  const SDL_Rect from = ScreenBlit::Source(source, quad[0], quad[2]), to = ScreenBlit::Destination(quad[0], quad[2]);
  if (!ScreenBlit::Within(source, from) || from.w != to.w || from.h != to.h) return false;
  // Index 0 is the sharp row. No CPU side is asked for, as the rows go up directly from the
  // source.
  Scratch& scratch = m_Pictures[0][ScreenBlit::Modulation(color)];
  if (!Ensure(scratch, renderer, from.w, from.h, false, false)) return false;
  UploadRows(scratch.texture, source, from);
  Geometry(renderer, scratch.texture, Shown(quad, color, from.w, from.h, scratch.side));
  return true;
}

bool ScratchCopy::Ensure(Scratch& scratch, SDL_Renderer* renderer, int w, int h, bool target, bool withPixels) {
  // Larger copies (a backdrop stretched over the screen) are SDL's to draw: a scratch that size would
  // cost megabytes to save an allocation or two a frame.
  constexpr int MaxSide = 512;
  if (w <= 0 || h <= 0 || w > MaxSide || h > MaxSide) return false;
  // A scratch that is large enough is still remade when a CPU side is wanted and it has none.
  if (scratch.texture && w <= scratch.side && h <= scratch.side && (scratch.pixels || !withPixels)) return true;
  // Starts from the present side, so a scratch never shrinks, and doubles: a first request of 300
  // x 40 goes 128, 256, 512. Read before Free, which resets it to 0.
  int side = std::max(128, scratch.side);
  while (side < std::max(w, h)) side *= 2;
  Free(scratch);
  scratch.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STREAMING,
                                      side, side);
  if (withPixels) scratch.pixels = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!scratch.texture || (withPixels && !scratch.pixels)) {
    // Drops whichever half was made, so the scratch is empty and the next call tries again.
    Free(scratch);
    return false;
  }
  TextureAccess::SetUp(scratch.texture, false);
  scratch.side = side;
  return true;
}

void ScratchCopy::Free(Scratch& scratch) {
  if (scratch.texture) SDL_DestroyTexture(scratch.texture);
  if (scratch.pixels) SDL_FreeSurface(scratch.pixels);
  // Clearing the pointers lets Release run again from the destructor after an explicit call.
  scratch = {};
}

void ScratchCopy::Release() {
  for (Scratch& scratch : m_Screen) Free(scratch);
  for (auto& ways : m_Pictures)
    for (Scratch& scratch : ways) Free(scratch);
}

}  // namespace engine::detail
