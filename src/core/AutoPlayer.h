#pragma once
// The built-in player of autoplay runs and end-to-end tests. It plays the level on screen through the
// real screens with simulated touches, as a finger would: start on the home screen, each dispenser
// button held for the pieces the target asks for, a tap on validate, then the verdict.
#include <functional>
#include <limits>
#include <optional>
#include <string>

namespace engine::ui {
class RectTransform;
class UiHeadlessDriver;
}  // namespace engine::ui
namespace quorvin::mox::data {
class Ingredient;
}

namespace quorvin::mox::core {

struct LevelReport {
  int level = 0;  // the record's level index (its boss-level index in a boss level), 0-based
  bool bossLevel = false;
  std::string recipe;         // the target's recipe
  std::string nearestRecipe;  // what the cup was recognised as
  float grade = 0;
  bool win = false;
  std::string boughtSkin;  // won by a roulette bought in the shop before playing; empty: none
};

class AutoPlayer final {
 public:
  static constexpr long NO_FRAME_LIMIT = std::numeric_limits<long>::max();

  // Plays through the driver's engine, which runs the game scene; never more than maxFrames frames.
  // A shopper visits the skin shop before a level and buys a coin roulette when it can pay for one.
  explicit AutoPlayer(engine::ui::UiHeadlessDriver& driver, long maxFrames = NO_FRAME_LIMIT, bool shopper = false);

  // Plays the level the game is on up to its verdict. Nothing when it cannot: StopReason() says why.
  std::optional<LevelReport> PlayLevel();
  const std::string& StopReason() const { return m_StopReason; }
  long FramesPlayed() const { return m_Frames; }

  // One line: level (as the screens number it), recipe, grade and verdict.
  static std::string Describe(const LevelReport& report);

 private:
  bool Step();
  bool Tap(const engine::ui::RectTransform& element);
  bool StepUntil(const std::function<bool()>& done, float maxSeconds);
  bool StepSeconds(float seconds);
  bool Stop(std::string reason);

  bool WaitForLevel();
  bool LeaveHomeScreen();
  bool WaitForControls();
  // Through the shop and back when a coin roulette is affordable and the shop is offered; `bought`
  // is the skin won.
  bool BuyRoulette(std::string& bought);
  bool Swipe(const engine::ui::RectTransform& area);
  bool CloseInterstitials();
  bool Pour(const data::Ingredient& ingredient, int pieces);
  bool Validate();

  engine::ui::UiHeadlessDriver& m_Driver;
  long m_MaxFrames;
  bool m_Shopper;
  long m_Frames = 0;
  std::string m_StopReason;
};

}  // namespace quorvin::mox::core
