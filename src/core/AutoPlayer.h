#pragma once
// The built-in player of autoplay runs and end-to-end tests. It plays the level on screen through the
// real screens with simulated touches, as a finger would: start on the home screen, each dispenser
// button held for the pieces the target asks for, a tap on validate, then the verdict; then on from
// the result screen (next level, the star level or the chest room after a win, skip or try again
// after a loss). On its way to a level it passes the screens between levels: it starts star levels,
// leaves the star-level win, collects the keys that drift by, opens chests while it has keys, and
// takes the mystery cup's skin. It closes interstitials, and declines rewarded offers unless told
// to watch them. While a tutorial shows its arrow, the player does what the arrow asks instead.
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "core/PlayReport.h"
#include "data/fwd.h"
#include "engine/core/Math.h"
#include "engine/ui/fwd.h"

namespace quorvin::mox::core {

class AutoPlayer final {
 public:
  static constexpr long NO_FRAME_LIMIT = std::numeric_limits<long>::max();

  // Plays through the driver's engine, which runs the game scene; never more than maxFrames frames.
  // A shopper visits the skin shop before a level and buys a coin roulette when it can pay for one.
  explicit AutoPlayer(engine::ui::UiHeadlessDriver& driver, long maxFrames = NO_FRAME_LIMIT, bool shopper = false);

  // Where levels and screen visits are reported (not owned); null reports nothing.
  void SetReport(PlayReport* report) { m_Report = report; }

  // Plays the level the game is on up to its verdict, and reports it. Nothing when it cannot:
  // StopReason() says why.
  std::optional<LevelReport> PlayLevel();
  // Through what comes before the level (home screen, screens between levels) until its controls
  // take touches, for a caller that plays the level its own way. False when it cannot: StopReason().
  bool ReachControls();
  // From the result screen of `played` towards the next level to play, through the screen's buttons.
  bool MoveOn(const LevelReport& played);
  const std::string& StopReason() const { return m_StopReason; }
  // Watch the rewarded videos that the chest room and the mystery cup offer (more keys, the bonus skin).
  void SetWatchesRewardedOffers(bool watches) { m_WatchesRewardedOffers = watches; }
  long FramesPlayed() const { return m_Frames; }
  // Called after every frame the player steps (the review sheet shoots the states it passes); the
  // player stops when it answers false.
  void SetFrameWatcher(std::function<bool()> watcher) { m_FrameWatcher = std::move(watcher); }
  static constexpr const char* WATCHER_STOP = "its watcher has seen enough";

 private:
  bool Step();
  bool Tap(const engine::ui::RectTransform& element);
  bool StepUntil(const std::function<bool()>& done, float maxSeconds);
  bool StepSeconds(float seconds);
  bool Stop(std::string reason);

  bool WaitForLevel();
  bool LeaveHomeScreen();
  bool WaitUntilUnlocked(float maxSeconds);
  // Through the star-level presentation and win, the chest room and the mystery cup, to play.
  bool PassScreensBetweenLevels();
  bool PlayChestRoom();
  bool TakeMysteryCup();
  // Reports a screen other than a level: what it paid since it came up, and `item` won there.
  void Visit(const std::string& kind, const std::string& item);
  // What the next screen pays is counted from here.
  void MarkVisitStart();
  bool WaitForControls();
  // Holds or taps what the arrow points at until the arrow reaches validate (`poured` is then set:
  // the tutorial has filled the cup) or the tutorial ends.
  bool FollowTutorial(bool& poured);
  // Each dispenser held for the pieces the target asks for in a cup of `capacity` pieces.
  bool PourThePlan(const data::Level& level, int capacity);
  bool WaitForBossCup();
  // Through the shop and back when a coin roulette is affordable and the shop is offered; the
  // visit is reported with the skin won.
  bool BuyRoulette();
  bool Swipe(const engine::ui::RectTransform& area);
  bool CloseInterstitials();
  bool Pour(const data::Ingredient& ingredient, int pieces);
  void TapBubbles();
  bool Validate();
  bool TapShown(const engine::ui::RectTransform& button, const char* what);

  engine::ui::UiHeadlessDriver& m_Driver;
  long m_MaxFrames;
  bool m_Shopper;
  long m_Frames = 0;
  std::string m_StopReason;
  bool m_WatchesRewardedOffers = false;
  PlayReport* m_Report = nullptr;
  int m_VisitCurrency = 0;  // the record's when the screen came up
  int m_VisitKeys = 0;
  bool m_VisitCounted = false;
  std::optional<engine::Vec2> m_BubbleTap;  // where the second finger is down
  std::function<bool()> m_FrameWatcher;
};

}  // namespace quorvin::mox::core
