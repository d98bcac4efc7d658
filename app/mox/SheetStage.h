#pragma once
// One scene of the review sheet in one game session: steps the game (itself or through the
// built-in player), names the state on screen every frame, and the first time a wanted state is
// ready, lets it settle and saves its picture as <frames>/<state>/<variant>.png.
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "app/mox/GameSession.h"
#include "core/AutoPlayer.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
}

namespace mox_app {

class SheetStage final {
 public:
  // `wanted`: state names, and prefixes ending in '_' ("shop_" takes every page).
  SheetStage(GameSession& session, std::filesystem::path frames, std::string variant, std::set<std::string> wanted);

  GameSession& session() { return m_Session; }
  quorvin::mox::core::AutoPlayer& player() { return m_Player; }

  bool Step();
  bool StepSeconds(float seconds);
  bool StepUntil(const std::function<bool()>& done, float maxSeconds);
  bool Tap(const engine::GameObject& element);
  // A quick fling to the left over `area`, and the snap after it.
  bool Swipe(const engine::GameObject& area);
  // Saves what is on screen now as `state`, if wanted and not yet taken.
  void Shoot(const std::string& state);
  bool Taken(const std::string& state) const { return m_Taken.contains(state); }
  bool IsWanted(const std::string& state) const;
  // Every wanted state was taken (a prefix is never done: its numbers are not known ahead).
  bool Done() const;

  // The state on screen, or empty when it is on its way between states; `settle` is how long
  // it is let run before its picture is taken.
  std::string StateOnScreen(float& settle) const;

 private:
  // The cup's camera films the cup being served, whose last picture the result screen shows.
  bool FilmingTheServedCup() const;
  // After every frame: shoots the state on screen; false once the stage is done.
  bool Watch();

  GameSession& m_Session;
  std::filesystem::path m_Frames;
  std::string m_Variant;
  std::set<std::string> m_Wanted;
  std::set<std::string> m_Taken;
  quorvin::mox::core::AutoPlayer m_Player;
  bool m_Settling = false;
  int m_Dispensed = 0;          // pieces since the session started
  long m_LastDispensed = -100;  // the frame of the latest
  long m_Frame = 0;
  engine::Subscription m_Counting;
};

}  // namespace mox_app
