#pragma once
// The placements' life: each loads after its delay, opens when asked while loaded, and loads
// again once it has closed. Results are queued and handed out by DeliverResults, never from
// inside the call that caused them. Times are unscaled seconds given by the caller.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/fwd.h"
#include "sdk/publisher/AdResult.h"
#include "sdk/publisher/PlacementCatalog.h"
#include "sdk/publisher/ShownAd.h"
#include "sdk/recording/CallRecorder.h"

namespace sdk::publisher {

class AdPlacements final {
 public:
  // How long a rewarded video runs before it counts as watched.
  static constexpr double REWARDED_SECONDS = 5.0;

  // Every placement starts loading at `now`; loads and results are reported to `recorder`.
  AdPlacements(CallRecorder& recorder, double now);

  bool IsLoaded(std::string_view name) const;
  // Shows a loaded interstitial, rewarded video or banner; a banner asked for early shows once loaded.
  void Open(std::string_view name, AdCallback callback, double now);
  // Shows a native placement inside `area` (not owned), at once or as soon as it has loaded.
  void OpenNative(std::string_view name, engine::ui::RectTransform* area, bool whenLoaded, double now);
  // Takes it off screen, or forgets a pending open; a rewarded video closed this way failed.
  void Close(std::string_view name, double now);
  // The next open of `name` answers `result` without showing anything (a network fault).
  void FailNextOpen(std::string_view name, AdResult result);

  // Finishes loads, opens what waited for them and ends watched videos.
  void Update(double now);
  // Calls the queued result callbacks; what they open in turn reports on a later call.
  void DeliverResults();

  // What is on screen, oldest first.
  const std::vector<ShownAd>& Shown() const { return m_Shown; }

 private:
  enum class State { Loading, Loaded, Showing };
  struct Slot {
    const PlacementInfo* info = nullptr;
    State state = State::Loading;
    double readyAt = 0;   // Loading: when it will be loaded
    double openedAt = 0;  // Showing: since when
    bool openWhenLoaded = false;
    AdCallback callback;
    engine::Ref<engine::GameObject> area;
    std::optional<AdResult> failNext;
  };
  struct PendingResult {
    std::string name;
    AdCallback callback;
    AdResult result;
    const char* details;
  };

  const Slot* Find(std::string_view name) const;
  Slot* Find(std::string_view name);
  void Request(Slot& slot, AdCallback callback, engine::ui::RectTransform* area, bool waitForLoad, double now);
  void Show(Slot& slot, double now);
  void End(Slot& slot, AdResult result, const char* details, double now);
  void Answer(const Slot& slot, AdCallback callback, AdResult result, const char* details);

  CallRecorder& m_Recorder;
  std::vector<Slot> m_Slots;
  std::vector<ShownAd> m_Shown;
  std::vector<PendingResult> m_Results;
};

}  // namespace sdk::publisher
