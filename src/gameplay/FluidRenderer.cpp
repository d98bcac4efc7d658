#include "gameplay/FluidRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/Ingredient.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/FluidDispenser.h"
#include "gameplay/InGameIngredient.h"

namespace quorvin::mox {

FluidRenderer::FluidRenderer(FluidRendererDef def)
    : m_PieceParents(std::move(def.pieceParents)),
      m_Vessel(std::move(def.vessel)),
      m_Dispenser(def.dispenser),
      m_Nozzle(def.dispenser ? &def.dispenser->InstantiationPivot() : nullptr),
      m_Surface(def.surface),
      m_Stream(def.stream) {
  m_Blobs.reserve(512);  // a full cup and the stream above it
  m_Falling.reserve(128);
  m_BuiltBlobs.reserve(512);
}

void FluidRenderer::LateUpdate() {
  m_Blobs.clear();
  m_Falling.clear();
  m_TopY = -INFINITY;
  PlaceWalls();
  if (m_Nozzle) {
    // Where the pour lands: the drink's top under the nozzle, or the vessel's bottom.
    const float x = m_Nozzle->position().x;
    m_Landing = INFINITY;
    for (engine::Vec2 p : m_Vessel) m_Landing = std::min(m_Landing, transform().TransformPoint(p).y);
    if (m_Vessel.empty()) m_Landing = transform().position().y;
    if (auto top = m_Surface.TopAt(x)) m_Landing = std::max(m_Landing, *top);
  }
  for (const engine::Transform* parent : m_PieceParents)
    if (parent) CollectPieces(*parent);
  // Frozen or resting liquid keeps its mesh: the same pieces in the same places make the same one.
  if (!m_Built || !SameAsBuilt()) {
    m_Surface.Build(m_Blobs, m_Walls);
    m_BuiltBlobs = m_Blobs;
    m_BuiltWalls = m_Walls;
    m_Built = true;
  }
  if (!m_Nozzle) return;
  const auto now = static_cast<float>(engine::Time::GameTime());
  m_Stream.Build(m_Nozzle->position().xy(), m_Falling, m_Landing, now);
  if (!m_Dispenser->HeldBackByFullCup() || m_Vessel.size() < 2) {
    m_HeldBackSince = -1;
    return;
  }
  if (m_HeldBackSince < 0) m_HeldBackSince = now;
  m_Stream.AddFullBrim(transform().TransformPoint(m_Vessel.front()).xy(),
                       transform().TransformPoint(m_Vessel.back()).xy(), m_TopColor, now - m_HeldBackSince);
}

bool FluidRenderer::SameAsBuilt() const {
  auto sameBlob = [](const FluidBlob& a, const FluidBlob& b) { return a.position == b.position && a.color == b.color; };
  auto sameWall = [](const FluidWall& a, const FluidWall& b) { return a.point == b.point && a.inward == b.inward; };
  return std::equal(m_Blobs.begin(), m_Blobs.end(), m_BuiltBlobs.begin(), m_BuiltBlobs.end(), sameBlob) &&
         std::equal(m_Walls.begin(), m_Walls.end(), m_BuiltWalls.begin(), m_BuiltWalls.end(), sameWall);
}

bool FluidRenderer::Falling(engine::Vec2 at, engine::Vec2 velocity) const {
  if (!m_Nozzle) return false;
  // Tipped, the pour no longer lands in the vessel: every drop is liquid of its own.
  const float tilt = std::fabs(std::remainder(transform().eulerAngles().z, 360.0f));
  const engine::Vec2 nozzle = m_Nozzle->position().xy();
  constexpr float Column = 0.5f;  // the dispenser's spread and a little more
  return tilt < 20 && std::fabs(at.x - nozzle.x) < Column && at.y <= nozzle.y + 0.05f && at.y > m_Landing + 0.03f &&
         (velocity.y < -0.8f || at.y > nozzle.y - 0.3f);
}

void FluidRenderer::CollectPieces(const engine::Transform& parent) {
  for (const engine::Transform* child : parent.children()) {
    const engine::GameObject& piece = child->gameObject();
    if (!piece.activeInHierarchy() || piece.IsDestroying()) continue;
    const auto* ingredient = piece.GetComponent<InGameIngredient>();
    if (!ingredient || !ingredient->Ingredient() ||
        ingredient->Ingredient()->IngredientType() != data::Ingredient::Type::Fluid)
      continue;
    auto* sprite = piece.GetComponent<engine::SpriteRenderer>();
    const auto* body = piece.GetComponent<engine::Rigidbody2D>();
    const engine::Vec2 at = child->position().xy();
    const FluidBlob blob{at, sprite ? sprite->color() : ingredient->Ingredient()->IngredientColor};
    // The liquid draws the drops it holds (its body is see-through, their discs would show in it)
    // and those of the pour; a drop spilt far from the vessel keeps its own sprite.
    const bool falling = Falling(at, body ? body->velocity() : engine::Vec2{});
    const bool held = !falling && m_Surface.Holds(at, m_Walls);
    if (sprite) sprite->SetEnabled(!held && !falling);
    if (falling) m_Falling.push_back(blob);
    if (held) {
      if (at.y > m_TopY) m_TopY = at.y, m_TopColor = blob.color;
      m_Blobs.push_back(blob);
    }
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
  if (m_Surface.Empty() && m_Stream.Empty()) return;
  list.SetTransform(worldToPixel);
  if (!m_Surface.Empty()) list.AddGeometry(nullptr, m_Surface.vertices(), m_Surface.indices());
  if (!m_Stream.Empty()) list.AddGeometry(nullptr, m_Stream.vertices(), m_Stream.indices());
}

}  // namespace quorvin::mox
