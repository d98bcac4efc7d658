#pragma once
// One run of the game from its start: the platform's shell (a window or headless) with the game
// scene built into it. The built-in player restarts the game by making a new session.
#include <functional>
#include <memory>

#include "app/mox/Folders.h"
#include "app/mox/Options.h"
#include "data/PlayerData.h"
#include "engine/platform/App.h"
#include "engine/ui/UiHeadlessDriver.h"
#include "scene/GameScene.h"

namespace mox_app {

class GameSession final {
 public:
  using Prepare = std::function<void(quorvin::mox::data::PlayerData&)>;

  // Throws data::ContentError when the content cannot be used. `prepare`, when given, edits the
  // player's save before the game starts on it.
  GameSession(const Options& options, const Folders& folders, const Prepare& prepare = {});

  bool IsValid() const { return m_App->IsValid(); }
  engine::App& app() { return *m_App; }
  // Steps the game at a fixed frame time and touches its screens, in a window as well as headless.
  engine::ui::UiHeadlessDriver& driver() { return *m_Driver; }
  const quorvin::mox::scene::GameScene& game() const { return m_Game; }

 private:
  std::unique_ptr<engine::App> m_App;
  std::unique_ptr<engine::ui::UiHeadlessDriver> m_Driver;
  quorvin::mox::scene::GameScene m_Game;
};

}  // namespace mox_app
