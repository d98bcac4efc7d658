#include "engine/render/detail/ScratchCopy.h"

#include <algorithm>
#include <cmath>

#include "engine/render/detail/Geometry.h"
#include "engine/render/detail/TextureAccess.h"

namespace engine::detail {

namespace {

constexpr std::uint32_t QuadIndices[6] = {0, 1, 2, 0, 2, 3};

void Geometry(SDL_Renderer* renderer, SDL_Texture* texture, const std::array<Vertex, 4>& quad) {
  SubmitGeometry(renderer, texture, quad.data(), quad.size(), &quad[0].color, sizeof(Vertex), QuadIndices, 6);
}

}  // namespace

bool ScratchCopy::Draw(SDL_Renderer* renderer, const Texture& texture, SDL_Texture* native, std::array<Vertex, 4> quad,
                       Rgba8 color, const SDL_Rect& clip) {
  const Vec2 origin = quad[0].position;
  const int w = static_cast<int>(std::lround(quad[2].position.x - origin.x));
  const int h = static_cast<int>(std::lround(quad[2].position.y - origin.y));
  const Vec2 uv0 = quad[0].uv, uv1 = quad[2].uv;
  if (uv1.x <= uv0.x || uv1.y <= uv0.y) return false;
  const bool smooth = texture.smooth();
  // A sharp picture of its own that SDL stretches keeps that state: only a page switches back and forth.
  if (!smooth && !TextureAccess::IsPage(texture)) return false;
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  Scratch& scratch = m_Scratches[target != nullptr][smooth];
  SDL_Surface* source = smooth ? nullptr : TextureAccess::Surface(texture);
  if ((!smooth && !source) || !Ensure(scratch, renderer, w, h, smooth)) return false;

  SDL_Rect into{0, 0, w, h};
  if (smooth) {
    SDL_SetRenderTarget(renderer, scratch.texture);
    SDL_RenderSetClipRect(renderer, nullptr);
    std::array<Vertex, 4> plain = quad;
    for (Vertex& v : plain) v = {v.position - origin, Rgba8{}, v.uv};
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_NONE);
    Geometry(renderer, native, plain);
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetClipRect(renderer, &clip);
  } else {
    SDL_Rect from{static_cast<int>(std::lround(uv0.x * static_cast<float>(source->w))),
                  static_cast<int>(std::lround(uv0.y * static_cast<float>(source->h))), 0, 0};
    from.w = static_cast<int>(std::lround(uv1.x * static_cast<float>(source->w))) - from.x;
    from.h = static_cast<int>(std::lround(uv1.y * static_cast<float>(source->h))) - from.y;
    if (from.w <= 0 || from.h <= 0 || from.x < 0 || from.y < 0 || from.x + from.w > source->w || from.y + from.h > source->h) return false;
    if (from.w == w && from.h == h) {
      // 1:1: the rows go up as they are, so the surface never switches between 1:1 and stretched.
      const auto* rows = static_cast<const Uint8*>(source->pixels) + from.y * source->pitch + from.x * 4;
      SDL_UpdateTexture(scratch.texture, &into, rows, source->pitch);
    } else {
      SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
      if (SDL_BlitScaled(source, &from, scratch.pixels, &into) != 0) return false;
      SDL_UpdateTexture(scratch.texture, &into, scratch.pixels->pixels, scratch.pixels->pitch);
    }
  }
  const float u = static_cast<float>(w) / static_cast<float>(scratch.side), v = static_cast<float>(h) / static_cast<float>(scratch.side);
  const Vec2 uvs[4] = {{0, 0}, {u, 0}, {u, v}, {0, v}};
  for (std::size_t i = 0; i < 4; ++i) quad[i] = {quad[i].position, color, uvs[i]};
  Geometry(renderer, scratch.texture, quad);
  return true;
}

bool ScratchCopy::Ensure(Scratch& scratch, SDL_Renderer* renderer, int w, int h, bool target) {
  // Larger copies (a backdrop stretched over the screen) are SDL's to draw: a scratch that size would
  // cost megabytes to save an allocation or two a frame.
  constexpr int MaxSide = 512;
  if (w <= 0 || h <= 0 || w > MaxSide || h > MaxSide) return false;
  if (scratch.texture && w <= scratch.side && h <= scratch.side) return true;
  int side = 128;
  while (side < std::max(w, h)) side *= 2;
  Free(scratch);
  scratch.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STREAMING,
                                      side, side);
  if (!target) scratch.pixels = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!scratch.texture || (!target && !scratch.pixels)) {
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
  scratch = {};
}

void ScratchCopy::Release() {
  for (auto& kinds : m_Scratches)
    for (Scratch& scratch : kinds) Free(scratch);
}

}  // namespace engine::detail
