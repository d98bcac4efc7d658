// How fast the built-in player plays, in game seconds per wall second: the whole game headless as
// `mox --headless --autoplay` runs it (no screenshots), three levels from a fresh record, a new game
// for each. Then one frame of the play scene with a full cup (251 pieces, poured by the dispenser):
// physics with the holder's trigger bookkeeping, every behaviour, tweens and headless drawing; then
// the physics part alone; beside them, one step of a raw Box2D world holding the same bodies: the
// cup's two-sided wall chains and trigger, and the pieces where the scene's came to rest. A frame
// lasts one fixed step. Then, in one benchmark, a whole frame without pixels against a raw Box2D
// step of the same bodies, pouring a cup full and shaking it in the validation, on this thread's
// processor time.
// Only one renderer may live at a time: the autoplay runs and the poured-and-shaken cups come first.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/game/ThreadClock.h"
#include "audio/MoxSoundEventEnumerator.h"
#include "core/AutoPlayer.h"
#include "data/ContentLoader.h"
#include "data/DataManager.h"
#include "data/LevelGenerator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/App.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/Conveyor.h"
#include "gameplay/Cup.h"
#include "gameplay/FluidDispenser.h"
#include "gameplay/FluidHolder.h"
#include "gameplay/InGameIngredient.h"
#include "engine/ui/UiHeadlessDriver.h"
#include "scene/GameSceneBuilder.h"
#include "scene/GameplayBuilder.h"
#include "toolkit/sound/SoundEngine.h"

namespace {

namespace mox = quorvin::mox;
using mox::data::DataManager;

constexpr float FrameTime = 0.02f;  // one fixed step

// One level played by the built-in player in a new headless game over the record in `dataDir`;
// the game seconds it took.
double PlayOneLevel(const std::string& dataDir) {
  engine::AppDef def;
  def.headless = true;
  def.pixelsEveryFrame = false;
  def.fontsFolder = std::string(MOX_ASSET_DIR) + "/fonts";
  def.dataDir = dataDir;
  engine::App app(def);
  mox::scene::GameSceneBuilder::Build(
      app.engine(), {mox::data::ContentLoader::Load(MOX_CONTENT_DIR), MOX_CONTENT_DIR, MOX_ASSET_DIR, std::nullopt});
  engine::ui::UiHeadlessDriver driver(app.engine(), app.engine().GetSubsystem<engine::Physics2D>()->FixedDeltaTime());
  mox::core::AutoPlayer player(driver);
  if (!player.PlayLevel()) throw std::runtime_error("the built-in player stopped: " + player.StopReason());
  return static_cast<double>(player.FramesPlayed()) * driver.FrameTime();
}

void BM_AutoplayThreeLevels(benchmark::State& state) {
  engine::Log::SetEchoToStderr(false);
  const std::string dataDir = "/tmp/mox-bench-autoplay";
  double gameSeconds = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(dataDir);
    for (int level = 0; level < 3; ++level) gameSeconds += PlayOneLevel(dataDir);
  }
  state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  engine::Log::SetEchoToStderr(true);
}
BENCHMARK(BM_AutoplayThreeLevels)->Unit(benchmark::kMillisecond)->UseRealTime();

class Playfield {
 public:
  // A full cup unless told otherwise; headless drawing with or without pixels.
  explicit Playfield(bool full = true, bool pixels = true)
      : m_Renderer(m_Engine.AddSubsystem<engine::Renderer>(engine::RendererDef{.pixelsEveryFrame = pixels})) {
    {
      engine::Scene::BuildScope build(m_Engine.scene());
      engine::GameObject* camera = m_Engine.scene().CreateGameObject("Main Camera");
      camera->SetTag("MainCamera");
      camera->transform().SetPosition({0, 0, -10});
      camera->AddComponent<engine::Camera>().SetOrthographicSize(6);
      engine::GameObject* managers = m_Engine.scene().CreateGameObject("Managers");
      auto& generator = managers->AddComponent<mox::data::LevelGenerator>();
      managers->AddComponent<DataManager>(mox::data::ContentLoader::Load(MOX_CONTENT_DIR), &generator);
      managers->AddComponent<nimbrel::sound::SoundEngine>(mox::audio::MoxSoundEventEnumerator::Load(
          std::string(MOX_CONTENT_DIR) + "/sounds.json", std::string(MOX_ASSET_DIR) + "/sounds"));
      m_Objects = mox::scene::GameplayBuilder::Build(m_Engine.scene(), m_Physics, MOX_CONTENT_DIR);
    }
    m_Objects.dispenser->SetupLevel(false);
    m_Objects.cup->SetupLevel(false);
    m_Objects.conveyor->Setup(false);
    if (!full) return;
    StartPouring();
    for (int i = 0; i < MaxPourFrames && !m_Objects.cup->OnCheckCupFull(); ++i) Frame();
    StopPouring();
    for (int i = 0; i < 200; ++i) Frame();
    // Exactly a full cup: what was still falling when the cup said "full" goes.
    const auto& inCup = m_Objects.cup->FluidHolder().IngredientsInCup();
    for (std::size_t i = mox::Cup::inCupMaxNum + 1; i < inCup.size(); ++i) engine::Destroy(&inCup[i]->gameObject());
    for (int i = 0; i < 200; ++i) Frame();
  }

  static constexpr int MaxPourFrames = 60 * 30;

  void Frame() { m_Engine.Step(FrameTime); }
  void StartPouring() {
    for (const auto& i : DataManager::AllIngredients())
      if (i->name == "Milk") m_Objects.dispenser->StartDispensing(*i);
  }
  void StopPouring() { m_Objects.dispenser->StopDispensing(); }
  void StartValidation() { m_Objects.cup->StartRoutine(m_Objects.cup->StartValidation(engine::Color::White(), true)); }
  float CupRotation() const { return m_Objects.cup->GetComponent<engine::Rigidbody2D>()->rotation(); }
  // The physics part of a frame alone: the step, the contact callbacks and the holder's bookkeeping.
  void PhysicsStep() { m_Physics.OnPhysics(FrameTime); }
  int InCup() const { return static_cast<int>(m_Objects.cup->FluidHolder().IngredientsInCup().size()); }
  const mox::Cup& cup() const { return *m_Objects.cup; }
  std::vector<mox::InGameIngredient*> Pieces() { return m_Engine.scene().FindObjectsOfType<mox::InGameIngredient>(); }
  // The last `count` pieces the dispenser made.
  std::vector<const mox::InGameIngredient*> NewestPieces(int count) {
    const engine::Transform& parent = m_Engine.scene().Find("Ingredients")->transform();
    std::vector<const mox::InGameIngredient*> newest;
    for (int i = std::max(0, parent.childCount() - count); i < parent.childCount(); ++i)
      newest.push_back(parent.GetChild(i)->gameObject().GetComponent<mox::InGameIngredient>());
    return newest;
  }
  float Scale() const { return m_Physics.WorldToPhysics(); }
  engine::Vec2 Gravity() const { return m_Physics.Gravity(); }

 private:
  engine::Engine m_Engine{{"/tmp/mox-bench-gameplay"}};
  engine::Physics2D& m_Physics = m_Engine.AddSubsystem<engine::Physics2D>();
  engine::TweenManager& m_Tweens = m_Engine.AddSubsystem<engine::TweenManager>();
  engine::AudioSystem& m_Audio = m_Engine.AddSubsystem<engine::AudioSystem>(engine::AudioSystemDef{true});
  engine::Renderer& m_Renderer;
  mox::scene::GameplayObjects m_Objects;
};

// What our layer made of the scene's cup and pieces, built straight on Box2D.
class RawWorld {
 public:
  // The scene's cup, with the pieces it holds now unless `empty`.
  explicit RawWorld(Playfield& scene, bool empty = false)
      : m_World(b2Vec2(scene.Gravity().x * scene.Scale(), scene.Gravity().y * scene.Scale())), m_Scale(scene.Scale()) {
    const float s = m_Scale;
    const engine::Transform& cup = scene.cup().transform();
    b2BodyDef cupDef;
    cupDef.type = b2_kinematicBody;
    cupDef.position.Set(cup.position().x * s, cup.position().y * s);
    cupDef.angle = scene.CupRotation() * engine::Deg2Rad;
    b2Body* body = m_World.CreateBody(&cupDef);
    m_Cup = body;
    const auto* wall = cup.Find("Glass")->gameObject().GetComponent<engine::EdgeCollider2D>();
    std::vector<b2Vec2> forward;
    for (engine::Vec2 p : wall->points()) forward.emplace_back(p.x * s, p.y * s);
    std::vector<b2Vec2> backward(forward.rbegin(), forward.rend());
    for (const auto* chain : {&forward, &backward}) {
      b2ChainShape shape;
      shape.CreateChain(chain->data(), static_cast<int32>(chain->size()), (*chain)[1], (*chain)[chain->size() - 2]);
      b2FixtureDef def;
      def.shape = &shape;
      def.friction = 0.2f;
      body->CreateFixture(&def);
    }
    const auto* inside = cup.Find("FluidHolder")->gameObject().GetComponent<engine::PolygonCollider2D>();
    std::vector<b2Vec2> corners;
    for (engine::Vec2 p : inside->points()) corners.emplace_back(p.x * s, p.y * s);
    b2PolygonShape trigger;
    trigger.Set(corners.data(), static_cast<int32>(corners.size()));
    b2FixtureDef triggerDef;
    triggerDef.shape = &trigger;
    triggerDef.isSensor = true;
    body->CreateFixture(&triggerDef);
    if (empty) return;
    for (mox::InGameIngredient* piece : scene.Pieces()) Add(*piece);
  }
  // A piece as the scene's is now: where, how turned and how fast; a fluid drop's circle.
  void Add(const mox::InGameIngredient& piece) {
    const float s = m_Scale;
    const auto* rb = piece.GetComponent<engine::Rigidbody2D>();
    const auto* circle = piece.GetComponent<engine::CircleCollider2D>();
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(rb->position().x * s, rb->position().y * s);
    def.angle = rb->rotation() * engine::Deg2Rad;
    def.linearVelocity.Set(rb->velocity().x * s, rb->velocity().y * s);
    def.angularVelocity = rb->angularVelocity() * engine::Deg2Rad;
    b2Body* b = m_World.CreateBody(&def);
    b2CircleShape shape;
    shape.m_radius = circle->radius() * s;
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = circle->density();
    fixture.friction = 0.02f;
    b->CreateFixture(&fixture);
    ++m_Pieces;
  }
  // The cup turns to `degrees` during the next step, as a physics move turns the scene's.
  void TurnCupTo(float degrees) { m_Cup->SetAngularVelocity((degrees * engine::Deg2Rad - m_Cup->GetAngle()) / FrameTime); }
  void Step() { m_World.Step(FrameTime, 8, 3); }
  int Pieces() const { return m_Pieces; }

 private:
  b2World m_World;
  float m_Scale;
  b2Body* m_Cup = nullptr;
  int m_Pieces = 0;
};

// Seconds of this thread's processor time the work takes.
template <class Work>
double Seconds(Work work) {
  const double start = bench::ThreadMilliseconds();
  work();
  return (bench::ThreadMilliseconds() - start) * 1e-3;
}

// Frames of our whole frame and of the raw step, timed apart.
struct Timed {
  double ours = 0, raw = 0;
  long frames = 0;
  void Count(benchmark::State& state, const std::string& name) const {
    state.counters[name + "_ratio"] = ours / raw;
    state.counters[name + "_frame_us"] = ours / static_cast<double>(frames) * 1e6;
    state.counters[name + "_raw_us"] = raw / static_cast<double>(frames) * 1e6;
  }
};

// The lid drops (0.5 s), the cup shakes (0.8 s), the thumbnail steps aside (0.4 s): the contents
// slosh all along, and settle only after it.
constexpr int ShakeFrames = 85;

// Our whole frame without pixels (physics, every behaviour, the liquid's mesh, tweens, drawing
// lists) against a raw Box2D step of the same bodies: a cup poured full of drops, the raw world
// given each drop as the dispenser makes it; then that full cup shaken by the validation, the raw
// cup turned just as the scene's and its pieces copied from the scene's as the lid drops.
void BM_FrameAgainstRawBox2D(benchmark::State& state) {
  engine::Log::SetEchoToStderr(false);
  Timed pouring, shaking;
  for (auto _ : state) {
    std::filesystem::remove_all("/tmp/mox-bench-gameplay");
    engine::Random::InitState(7);
    Playfield scene(false, false);
    RawWorld raw(scene, true);
    int dispensed = 0;
    engine::Subscription counting = mox::FluidDispenser::OnIngredientDispensed.Subscribe([&dispensed] { ++dispensed; });
    double ours = 0, theirs = 0;
    scene.StartPouring();
    for (int f = 0; f < Playfield::MaxPourFrames && !scene.cup().OnCheckCupFull(); ++f, ++pouring.frames) {
      dispensed = 0;
      ours += Seconds([&] { scene.Frame(); });
      // The newest pieces are the last children of the dispenser's parent.
      const auto pieces = scene.NewestPieces(dispensed);
      for (const mox::InGameIngredient* piece : pieces) raw.Add(*piece);
      theirs += Seconds([&] { raw.Step(); });
    }
    scene.StopPouring();
    pouring.ours += ours;
    pouring.raw += theirs;
    for (int f = 0; f < 100; ++f) scene.Frame();

    RawWorld full(scene);
    full.Step();  // its contacts form
    scene.StartValidation();
    double shakeOurs = 0, shakeRaw = 0;
    for (int f = 0; f < ShakeFrames; ++f, ++shaking.frames) {
      shakeOurs += Seconds([&] { scene.Frame(); });
      full.TurnCupTo(scene.CupRotation());
      shakeRaw += Seconds([&] { full.Step(); });
    }
    shaking.ours += shakeOurs;
    shaking.raw += shakeRaw;
    state.SetIterationTime(ours + theirs + shakeOurs + shakeRaw);
    state.counters["pieces_in_cup"] = scene.InCup();
  }
  pouring.Count(state, "pouring");
  shaking.Count(state, "shaking");
  engine::Log::SetEchoToStderr(true);
}
BENCHMARK(BM_FrameAgainstRawBox2D)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

Playfield& Scene() {
  static Playfield playfield;
  return playfield;
}

void BM_GameplayFrameFullCup(benchmark::State& state) {
  Playfield& scene = Scene();
  for (auto _ : state) scene.Frame();
  state.counters["pieces_in_cup"] = scene.InCup();
}
BENCHMARK(BM_GameplayFrameFullCup)->Unit(benchmark::kMicrosecond);

void BM_GameplayPhysicsStepFullCup(benchmark::State& state) {
  Playfield& scene = Scene();
  for (auto _ : state) scene.PhysicsStep();
  state.counters["pieces_in_cup"] = scene.InCup();
}
BENCHMARK(BM_GameplayPhysicsStepFullCup)->Unit(benchmark::kMicrosecond);

void BM_RawBox2DStepSameBodies(benchmark::State& state) {
  RawWorld world(Scene());
  for (int i = 0; i < 50; ++i) world.Step();  // let its contacts form
  for (auto _ : state) world.Step();
  state.counters["pieces"] = world.Pieces();
}
BENCHMARK(BM_RawBox2DStepSameBodies)->Unit(benchmark::kMicrosecond);

}  // namespace
