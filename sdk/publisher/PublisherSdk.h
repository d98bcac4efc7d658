#pragma once
// Stand-in for the publisher's SDK: ad placements by name, custom statistics, the distribution
// channel, the publisher's web pages and the store's hooks. Every call is recorded in order
// (PublisherSdk::Recorder(), and publisher.jsonl in the data folder). Ads are shown as plain
// stand-ins over the game; results reach their callbacks on the main thread between frames.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/ui/fwd.h"
#include "sdk/publisher/AdResult.h"
#include "sdk/publisher/LevelRules.h"
#include "sdk/publisher/ShownAd.h"
#include "sdk/recording/CallRecorder.h"

namespace sdk::publisher {

class PublisherSdk final {
 public:
  static constexpr const char* DEFAULT_CHANNEL = "store";
  static constexpr const char* USER_AGREEMENT_URL = "https://quorvin.example/mox/user-agreement";
  static constexpr const char* PRIVACY_POLICY_URL = "https://quorvin.example/mox/privacy-policy";
  static constexpr const char* MORE_GAMES_URL = "https://quorvin.example/games";

  // Hooks the SDK into an engine's frame (loads, results, the stand-in ads); once per engine.
  static void Attach(engine::Engine& engine);

  // Ads. A name the publisher does not know is answered as not loaded, with a warning.
  static bool IsLoaded(const std::string& name);
  // Whether the publisher lets the placement open at that level (interstitial pacing).
  static bool MayOpen(const std::string& name, int level);
  // Opens an interstitial, rewarded video or banner; the callback, if any, hears how it ended.
  static void Open(const std::string& name, AdCallback callback = {});
  // Opens a native placement laid out inside the UI rectangle `area` (not owned), at once if
  // loaded, or with `whenLoaded` as soon as it has loaded.
  static void OpenNative(const std::string& name, engine::ui::RectTransform* area, bool whenLoaded);
  static void Close(const std::string& name);

  // Statistics.
  static void SendEvent(const std::string& eventId);
  // The attributes recorded in the order given.
  static void SendEvent(const std::string& eventId, std::initializer_list<CallRecorder::ArgView> attributes);
  static void LevelStart(const std::string& level, const std::string& score);
  static void LevelFinish(const std::string& level, const std::string& score);
  static void LevelFail(const std::string& level, const std::string& score);

  // Configuration and pages; the pages open in the browser.
  static std::string Channel();
  static void OpenUserAgreement();
  static void OpenPrivacyPolicy();

  // Store.
  static bool HasExitDialog();
  static void OpenExitDialog();
  static void OpenMoreGames();

  // Set up by the application before the game starts: the build's store channel (empty means
  // DEFAULT_CHANNEL) and whether that store brings its own exit dialog (none on desktop).
  static void SetChannel(std::string channel);
  static void SetStoreExitDialog(bool present);

  // The stand-in's own side: its pacing table, network faults to rehearse, what the player does
  // with an ad on screen (closing it), and what is on screen.
  static LevelRules& Rules();
  static void FailNextOpen(const std::string& name, AdResult result);
  static void Dismiss(const std::string& name);
  static const std::vector<ShownAd>& Shown();
  // Unscaled seconds a rewarded video runs before it counts as watched.
  static double RewardedSeconds();

  // Once a frame, before the game's behaviours: loads, watched videos, results.
  static void Pump();

  static CallRecorder& Recorder();
  // Back to a fresh SDK whose ads start loading now (tests).
  static void Reset();
};

}  // namespace sdk::publisher
