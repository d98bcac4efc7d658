// The game's main scene in miniature: pieces poured into a kinematic cup made of child colliders,
// counted by a trigger inside it, then poured out by tipping the cup over a destroyer zone.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/detail/Geometry.h"
#include "engine/physics/PhysicsWorld.h"

using namespace physics_test;

namespace {

constexpr float PieceRadius = 0.05f;
constexpr Vec2 HolderHalfSize{0.8f, 1.1f};  // the inside of the cup, centred 1.1 above its origin
// Box2D keeps a thin skin around polygons: a circle touches the holder this much before its edge.
constexpr float PolygonSkin = 0.01f / 10;

// Destroys whatever enters its trigger, as the game's out-of-play zones do.
class Destroyer final : public Behaviour {
 protected:
  void OnTriggerEnter2D(Collider2D& other) override { Destroy(&other.gameObject()); }
};

// Tips the cup clockwise at the game's speed, up to the game's angle.
class Tipper final : public Behaviour {
 protected:
  void Update() override {
    m_Angle = std::fmin(m_Angle + 550 * Time::DeltaTime(), 150.0f);
    GetComponent<Rigidbody2D>()->MoveRotation(-m_Angle);
  }

 private:
  float m_Angle = 0;
};

struct CupTest : ::testing::Test {
  CupTest() {
    Random::InitState(7);
    cup = world.Place("Cup", {0, 0});
    cupBody = &cup->AddComponent<Rigidbody2D>(Rigidbody2DDef{.bodyType = RigidbodyType2D::Kinematic});
    world.Box({0, -0.05f}, {1.8f, 0.1f}, {}, &cup->transform());
    world.Box({-0.85f, 1.1f}, {0.1f, 2.3f}, {}, &cup->transform());
    world.Box({0.85f, 1.1f}, {0.1f, 2.3f}, {}, &cup->transform());
    obstacle = world.Box({0.45f, 0.6f}, {0.3f, 0.06f}, {}, &cup->transform());
    GameObject* inside = world.Box({0, 1.1f}, HolderHalfSize * 2, {.isTrigger = true}, &cup->transform());
    holder = &inside->AddComponent<ContactLog>();
  }

  // Pours like the dispenser: one piece every other step, spread across the cup's mouth.
  void Pour(int count) {
    for (int i = 0; i < count; ++i) {
      GameObject* piece = world.Circle({Random::Range(-1.0f, 1.0f) * 0.35f, 3}, PieceRadius);
      pieces.emplace_back(piece);
      colliders.push_back(piece->GetComponent<Collider2D>());
      StepAndCheck(2);
    }
  }

  // Steps, and after every step holds the holder's books against the geometry: a piece is inside
  // exactly when it overlapped the holder where the step found it (contacts are updated at the
  // start of a step, before anything moves).
  void StepAndCheck(int steps) {
    for (int s = 0; s < steps; ++s) {
      const Vec2 cupAt = cupBody->position();
      const float cupAngle = cupBody->rotation() * Deg2Rad;
      std::vector<float> distance;
      for (auto& piece : pieces) distance.push_back(piece ? DistanceToHolder(*piece, cupAt, cupAngle) : 0);
      world.Step();
      for (std::size_t i = 0; i < pieces.size(); ++i) {
        const bool inside = holder->Contains(colliders[i]);
        if (!pieces[i]) {
          ASSERT_FALSE(inside) << "destroyed piece " << i << " is still in the holder";
          continue;
        }
        const float touch = PieceRadius + PolygonSkin;
        if (distance[i] < touch - 1e-4f) {
          ASSERT_TRUE(inside) << "piece " << i << " overlaps the holder but is not in it";
        } else if (distance[i] > touch + 1e-4f) {
          ASSERT_FALSE(inside) << "piece " << i << " is apart from the holder but in it";
        }
      }
    }
  }

  float DistanceToHolder(GameObject& piece, Vec2 cupAt, float cupAngle) const {
    const Vec2 p = piece.GetComponent<Rigidbody2D>()->position() - cupAt;
    const float c = std::cos(-cupAngle), s = std::sin(-cupAngle);
    const Vec2 local{c * p.x - s * p.y, s * p.x + c * p.y - 1.1f};
    const float dx = std::fmax(std::fabs(local.x) - HolderHalfSize.x, 0.0f);
    const float dy = std::fmax(std::fabs(local.y) - HolderHalfSize.y, 0.0f);
    return std::hypot(dx, dy);
  }

  PhysicsWorld world;
  GameObject* cup = nullptr;
  Rigidbody2D* cupBody = nullptr;
  GameObject* obstacle = nullptr;
  ContactLog* holder = nullptr;
  std::vector<Ref<GameObject>> pieces;
  std::vector<const Collider2D*> colliders;  // compared only: destroyed pieces' colliders are gone
};

}  // namespace

TEST_F(CupTest, PouredPiecesAllEndInsideTheHolderWithExactBooks) {
  Pour(200);
  StepAndCheck(100);
  ASSERT_EQ(holder->inside.size(), 200u);
  EXPECT_EQ(holder->enters - holder->exits, 200);
  for (auto& piece : pieces) {
    const Vec2 p = piece->GetComponent<Rigidbody2D>()->position();
    EXPECT_LT(std::fabs(p.x), 0.8f);
    EXPECT_GT(p.y, 0);
    EXPECT_LT(p.y, 2.2f);
  }
}

TEST_F(CupTest, TippingTheCupPoursEverythingIntoTheDestroyer) {
  Pour(200);
  StepAndCheck(50);
  GameObject* zone = world.Box({0, -4}, {40, 1}, {.isTrigger = true});
  zone->AddComponent<Destroyer>();
  auto& zoneLog = zone->AddComponent<ContactLog>();
  cup->AddComponent<Tipper>();

  StepAndCheck(250);

  for (auto& piece : pieces) EXPECT_FALSE(piece) << "a piece stayed in play";
  EXPECT_TRUE(holder->inside.empty());
  EXPECT_EQ(holder->enters, holder->exits);
  EXPECT_EQ(zoneLog.enters, 200);
  EXPECT_EQ(zoneLog.exits, 200) << "a destroyed piece leaves the zone it was destroyed in";
  EXPECT_NEAR(cupBody->rotation(), -150, 1e-3f);
  EXPECT_NEAR(detail::ViewAngle(cup->transform()) * Rad2Deg, -150, 1e-3f) << "the transform follows the body";
}

TEST_F(CupTest, CollidersBelongToTheNearestBodyAbove) {
  EXPECT_EQ(obstacle->GetComponent<Collider2D>()->attachedRigidbody(), cupBody);
  // A body of its own under the cup takes its colliders out of the compound.
  GameObject* lid = world.Box({0, 2.4f}, {1.8f, 0.1f}, {}, &cup->transform());
  auto& lidBody = lid->AddComponent<Rigidbody2D>(Rigidbody2DDef{.bodyType = RigidbodyType2D::Kinematic});
  EXPECT_EQ(lid->GetComponent<Collider2D>()->attachedRigidbody(), &lidBody);
  // Out of the hierarchy, a collider with no body is static.
  obstacle->transform().SetParent(nullptr);
  EXPECT_EQ(obstacle->GetComponent<Collider2D>()->attachedRigidbody(), nullptr);
}

TEST_F(CupTest, DeactivatingAnObstacleRemovesItsShape) {
  GameObject* piece = world.Circle({0.45f, 1}, PieceRadius);
  world.Step(60);
  const float onObstacle = piece->GetComponent<Rigidbody2D>()->position().y;
  EXPECT_NEAR(onObstacle, 0.63f + PieceRadius, 0.01f);

  obstacle->SetActive(false);
  world.Step(60);
  EXPECT_NEAR(piece->GetComponent<Rigidbody2D>()->position().y, PieceRadius, 0.01f) << "fell to the bottom";
}
