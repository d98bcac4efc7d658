/*
 * Static front of the publisher SDK: calls are written to the recorder, and those about ads go on
 * to AdPlacements with the current unscaled time. Ads, pacing rules, channel and exit-dialog flag
 * share one state object, created on first use and replaced by Reset. Opening or closing an ad
 * does not call back directly; the outcome waits until Pump, which the subsystem added by Attach
 * runs from its OnInput.
 */
#include "sdk/publisher/PublisherSdk.h"

#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/ui/RectTransform.h"
#include "sdk/publisher/AdPlacements.h"
#include "sdk/publisher/PlacementCatalog.h"
#include "sdk/publisher/PublisherSdkPump.h"

namespace sdk::publisher {

namespace {

struct State {
  AdPlacements ads;
  LevelRules rules;
  std::string channel = PublisherSdk::DEFAULT_CHANNEL;
  bool storeExitDialog = false;
};

std::unique_ptr<State>& StatePtr() {
  static std::unique_ptr<State> state;
  return state;
}

// Whichever call gets here first creates the state, and that moment is when the placements start
// loading. The empty braces give the default level rules; channel and exit dialog take their
// member defaults.
State& S() {
  auto& state = StatePtr();
  if (!state) state.reset(new State{AdPlacements(PublisherSdk::Recorder(), engine::Time::UnscaledTime()), {}});
  return *state;
}

double Now() { return engine::Time::UnscaledTime(); }
const char* Answer(bool b) { return b ? "true" : "false"; }

void RecordLevel(const char* call, const std::string& level, const std::string& score) {
  PublisherSdk::Recorder().Record(call, {{"level", level}, {"score", score}});
}

void OpenPage(const char* call, const char* url) {
  PublisherSdk::Recorder().Record(call, {{"url", url}});
  engine::Device::OpenUrl(url);
}

}  // namespace

void PublisherSdk::Attach(engine::Engine& engine) {
  // A second pump would run Pump twice a frame, so an engine that already has one is left alone.
  if (!engine.GetSubsystem<PublisherSdkPump>()) engine.AddSubsystem<PublisherSdkPump>(engine);
}

// Tells the state as of the last Pump: a placement whose load time has since passed still counts
// as not loaded.
bool PublisherSdk::IsLoaded(const std::string& name) {
  bool loaded = S().ads.IsLoaded(name);
  Recorder().Record("is_loaded", {{"name", name}, {"answer", Answer(loaded)}});
  return loaded;
}

bool PublisherSdk::MayOpen(const std::string& name, int level) {
  // The catalog is asked first because the rules allow any name they do not list, unknown ones
  // included. With the default rule {3, 2}, "game_win" may open at levels 3, 5, 7 and so on.
  // Whether an ad is loaded plays no part.
  bool may = PlacementCatalog::Find(name) && S().rules.Allows(name, level);
  Recorder().Record("may_open", {{"name", name}, {"level", std::to_string(level)}, {"answer", Answer(may)}});
  return may;
}

void PublisherSdk::Open(const std::string& name, AdCallback callback) {
  // Must come before the move below, after which the callback can no longer tell whether one was
  // given.
  Recorder().Record("open", {{"name", name}, {"callback", Answer(static_cast<bool>(callback))}});
  S().ads.Open(name, std::move(callback), Now());
}

void PublisherSdk::OpenNative(const std::string& name, engine::ui::RectTransform* area, bool whenLoaded) {
  // A null area is recorded as an empty name; AdPlacements then refuses the request with a
  // warning.
  Recorder().Record(
      "open_native",
      {{"name", name},
       {"area", area ? std::string_view(area->gameObject().name()) : std::string_view()},
       {"when", whenLoaded ? "loaded" : "now"}});
  S().ads.OpenNative(name, area, whenLoaded, Now());
}

void PublisherSdk::Close(const std::string& name) {
  Recorder().Record("close", {{"name", name}});
  S().ads.Close(name, Now());
}

void PublisherSdk::SendEvent(const std::string& eventId) { Recorder().Record("event", {{"id", eventId}}); }

void PublisherSdk::SendEvent(const std::string& eventId, std::initializer_list<CallRecorder::ArgView> attributes) {
  static thread_local std::vector<CallRecorder::ArgView> args;  // kept, so an event allocates nothing
  // Replaces what the last event left but keeps the capacity. The id goes in first, ahead of the
  // caller's attributes.
  args.assign({{"id", eventId}});
  args.insert(args.end(), attributes.begin(), attributes.end());
  Recorder().Record("event", args);
}

void PublisherSdk::LevelStart(const std::string& level, const std::string& score) {
  RecordLevel("level_start", level, score);
}
void PublisherSdk::LevelFinish(const std::string& level, const std::string& score) {
  RecordLevel("level_finish", level, score);
}
void PublisherSdk::LevelFail(const std::string& level, const std::string& score) {
  RecordLevel("level_fail", level, score);
}

std::string PublisherSdk::Channel() {
  Recorder().Record("channel", {{"answer", S().channel}});
  return S().channel;
}

void PublisherSdk::OpenUserAgreement() { OpenPage("open_user_agreement", USER_AGREEMENT_URL); }
void PublisherSdk::OpenPrivacyPolicy() { OpenPage("open_privacy_policy", PRIVACY_POLICY_URL); }
void PublisherSdk::OpenMoreGames() { OpenPage("open_more_games", MORE_GAMES_URL); }

bool PublisherSdk::HasExitDialog() {
  Recorder().Record("has_exit_dialog", {{"answer", Answer(S().storeExitDialog)}});
  return S().storeExitDialog;
}

void PublisherSdk::OpenExitDialog() {
  Recorder().Record("open_exit_dialog");
  if (!S().storeExitDialog) engine::Log::Warning("[PublisherSdk] This store has no exit dialog");
}

void PublisherSdk::SetChannel(std::string channel) {
  S().channel = channel.empty() ? DEFAULT_CHANNEL : std::move(channel);
}
void PublisherSdk::SetStoreExitDialog(bool present) { S().storeExitDialog = present; }

// The reference leads into the current state, so fetch it again after Reset rather than keeping
// it.
LevelRules& PublisherSdk::Rules() { return S().rules; }
void PublisherSdk::FailNextOpen(const std::string& name, AdResult result) { S().ads.FailNextOpen(name, result); }

// Ends the ad just as Close does, but under its own record name, so that the player closing an ad
// can be told from the game doing it.
void PublisherSdk::Dismiss(const std::string& name) {
  Recorder().Record("dismiss", {{"name", name}});
  S().ads.Close(name, Now());
}

// A live list, not a snapshot: opens, closes and Pump change it, and Reset destroys it.
const std::vector<ShownAd>& PublisherSdk::Shown() { return S().ads.Shown(); }
double PublisherSdk::RewardedSeconds() { return AdPlacements::REWARDED_SECONDS; }

// Update goes first so that a video that ends in this frame has its result delivered in the same
// call.
void PublisherSdk::Pump() {
  S().ads.Update(Now());
  S().ads.DeliverResults();
}

CallRecorder& PublisherSdk::Recorder() {
  static CallRecorder recorder("publisher");
  return recorder;
}

// Results still queued are dropped without calling their callbacks. The recorder outlives the
// state, so it is cleared separately. The last call rebuilds the state right away; otherwise
// loading would start only at the next use.
void PublisherSdk::Reset() {
  StatePtr().reset();
  Recorder().Clear();
  S();
}

}  // namespace sdk::publisher
