#pragma once
// A headless engine with 2D physics for the physics tests, with builders for the bodies they drop
// and catch, and a behaviour that keeps the books of what touches its object.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

using namespace engine;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Physics2DDef def = {})
      : engine({::testing::TempDir() + "/mox-physics"}), physics(engine.AddSubsystem<Physics2D>(def)), scene(engine.scene()) {}

  // Frames one fixed step long, so each frame runs exactly one step.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(physics.FixedDeltaTime());
  }

  GameObject* Circle(Vec2 at, float radius = 0.05f, Rigidbody2DDef body = {}, Collider2DDef shape = {}) {
    GameObject* go = Place("Piece", at);
    go->AddComponent<Rigidbody2D>(body);
    go->AddComponent<CircleCollider2D>(radius, shape);
    return go;
  }
  // A box with no body: static, or part of the body of `parent`.
  GameObject* Box(Vec2 at, Vec2 size, Collider2DDef shape = {}, Transform* parent = nullptr) {
    GameObject* go = Place("Box", at, parent);
    go->AddComponent<BoxCollider2D>(size, shape);
    return go;
  }
  GameObject* Place(std::string name, Vec2 at, Transform* parent = nullptr) {
    GameObject* go = scene.CreateGameObject(std::move(name), parent);
    go->transform().SetLocalPosition(at);
    return go;
  }

  Engine engine;
  Physics2D& physics;
  Scene& scene;
};

// Counts what is logged, by type, and keeps it off stderr while it lives.
class LogCounter {
 public:
  LogCounter() { Log::SetEchoToStderr(false); }
  ~LogCounter() { Log::SetEchoToStderr(true); }
  LogCounter(const LogCounter&) = delete;
  LogCounter& operator=(const LogCounter&) = delete;
  int Count(LogType type) const { return m_Counts[static_cast<std::size_t>(type)]; }
  int Errors() const { return Count(LogType::Error); }

 private:
  std::array<int, 4> m_Counts{};
  Subscription m_Subscription =
      Log::MessageReceived().Subscribe([this](const LogMessage& m) { ++m_Counts[static_cast<std::size_t>(m.type)]; });
};

// Records the contacts of its object. An enter for a collider already inside, or an exit for one
// that is not, fails the test on the spot.
class ContactLog final : public Behaviour {
 public:
  bool Contains(const Collider2D* c) const { return std::find(inside.begin(), inside.end(), c) != inside.end(); }

  std::vector<const Collider2D*> inside;  // in order of entry
  int enters = 0;
  int exits = 0;
  std::vector<Collision2D> collisions;
  std::vector<std::string> collisionTags;

 protected:
  void OnTriggerEnter2D(Collider2D& other) override {
    EXPECT_FALSE(Contains(&other)) << other.name() << " entered " << name() << " twice";
    inside.push_back(&other);
    ++enters;
  }
  void OnTriggerExit2D(Collider2D& other) override {
    auto it = std::find(inside.begin(), inside.end(), &other);
    if (it == inside.end()) ADD_FAILURE() << other.name() << " left " << name() << " without entering";
    else inside.erase(it);
    ++exits;
  }
  void OnCollisionEnter2D(const Collision2D& collision) override {
    collisions.push_back(collision);
    collisionTags.push_back(collision.collider->gameObject().tag());
  }
};

}  // namespace physics_test
