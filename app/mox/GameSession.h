#pragma once
// One run of the game from its start: the platform's shell (a window or headless) with the game
// scene built into it. The built-in player restarts the game by making a new session.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/mox/Folders.h"
#include "app/mox/Options.h"
#include "data/PlayerData.h"
#include "engine/core/Math.h"
#include "engine/platform/App.h"
#include "engine/ui/UiHeadlessDriver.h"
#include "scene/GameScene.h"

namespace mox_app {

// What makes a run repeat itself beside its input. A recorded run takes them from its own start;
// a replay gives them back.
struct RunSettings {
  int seed = 0;
  std::chrono::system_clock::time_point clockStart;  // the device clock runs on from here with game time
  float frameTime = 0.02f;
  int width = 540;  // screen pixels
  int height = 960;
  nimbrel::localization::LocalizationEngine::Language language = nimbrel::localization::LocalizationEngine::Language::ENG;
  std::string channel;
  std::optional<engine::Vec3> tilt;  // the tilt reading at start, when the device could read one
  std::map<std::string, std::string> prefs;  // the data folder's preferences at start
  // Headless, the pixels of every frame are drawn, as a window draws them: a picture kept from an
  // earlier frame (the cup's film, frozen when its camera stops) is then in the last one too.
  bool pixelsEveryFrame = false;
};

class GameSession final {
 public:
  // Throws data::ContentError when the content cannot be used. With options.record, or with
  // `replay`, the run is repeatable: fresh SDK stand-ins, a seeded random source, a device clock
  // that follows game time, a fixed frame time and (in a window) a fixed size; `replay`'s settings
  // are used, its tilt reading injected, and its preferences must already be in the data folder.
  // `prepare`, when given, edits the player's save before the game starts on it.
  using Prepare = std::function<void(quorvin::mox::data::PlayerData&)>;
  GameSession(const Options& options, const Folders& folders, const RunSettings* replay = nullptr,
              const Prepare& prepare = {});

  bool IsValid() const { return m_App->IsValid(); }
  engine::App& app() { return *m_App; }
  // Steps the game at a fixed frame time and touches its screens, in a window as well as headless.
  engine::ui::UiHeadlessDriver& driver() { return *m_Driver; }
  const quorvin::mox::scene::GameScene& game() const { return m_Game; }
  // The settings of a repeatable run, as it started; null otherwise.
  const RunSettings* Settings() const { return m_Settings ? &*m_Settings : nullptr; }

 private:
  void StartRepeatable(const Options& options, const RunSettings* replay);

  std::unique_ptr<engine::App> m_App;
  std::unique_ptr<engine::ui::UiHeadlessDriver> m_Driver;
  quorvin::mox::scene::GameScene m_Game;
  std::optional<RunSettings> m_Settings;
};

}  // namespace mox_app
