/*
 * Sets up the preferences, the clock and the scene, then drives the scene and the added services
 * through each frame in a fixed order. Teardown runs the other way, with the scene going first and
 * the preferences outliving the services.
 */
#include "engine/core/Engine.h"

#include <filesystem>

#include "engine/core/Time.h"

namespace engine {

namespace {
Engine* g_Engine = nullptr;
}

Engine::Engine(EngineDef def) : m_Def(std::move(def)) {
  std::error_code ec;
  // Passing an error code keeps a failed creation from throwing; the result is not looked at.
  std::filesystem::create_directories(m_Def.dataDir, ec);
  m_Prefs = std::make_unique<Prefs>((std::filesystem::path(m_Def.dataDir) / "prefs.dat").string());
  Prefs::SetCurrent(m_Prefs.get());
  Time::Reset();
  m_Scene = std::make_unique<Scene>();
  g_Engine = this;
}

Engine::~Engine() {
  // Objects go before the services they may still talk to in their destroy handlers.
  m_Scene.reset();
  m_Subsystems.clear();
  if (Prefs::Current() == m_Prefs.get()) Prefs::SetCurrent(nullptr);
  if (g_Engine == this) g_Engine = nullptr;
}

Engine* Engine::Current() { return g_Engine; }

void Engine::Step(float rawDeltaTime) {
  Time::BeginFrame(rawDeltaTime);
  for (auto& s : m_Subsystems) s->OnInput();
  for (auto& s : m_Subsystems) s->OnPhysics(Time::DeltaTime());
  m_Scene->RunStarts();
  m_Scene->RunUpdates();
  m_Scene->Routines().Tick();
  for (auto& s : m_Subsystems) s->OnTweens();
  m_Scene->RunLateUpdates();
  for (auto& s : m_Subsystems) s->OnDraw();
  m_Scene->RunEndOfFrame();
  m_Scene->FlushDestroys();
}

void Engine::RequestQuit() {
  if (m_QuitRequested) return;
  // Set before the broadcast, so a quit handler that calls RequestQuit again returns at once and
  // starts no second broadcast.
  m_QuitRequested = true;
  m_Scene->BroadcastApplicationQuit();
}

}  // namespace engine
