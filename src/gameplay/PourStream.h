#pragma once
// The falling fluid drawn as one pour: an unbroken ribbon from the nozzle (or, once the button is let
// go, from the last drop that left it) that breaks into drops just above where it lands, and a splash
// there: a ripple on the surface and a small crown of droplets. The drops in the air decide where it
// is; they are spread out by the physics, the ribbon is not. When the cup is too full to pour into,
// its brim wobbles instead. Storage grows once and is reused.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "gameplay/FluidSurface.h"

namespace quorvin::mox {

struct PourStreamDef {
  float nozzleWidth = 0.16f;                       // the ribbon's width as it leaves the nozzle, world units
  float endWidth = 0.09f;                          // and after it has fallen a unit and a half
  float attachReach = 0.3f;                        // a drop this close below the nozzle means it still pours
  float breakLength = 0.3f;                        // above the landing, the ribbon is drops
  float dropRadius = 0.04f;                        // of those drops, world units
  float dropSpread = 0.3f;                         // how much of a drop's own distance from the ribbon it keeps
  float splashWidth = 0.34f;                       // the ripple across, world units
  float splashHeight = 0.22f;                      // how high the crown's droplets rise
  float featherWidth = 0.012f;                     // the ribbon's edges fade out over this
  float highlight = 0.45f;                         // how far its lit side goes towards white, 0..1
  engine::Color edgeShade{0.75f, 0.8f, 0.92f, 1};  // its edges' colour times this: a pale pour shows too
};

class PourStream final {
 public:
  explicit PourStream(PourStreamDef def = {});

  // The mesh for these falling drops (world units), replacing the last one. `landing` is the height
  // where the pour meets the drink or the vessel's bottom; `time` (seconds) moves the splash.
  void Build(engine::Vec2 nozzle, std::span<const FluidBlob> drops, float landing, float time);
  // Adds the sign of a full cup to the mesh: a glowing ring at the brim from `left` to `right` (world
  // units) that wobbles, `seconds` after the pour was first held back.
  void AddFullBrim(engine::Vec2 left, engine::Vec2 right, engine::Color color, float seconds);

  const std::vector<engine::Vertex>& vertices() const { return m_Vertices; }
  const std::vector<std::uint32_t>& indices() const { return m_Indices; }
  bool Empty() const { return m_Indices.empty(); }

 private:
  float WidthAt(float fallen) const;
  void AddRibbon(float x, float top, float bottom, float nozzleY, engine::Color color, float time);
  void AddDisc(engine::Vec2 centre, engine::Vec2 radii, engine::Color color);
  void AddSplash(engine::Vec2 at, engine::Color color, float time);
  std::uint32_t Push(engine::Vec2 position, engine::Color color);

  PourStreamDef m_Def;
  std::vector<engine::Vertex> m_Vertices;
  std::vector<std::uint32_t> m_Indices;
};

}  // namespace quorvin::mox
