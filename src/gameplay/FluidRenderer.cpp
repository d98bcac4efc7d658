#include "gameplay/FluidRenderer.h"

#include <algorithm>
#include <utility>

#include "data/Ingredient.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/InGameIngredient.h"

namespace quorvin::mox {

FluidRenderer::FluidRenderer(FluidRendererDef def)
    : m_PieceParents(std::move(def.pieceParents)), m_Vessel(std::move(def.vessel)), m_Surface(def.surface) {
  m_Blobs.reserve(512);  // a full cup and the stream above it
  m_BuiltBlobs.reserve(512);
}

void FluidRenderer::LateUpdate() {
  m_Blobs.clear();
  for (const engine::Transform* parent : m_PieceParents)
    if (parent) CollectPieces(*parent);
  PlaceWalls();
  // Frozen or resting liquid keeps its mesh: the same pieces in the same places make the same one.
  if (m_Built && SameAsBuilt()) return;
  m_Surface.Build(m_Blobs, m_Walls);
  m_BuiltBlobs = m_Blobs;
  m_BuiltWalls = m_Walls;
  m_Built = true;
}

bool FluidRenderer::SameAsBuilt() const {
  auto sameBlob = [](const FluidBlob& a, const FluidBlob& b) { return a.position == b.position && a.color == b.color; };
  auto sameWall = [](const FluidWall& a, const FluidWall& b) { return a.point == b.point && a.inward == b.inward; };
  return std::equal(m_Blobs.begin(), m_Blobs.end(), m_BuiltBlobs.begin(), m_BuiltBlobs.end(), sameBlob) &&
         std::equal(m_Walls.begin(), m_Walls.end(), m_BuiltWalls.begin(), m_BuiltWalls.end(), sameWall);
}

void FluidRenderer::CollectPieces(const engine::Transform& parent) {
  for (const engine::Transform* child : parent.children()) {
    const engine::GameObject& piece = child->gameObject();
    if (!piece.activeInHierarchy() || piece.IsDestroying()) continue;
    const auto* ingredient = piece.GetComponent<InGameIngredient>();
    if (!ingredient || !ingredient->Ingredient() || ingredient->Ingredient()->IngredientType() != data::Ingredient::Type::Fluid)
      continue;
    const auto* sprite = piece.GetComponent<engine::SpriteRenderer>();
    m_Blobs.push_back({child->position().xy(), sprite ? sprite->color() : ingredient->Ingredient()->IngredientColor});
  }
}

void FluidRenderer::PlaceWalls() {
  m_Walls.clear();
  for (std::size_t i = 0; i + 1 < m_Vessel.size(); ++i) {
    engine::Vec2 a = transform().TransformPoint(m_Vessel[i]).xy();
    engine::Vec2 along = (transform().TransformPoint(m_Vessel[i + 1]).xy() - a).Normalized();
    m_Walls.push_back({a, {-along.y, along.x}});  // counter-clockwise: the inside is on the left
  }
}

void FluidRenderer::Draw(engine::DrawList& list, const engine::Mat4& worldToPixel) const {
  if (m_Surface.Empty()) return;
  list.SetTransform(worldToPixel);
  list.AddGeometry(nullptr, m_Surface.vertices(), m_Surface.indices());
}

}  // namespace quorvin::mox
