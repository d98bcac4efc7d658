#pragma once
// One draw of the draw list's vertices through SDL: positions and uvs as the list lays them out,
// colours from a stream of their own (the list's, or the software batch's).
#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include "engine/render/DrawList.h"

namespace engine::detail {

static_assert(sizeof(Rgba8) == sizeof(SDL_Color), "vertex colours are handed to SDL as they are");

inline void SubmitGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const Vertex* vertices, std::size_t count, const Rgba8* colors,
                           int colorStride, const std::uint32_t* indices, std::uint32_t indexCount) {
  constexpr int Stride = sizeof(Vertex);
  SDL_RenderGeometryRaw(renderer, texture, &vertices[0].position.x, Stride, reinterpret_cast<const SDL_Color*>(colors), colorStride,
                        texture ? &vertices[0].uv.x : nullptr, Stride, static_cast<int>(count), indices, static_cast<int>(indexCount),
                        sizeof(std::uint32_t));
}

}  // namespace engine::detail
