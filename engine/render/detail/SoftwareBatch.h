#pragma once
// One draw command as SDL's software renderer is best given it. That renderer turns each upright quad
// of one colour into a copy (or, without a texture, a fill) and runs it at once; every copy switches
// the texture surface's colour and alpha modulation on or off, and a switch from one copy to the next
// makes SDL map the surface again, which allocates. So solid quads (the page's white block) go as
// fills, which touch no surface; a page's 1:1 copies are the renderer's to blit without switching a
// surface (see ScreenBlit and ScratchCopy); stretched quads go through the renderer's scratch; and
// quads are regrouped by state, for what SDL still copies itself: a quad moves back to the last group
// of its state when it overlaps nothing drawn after that group, so every pixel still sees its quads
// in the order they were added.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine::detail {

class SoftwareBatch final {
 public:
  // What a run of indices() holds, and so how the renderer draws it.
  enum class Kind : std::uint8_t {
    Triangles,  // with the command's texture, in one call
    Fills,      // solid upright quads: one call without a texture
    Copies,     // upright quads shown 1:1, one by one (of a page: see ScreenBlit and ScratchCopy), or in one call
    Stretched,  // upright quads drawn one by one through the renderer's scratch (see ScratchCopy)
  };
  struct Run {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    Kind kind = Kind::Triangles;
  };

  // Regroups a command's indices. texturePixels: the sampled texture's size in pixels; whiteUv: where
  // its white block is (null when it has none), so a quad showing only that block is a fill.
  void Build(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, Vec2 texturePixels, const Rect* whiteUv);

  const std::vector<std::uint32_t>& indices() const { return m_Indices; }
  const std::vector<Run>& runs() const { return m_Runs; }

 private:
  struct Unit {
    std::uint32_t first = 0;  // into the command's indices
    std::uint32_t count = 0;  // 6 for a quad, 3 for a triangle
    std::uint8_t state = 0;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the pixels it may touch
    int next = -1;                         // the next unit of its group
  };
  struct Group {
    std::uint8_t state = 0;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int head = -1, tail = -1;
  };

  // The group a unit joins: the last of its state that nothing after it overlaps; -1 for a new one.
  int Target(const Unit& unit) const;

  std::vector<Unit> m_Units;
  std::vector<Group> m_Groups;
  std::vector<std::uint32_t> m_Indices;
  std::vector<Run> m_Runs;
};

}  // namespace engine::detail
