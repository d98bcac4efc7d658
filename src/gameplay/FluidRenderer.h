#pragma once
// Draws the fluid pieces as one body of liquid instead of a heap of marbles, in each piece's current
// colour (so a tint tween on the pieces reads as the drink changing colour), held in by the vessel's
// sides. The cup owns it; the pieces' own sprites stay underneath, so a drop that leaves the vessel
// still shows.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Drawable.h"
#include "gameplay/FluidSurface.h"

namespace engine {
class Transform;
}

namespace quorvin::mox {

struct FluidRendererDef {
  // Where pieces live: the dispenser's parent of new pieces and the holder that freezes them.
  std::vector<engine::Transform*> pieceParents;
  // The vessel's inside, in the renderer's local units: a convex chain running counter-clockwise,
  // from the left rim down to the bottom and up to the right rim. Empty: the liquid spreads freely.
  std::vector<engine::Vec2> vessel;
  FluidSurfaceDef surface;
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
  void PlaceWalls();
  bool SameAsBuilt() const;

  std::vector<engine::Transform*> m_PieceParents;
  std::vector<engine::Vec2> m_Vessel;
  FluidSurface m_Surface;
  std::vector<FluidBlob> m_Blobs;
  std::vector<FluidWall> m_Walls;
  // What the surface was last built from.
  std::vector<FluidBlob> m_BuiltBlobs;
  std::vector<FluidWall> m_BuiltWalls;
  bool m_Built = false;
};

}  // namespace quorvin::mox
