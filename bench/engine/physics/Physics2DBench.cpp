// One frame of physics for 300 pieces resting in the cup: through our layer, and on a raw Box2D
// world built with the same bodies and shapes, side by side. Each frame is one fixed step. The
// "Sloshing" pair tilts gravity every frame as the tilt setting does, so no piece sleeps.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

constexpr int PieceCount = 300;
constexpr float Radius = 0.05f;
constexpr float StepTime = 0.02f;
constexpr int SettleSteps = 250;
const Physics2DDef Def;  // the defaults: scale 10, 8 velocity and 3 position iterations

struct Part {
  Vec2 center, size;
  bool trigger;
};
// The cup, in world units: bottom, two walls and the holder zone inside.
const Part CupParts[] = {
    {{0, -0.05f}, {1.8f, 0.1f}, false},
    {{-0.85f, 1.1f}, {0.1f, 2.3f}, false},
    {{0.85f, 1.1f}, {0.1f, 2.3f}, false},
    {{0, 1.1f}, {1.6f, 2.2f}, true},
};

// Stacked in the cup with a little sideways jitter so the columns collapse into a heap.
Vec2 PieceStart(int i) {
  const float jitter = static_cast<float>((i * 37) % 7 - 3) * 0.003f;
  return {-0.7f + 0.1f * static_cast<float>(i % 15) + jitter, 0.06f + 0.105f * static_cast<float>(i / 15)};
}

Vec2 TiltedGravity(long frame) {
  const float lean = 0.2f * std::sin(static_cast<float>(frame) * 0.05f);
  return Vec2{lean, -1}.Normalized() * 9.81f;
}

class OurCup {
 public:
  OurCup() : m_Physics(m_Engine.AddSubsystem<Physics2D>(Def)) {
    Scene& scene = m_Engine.scene();
    GameObject* cup = scene.CreateGameObject("Cup");
    cup->AddComponent<Rigidbody2D>(Rigidbody2DDef{.bodyType = RigidbodyType2D::Kinematic});
    for (const Part& p : CupParts) {
      GameObject* part = scene.CreateGameObject("Part", &cup->transform());
      part->transform().SetLocalPosition(p.center);
      part->AddComponent<BoxCollider2D>(p.size, Collider2DDef{.isTrigger = p.trigger});
    }
    for (int i = 0; i < PieceCount; ++i) {
      GameObject* piece = scene.CreateGameObject("Piece");
      piece->transform().SetLocalPosition(PieceStart(i));
      m_Pieces.push_back(&piece->AddComponent<Rigidbody2D>());
      piece->AddComponent<CircleCollider2D>(Radius);
    }
    for (int i = 0; i < SettleSteps; ++i) m_Physics.OnPhysics(StepTime);
  }
  void Frame() { m_Physics.OnPhysics(StepTime); }
  void Tilt(Vec2 gravity) { m_Physics.SetGravity(gravity); }
  Vec2 PieceAt(int i) const { return m_Pieces[static_cast<std::size_t>(i)]->position(); }

 private:
  Engine m_Engine{{"/tmp/mox-bench-physics"}};
  Physics2D& m_Physics;
  std::vector<Rigidbody2D*> m_Pieces;
};


// The same bodies and fixtures as our layer makes of the scene above.
class RawCup {
 public:
  RawCup() : m_World(b2Vec2(Def.gravity.x * S, Def.gravity.y * S)) {
    b2BodyDef cupDef;
    cupDef.type = b2_kinematicBody;
    b2Body* cup = m_World.CreateBody(&cupDef);
    for (const Part& p : CupParts) {
      b2PolygonShape box;
      box.SetAsBox(p.size.x * 0.5f * S, p.size.y * 0.5f * S, b2Vec2(p.center.x * S, p.center.y * S), 0);
      b2FixtureDef f = Fixture(&box);
      f.isSensor = p.trigger;
      f.density = p.trigger ? 0 : f.density;
      cup->CreateFixture(&f);
    }
    for (int i = 0; i < PieceCount; ++i) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position.Set(PieceStart(i).x * S, PieceStart(i).y * S);
      b2Body* body = m_World.CreateBody(&def);
      b2CircleShape circle;
      circle.m_radius = Radius * S;
      b2FixtureDef f = Fixture(&circle);
      body->CreateFixture(&f);
      // 1 kg, Rigidbody2D's default, spread as the shape is (the same arithmetic, to the last bit).
      b2MassData mass;
      body->GetMassData(&mass);
      mass.I *= 1 / mass.mass;
      mass.mass = 1;
      body->SetMassData(&mass);
      m_Pieces.push_back(body);
    }
    for (int i = 0; i < SettleSteps; ++i) Frame();
  }
  void Frame() { m_World.Step(StepTime, Def.velocityIterations, Def.positionIterations); }
  void Tilt(Vec2 gravity) {
    m_World.SetGravity({gravity.x * S, gravity.y * S});
    for (b2Body* b = m_World.GetBodyList(); b; b = b->GetNext())
      if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
  }
  Vec2 PieceAt(int i) const {
    const b2Vec2 p = m_Pieces[static_cast<std::size_t>(i)]->GetPosition();
    return Vec2{p.x, p.y} / S;
  }
  int Contacts() const { return m_World.GetContactCount(); }
  int Awake() const {
    int n = 0;
    for (const b2Body* b = m_World.GetBodyList(); b; b = b->GetNext()) n += b->IsAwake();
    return n;
  }

 private:
  static constexpr float S = 10;
  static b2FixtureDef Fixture(const b2Shape* shape) {
    b2FixtureDef f;
    f.shape = shape;
    f.friction = 0.4f;
    f.density = 1 / (S * S);
    f.restitutionThreshold = S;
    return f;
  }
  b2World m_World;
  std::vector<b2Body*> m_Pieces;
};

// 1 when both worlds hold every piece at the very same place: the two timings then measure the
// same simulation.
double SameSimulation(const OurCup& ours, const RawCup& raw) {
  for (int i = 0; i < PieceCount; ++i)
    if (ours.PieceAt(i) != raw.PieceAt(i)) return 0;
  return 1;
}

template <class Cup>
void Frame(Cup& cup, long frame, bool slosh) {
  if (slosh) cup.Tilt(TiltedGravity(frame));
  cup.Frame();
}

template <bool Ours, bool Slosh>
void BM_Cup(benchmark::State& state) {
  OurCup ours;
  RawCup raw;
  long frames = 0;
  for (auto _ : state) {
    ++frames;
    if constexpr (Ours) Frame(ours, frames, Slosh);
    else Frame(raw, frames, Slosh);
  }
  // The other world steps the same frames, untimed, to show that both timed the same simulation.
  for (long f = 1; f <= frames; ++f) {
    if constexpr (Ours) Frame(raw, f, Slosh);
    else Frame(ours, f, Slosh);
  }
  state.counters["same"] = SameSimulation(ours, raw);
  state.counters["contacts"] = raw.Contacts();
  state.counters["awake"] = raw.Awake();
}

}  // namespace

BENCHMARK(BM_Cup<true, false>)->Name("Resting/OurLayer")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Cup<false, false>)->Name("Resting/RawBox2D")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Cup<true, true>)->Name("Sloshing/OurLayer")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Cup<false, true>)->Name("Sloshing/RawBox2D")->Unit(benchmark::kMicrosecond);
