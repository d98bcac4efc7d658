#pragma once
// Draws the fluid pieces as one body of liquid instead of a heap of marbles, in each piece's current
// colour (so a tint tween on the pieces reads as the drink changing colour), held in by the vessel's
// sides, and the drops falling from the nozzle as one pour. The cup owns it. It hides the sprites of
// the drops it draws; a drop that leaves the vessel keeps its own.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/fwd.h"
#include "engine/render/Drawable.h"
#include "gameplay/FluidSurface.h"
#include "gameplay/PourStream.h"
#include "gameplay/fwd.h"

namespace quorvin::mox {

struct FluidRendererDef {
  // Where pieces live: the dispenser's parent of new pieces and the holder that freezes them.
  std::vector<engine::Transform*> pieceParents;
  // The vessel's inside, in the renderer's local units: a convex chain running counter-clockwise,
  // from the left rim down to the bottom and up to the right rim. Empty: the liquid spreads freely.
  std::vector<engine::Vec2> vessel;
  // Whose drops fall as a pour, from its nozzle; none draws no pour.
  const FluidDispenser* dispenser = nullptr;
  FluidSurfaceDef surface;
  PourStreamDef stream;
};

class FluidRenderer final : public engine::Drawable {
 public:
  explicit FluidRenderer(FluidRendererDef def);

  void Draw(engine::DrawList& list, const engine::Mat4& worldToPixel) const override;

 protected:
  // Late, once physics and the tint tweens have moved and coloured the pieces for this frame.
  void LateUpdate() override;

 private:
  void CollectPieces(const engine::Transform& parent);
  // A drop on its way down from the nozzle into the upright vessel.
  bool Falling(engine::Vec2 at, engine::Vec2 velocity) const;
  void PlaceWalls();
  bool SameAsBuilt() const;

  std::vector<engine::Transform*> m_PieceParents;
  std::vector<engine::Vec2> m_Vessel;
  const FluidDispenser* m_Dispenser;
  const engine::Transform* m_Nozzle;
  float m_HeldBackSince = -1;  // game time the full cup first held the pour back; negative: it pours
  FluidSurface m_Surface;
  PourStream m_Stream;
  std::vector<FluidBlob> m_Blobs;
  std::vector<FluidBlob> m_Falling;
  float m_TopY = 0;          // the highest drop in the drink, world units
  engine::Color m_TopColor;  // and its colour
  float m_Landing = 0;       // world height where the pour meets the drink, from the last frame
  std::vector<FluidWall> m_Walls;
  // What the surface was last built from.
  std::vector<FluidBlob> m_BuiltBlobs;
  std::vector<FluidWall> m_BuiltWalls;
  bool m_Built = false;
};

}  // namespace quorvin::mox
