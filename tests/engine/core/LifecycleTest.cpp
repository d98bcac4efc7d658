/*
 * Pins down the order in which the engine calls a component's lifecycle methods, from creation
 * through frames and enabling to destruction. Recorder components append their tag and the
 * method's name to one shared list, and the tests step the engine by hand and compare that list
 * whole, so an extra, missing or reordered call fails. The list is emptied before each test, and
 * again inside some tests to drop the calls made while setting up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/HeadlessDriver.h"

using namespace engine;

namespace {

std::vector<std::string> g_Calls;

class Recorder final : public Behaviour {
 public:
  explicit Recorder(std::string tag) : m_Tag(std::move(tag)) {}
  void Awake() override { g_Calls.push_back(m_Tag + ".Awake"); }
  void OnEnable() override { g_Calls.push_back(m_Tag + ".OnEnable"); }
  void Start() override { g_Calls.push_back(m_Tag + ".Start"); }
  void Update() override { g_Calls.push_back(m_Tag + ".Update"); }
  void LateUpdate() override { g_Calls.push_back(m_Tag + ".LateUpdate"); }
  void OnDisable() override { g_Calls.push_back(m_Tag + ".OnDisable"); }
  void OnDestroy() override { g_Calls.push_back(m_Tag + ".OnDestroy"); }
  void OnApplicationPause(bool p) override { g_Calls.push_back(m_Tag + (p ? ".Pause" : ".Resume")); }

 private:
  std::string m_Tag;
};

// Looks up another component in Awake, as the game's managers do.
class Finder final : public Behaviour {
 public:
  void Awake() override { found = gameObject().scene().FindObjectOfType<Recorder>() != nullptr; }
  bool found = false;
};

// Counts before it throws, so the count shows whether the engine calls the component again on the
// next frame.
class Thrower final : public Behaviour {
 public:
  void Update() override {
    ++updates;
    throw std::runtime_error("boom");
  }
  int updates = 0;
};

struct LifecycleTest : ::testing::Test {
  void SetUp() override {
    g_Calls.clear();
    Log::SetEchoToStderr(false);
  }
  // The echo setting belongs to the process rather than to this fixture's engine, so it has to be
  // turned back on for later tests.
  void TearDown() override { Log::SetEchoToStderr(true); }
  Engine engine{{::testing::TempDir() + "/mox-lifecycle"}};
  Scene& scene = engine.scene();
};

}  // namespace

TEST_F(LifecycleTest, EveryCreationHandlerRunsBeforeAnyFirstFrameHandler) {
  {
    // Creation handlers wait until this scope closes. The finder is created first, and its lookup
    // succeeds only because both recorders already exist when its Awake runs.
    Scene::BuildScope scope(scene);
    auto* finder = scene.CreateGameObject("finder");
    finder->AddComponent<Finder>();
    scene.CreateGameObject("a")->AddComponent<Recorder>("a");
    scene.CreateGameObject("b")->AddComponent<Recorder>("b");
    EXPECT_TRUE(g_Calls.empty()) << "Awake must wait for the scene to be built";
  }
  EXPECT_TRUE(scene.FindObjectOfType<Finder>()->found);
  engine.Step(1.0f / 60);
  // Awake and OnEnable run as a pair for one object before the next, while Start, Update and
  // LateUpdate each go through all the objects before the next kind begins.
  std::vector<std::string> expected{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start",
                                    "b.Start", "a.Update",   "b.Update", "a.LateUpdate", "b.LateUpdate"};
  EXPECT_EQ(g_Calls, expected);
}

TEST_F(LifecycleTest, InactiveAndDisabledObjects) {
  GameObject* parent = nullptr;
  GameObject* child = nullptr;
  {
    Scene::BuildScope scope(scene);
    parent = scene.CreateGameObject("parent");
    parent->SetActive(false);
    // The child is active in itself but sits under an inactive parent, which is enough to hold
    // back its Awake.
    child = scene.CreateGameObject("child", &parent->transform());
    child->AddComponent<Recorder>("c");
    auto* off = scene.CreateGameObject("off");
    off->AddComponent<Recorder>("d").SetEnabled(false);
  }
  engine.Step(1.0f / 60);
  // An inactive object is not awoken; a disabled component is awoken but never started.
  EXPECT_EQ(g_Calls, (std::vector<std::string>{"d.Awake"}));

  g_Calls.clear();
  // The first activation makes up for the Awake that was held back, and the step then runs Start
  // ahead of the first Update.
  parent->SetActive(true);
  engine.Step(1.0f / 60);
  EXPECT_EQ(g_Calls, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));

  g_Calls.clear();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  // The step adds no calls: OnDisable came from SetActive, and an inactive object gets no Update.
  engine.Step(1.0f / 60);
  EXPECT_EQ(g_Calls, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndRefsReadNullAfterwards) {
  auto* go = scene.CreateGameObject("piece");
  auto* child = scene.CreateGameObject("child", &go->transform());
  auto& rec = go->AddComponent<Recorder>("p");
  Ref<GameObject> ref(go);
  Ref<GameObject> childRef(child);
  Ref<Recorder> recRef(&rec);
  engine.Step(1.0f / 60);
  g_Calls.clear();

  // Destroying only marks the object, so it still gets the Update and LateUpdate of the next step
  // before OnDisable and OnDestroy. Its child and its component go with it, and the scene ends up
  // empty.
  Destroy(go);
  EXPECT_TRUE(ref) << "destroy waits for the end of the frame";
  engine.Step(1.0f / 60);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(recRef);
  EXPECT_EQ(g_Calls, (std::vector<std::string>{"p.Update", "p.LateUpdate", "p.OnDisable", "p.OnDestroy"}));
  EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
  auto* go = scene.CreateGameObject("x");
  auto& rec = go->AddComponent<Recorder>("r");
  Destroy(&rec);
  engine.Step(1.0f / 60);
  // The component can be looked up on its object again only because the object itself survives the
  // step.
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_TRUE(Ref<GameObject>(go));
}

TEST_F(LifecycleTest, AnExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
  std::vector<LogMessage> logged;
  auto sub = Log::MessageReceived().Subscribe([&](const LogMessage& m) { logged.push_back(m); });
  // The thrower is created before the recorder, so r.Update appearing in both frames shows that
  // the exception did not cut the rest of the frame short. Each throw is logged once, making two
  // messages.
  auto& thrower = scene.CreateGameObject("t")->AddComponent<Thrower>();
  scene.CreateGameObject("r")->AddComponent<Recorder>("r");
  engine.Step(1.0f / 60);
  engine.Step(1.0f / 60);
  EXPECT_EQ(thrower.updates, 2);
  EXPECT_EQ(std::count(g_Calls.begin(), g_Calls.end(), "r.Update"), 2);
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_EQ(logged[0].type, LogType::Exception);
  EXPECT_EQ(logged[0].text, "boom");
}

TEST_F(LifecycleTest, ApplicationPauseReachesLiveBehaviours) {
  scene.CreateGameObject("a")->AddComponent<Recorder>("a");
  // Drops what creation recorded, leaving only the pause and resume calls to compare.
  g_Calls.clear();
  engine.ApplicationPause(true);
  engine.ApplicationPause(false);
  EXPECT_EQ(g_Calls, (std::vector<std::string>{"a.Pause", "a.Resume"}));
}

TEST_F(LifecycleTest, InstantiateAwakensTheWholeTemplateAfterBuildingIt) {
  // Finder is added before the inner object exists, so it finds the Recorder only if its Awake
  // waits until the whole template has been built.
  Prefab prefab{"Piece", [](GameObject& go) {
                  go.AddComponent<Finder>();
                  GameObject::Create("inner", &go.transform())->AddComponent<Recorder>("inner");
                }};
  auto* parent = scene.CreateGameObject("parent");
  auto* finder = scene.Instantiate<Finder>(prefab, &parent->transform());
  ASSERT_NE(finder, nullptr);
  EXPECT_TRUE(finder->found) << "the template's own children exist when its Awake runs";
  EXPECT_EQ(finder->transform().parent(), &parent->transform());
  EXPECT_EQ(finder->gameObject().name(), "Piece");
}

// Prewarmed copies only lend their memory: none of them wakes, and none outlives the frame.
TEST_F(LifecycleTest, PrewarmedCopiesNeverWakeAndAreGoneAfterTheFrame) {
  Prefab prefab{"Piece", [](GameObject& go) {
                  go.AddComponent<Recorder>("piece");
                  GameObject::Create("inner", &go.transform())->AddComponent<Recorder>("inner");
                }};
  int errors = 0;
  auto sub = Log::MessageReceived().Subscribe([&](const LogMessage& m) { errors += m.type == LogType::Error; });
  // Taken before prewarming, so the later comparison shows that the three copies, with their inner
  // objects, have all gone after one step.
  const std::size_t objects = scene.ObjectCount();
  scene.Prewarm(prefab, 3);
  scene.Prewarm(Prefab{}, 3);  // an empty template is no copy at all, and no error
  HeadlessDriver(engine).Step();
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(g_Calls.empty()) << g_Calls.front();
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(scene.ObjectCount(), objects);
  EXPECT_EQ(scene.FindObjectOfType<Recorder>(true), nullptr);
  // A copy made for real afterwards is a whole, awake object.
  scene.Instantiate(prefab);
  // The outer object gets both of its creation calls before its child gets any, and no Start
  // appears because no frame has been stepped since.
  EXPECT_EQ(g_Calls, (std::vector<std::string>{"piece.Awake", "piece.OnEnable", "inner.Awake", "inner.OnEnable"}));
}
