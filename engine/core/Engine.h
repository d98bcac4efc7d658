#pragma once
// Owns the scene, the preferences and the services, and runs one frame in the engine's order:
// input, fixed physics steps, Start and Update, routines, tweens, LateUpdate, drawing,
// end-of-frame waits, deferred destroys.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/Subsystem.h"

namespace engine {

struct EngineDef {
  std::string dataDir = ".";  // where the preferences and logs of this player live
};

class Engine final {
 public:
  explicit Engine(EngineDef def = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();

  Scene& scene() { return *m_Scene; }
  Prefs& prefs() { return *m_Prefs; }
  const std::string& DataDir() const { return m_Def.dataDir; }

  // Services are owned by the engine and run in the order they were added.
  template <class T, class... Args>
  T& AddSubsystem(Args&&... args) {
    auto s = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *s;
    m_Subsystems.push_back(std::move(s));
    return ref;
  }
  template <class T>
  T* GetSubsystem() const {
    for (auto& s : m_Subsystems)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  // One frame; the frame time is clamped to Time::MaxFrameTime.
  void Step(float rawDeltaTime);

  void ApplicationPause(bool paused) { m_Scene->BroadcastApplicationPause(paused); }
  void ApplicationFocus(bool focused) { m_Scene->BroadcastApplicationFocus(focused); }
  void RequestQuit();
  bool QuitRequested() const { return m_QuitRequested; }

 private:
  EngineDef m_Def;
  std::unique_ptr<Prefs> m_Prefs;
  std::vector<std::unique_ptr<Subsystem>> m_Subsystems;
  std::unique_ptr<Scene> m_Scene;
  bool m_QuitRequested = false;
};

}  // namespace engine
