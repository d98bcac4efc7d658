/*
 * Keeps one slot per catalog placement and moves it from Loading to Loaded to Showing and back to
 * Loading. Open and OpenNative check name and kind, then pass to Request, which shows the ad,
 * remembers the wish until the load is done, or refuses. Outcomes that have a callback are queued
 * by Answer until DeliverResults hands them out. Time comes from the caller: Update must run for
 * loads to finish and rewarded videos to end, and DeliverResults after it for those results to go
 * out in the same frame.
 */
#include "sdk/publisher/AdPlacements.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace sdk::publisher {

namespace {
engine::GameObject* AreaObject(engine::ui::RectTransform* area) { return area ? &area->gameObject() : nullptr; }
}  // namespace

AdPlacements::AdPlacements(CallRecorder& recorder, double now) : m_Recorder(recorder) {
  for (const PlacementInfo& p : PlacementCatalog::All()) {
    Slot& slot = m_Slots.emplace_back();
    slot.info = &p;
    slot.readyAt = now + p.loadSeconds;
  }
}

// Slots are laid out in the catalog's order.
const AdPlacements::Slot* AdPlacements::Find(std::string_view name) const {
  const PlacementInfo* info = PlacementCatalog::Find(name);
  // The catalog's Find returns a pointer into the table that All() spans, so the difference is the
  // slot's index: "game_fail", the second entry, gives m_Slots[1].
  return info ? &m_Slots[static_cast<std::size_t>(info - PlacementCatalog::All().data())] : nullptr;
}

AdPlacements::Slot* AdPlacements::Find(std::string_view name) {
  return const_cast<Slot*>(std::as_const(*this).Find(name));
}

bool AdPlacements::IsLoaded(std::string_view name) const {
  const Slot* slot = Find(name);
  return slot && slot->state == State::Loaded;
}

void AdPlacements::Open(std::string_view name, AdCallback callback, double now) {
  Slot* slot = Find(name);
  if (!slot) {
    if (callback)
      m_Results.push_back({std::string(name), std::move(callback), AdResult::NotReady, "unknown placement"});
    return;
  }
  // This returns before Request, so a fault set by FailNextOpen stays armed for a later
  // OpenNative.
  if (slot->info->kind == PlacementKind::Native) {
    engine::Log::Warning("[PublisherSdk] " + std::string(name) + " is native: open it inside an area");
    Answer(*slot, std::move(callback), AdResult::NotReady, "native placement needs an area");
    return;
  }
  Request(*slot, std::move(callback), nullptr, slot->info->kind == PlacementKind::Banner, now);
}

void AdPlacements::OpenNative(std::string_view name, engine::ui::RectTransform* area, bool whenLoaded, double now) {
  Slot* slot = Find(name);
  if (!slot) return;
  if (slot->info->kind != PlacementKind::Native) {
    engine::Log::Warning("[PublisherSdk] " + std::string(name) + " is not native: refused");
    return;
  }
  if (!area) {
    engine::Log::Warning("[PublisherSdk] " + std::string(name) + " has no area to lay out in: refused");
    return;
  }
  Request(*slot, {}, area, whenLoaded, now);
}

void AdPlacements::Request(Slot& slot, AdCallback callback, engine::ui::RectTransform* area, bool waitForLoad,
                           double now) {
  // Checked before the state, so a fault strikes whether or not an ad is loaded, and a loaded ad
  // stays loaded. The exchange clears it, so it spoils one request.
  if (slot.failNext) {
    AdResult result = *std::exchange(slot.failNext, std::nullopt);
    Answer(slot, std::move(callback), result, "network fault");
    return;
  }
  switch (slot.state) {
    case State::Loaded:
      slot.callback = std::move(callback);
      slot.area = AreaObject(area);
      Show(slot, now);
      return;
    case State::Showing:
      // A native asked for again moves to the new area; anything else is already in use.
      if (slot.info->kind == PlacementKind::Native) {
        slot.area = AreaObject(area);
        // The shown entry holds its own copy of the area, so both have to change for the ad to
        // move.
        for (ShownAd& shown : m_Shown)
          if (shown.name == slot.info->name) shown.area = slot.area;
        return;
      }
      // The callback of the ad already on screen stays in the slot; the refusal goes to the new
      // caller's.
      Answer(slot, std::move(callback), AdResult::NotReady, "already showing");
      return;
    case State::Loading:
      if (!waitForLoad) {
        Answer(slot, std::move(callback), AdResult::NotReady, "not loaded");
        return;
      }
      // A second early request replaces the first, whose caller hears nothing more.
      slot.openWhenLoaded = true;
      slot.callback = std::move(callback);
      slot.area = AreaObject(area);
      return;
  }
}

void AdPlacements::Close(std::string_view name, double now) {
  Slot* slot = Find(name);
  if (!slot) return;
  if (slot->state == State::Showing) {
    bool rewarded = slot->info->kind == PlacementKind::Rewarded;
    // Closing a slot that is merely loaded, or loading with no open pending, does nothing.
    End(*slot, rewarded ? AdResult::Failed : AdResult::Success, rewarded ? "closed early" : "closed", now);
  } else if (slot->openWhenLoaded) {
    // The load itself goes on; only the wish to show it is dropped.
    slot->openWhenLoaded = false;
    slot->area.Reset();
    Answer(*slot, std::exchange(slot->callback, {}), AdResult::NotReady, "closed before it loaded");
  }
}

void AdPlacements::FailNextOpen(std::string_view name, AdResult result) {
  if (Slot* slot = Find(name)) slot->failNext = result;
}

// The slot's area must be set beforehand, because it is copied into the shown list here. Clearing
// openWhenLoaded keeps the ad from reopening by itself after its next load.
void AdPlacements::Show(Slot& slot, double now) {
  slot.state = State::Showing;
  slot.openedAt = now;
  slot.openWhenLoaded = false;
  m_Shown.push_back({slot.info->name, slot.info->kind, now, slot.area});
}

// Starts the next load at once: a rewarded video that ends at 15 s with a 2 s load is ready from
// 17 s. The callback is moved out, so it cannot fire again for a later showing.
void AdPlacements::End(Slot& slot, AdResult result, const char* details, double now) {
  std::erase_if(m_Shown, [&](const ShownAd& s) { return s.name == slot.info->name; });
  slot.state = State::Loading;
  slot.readyAt = now + slot.info->loadSeconds;
  slot.area.Reset();
  Answer(slot, std::exchange(slot.callback, {}), result, details);
}

// The queue copies the name but keeps the details as a bare pointer, so pass string literals or
// other text that outlives delivery.
void AdPlacements::Answer(const Slot& slot, AdCallback callback, AdResult result, const char* details) {
  if (callback) m_Results.push_back({std::string(slot.info->name), std::move(callback), result, details});
}

void AdPlacements::Update(double now) {
  for (Slot& slot : m_Slots) {
    if (slot.state != State::Loading || now < slot.readyAt) continue;
    slot.state = State::Loaded;
    m_Recorder.Record("loaded", {{"name", slot.info->name}});
    if (slot.openWhenLoaded) Show(slot, now);
  }
  // A video opened at 10 s ends at the first update at or after 15 s. A slot ended here starts
  // loading again and is not looked at until the next Update.
  for (Slot& slot : m_Slots)
    if (slot.state == State::Showing && slot.info->kind == PlacementKind::Rewarded &&
        now >= slot.openedAt + REWARDED_SECONDS)
      End(slot, AdResult::Success, "watched", now);
}

void AdPlacements::DeliverResults() {
  // Taking the whole queue first lets a callback open or close placements, which may add to
  // m_Results, without disturbing this loop.
  std::vector<PendingResult> due = std::exchange(m_Results, {});
  for (PendingResult& r : due) {
    m_Recorder.Record("result",
                      {{"name", r.name}, {"result", ToString(r.result)}, {"details", r.details}});
    // One callback's exception is logged here so that the results after it are still delivered.
    try {
      r.callback(r.result, r.details);
    } catch (const std::exception& e) {
      engine::Log::Exception(e);
    }
  }
}

}  // namespace sdk::publisher
