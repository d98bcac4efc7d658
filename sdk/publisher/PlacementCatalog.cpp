/*
 * Holds the fixed table of ad placements and looks them up by exact name. AdPlacements builds its
 * slots in this table's order and finds them by position, so Find and All must keep referring to
 * the same array.
 */
#include "sdk/publisher/PlacementCatalog.h"

#include <array>
#include <string>

#include "engine/core/Log.h"

namespace sdk::publisher {

namespace {
// Seconds, added to the current time to get the moment a placement becomes ready.
constexpr double INTERSTITIAL_LOAD = 1.0;
constexpr double REWARDED_LOAD = 2.0;
constexpr double BANNER_LOAD = 0.5;
constexpr double NATIVE_LOAD = 1.0;

// Keep the size in step with the rows: too many do not compile, while too few leave trailing
// entries with an empty name that would still get slots.
constexpr std::array<PlacementInfo, 20> PLACEMENTS{{
    {"game_win", PlacementKind::Interstitial, INTERSTITIAL_LOAD},
    {"game_fail", PlacementKind::Interstitial, INTERSTITIAL_LOAD},
    {"extra_win", PlacementKind::Interstitial, INTERSTITIAL_LOAD},
    {"activity_win", PlacementKind::Interstitial, INTERSTITIAL_LOAD},
    {"game_in", PlacementKind::Interstitial, INTERSTITIAL_LOAD},
    {"level_up", PlacementKind::Interstitial, INTERSTITIAL_LOAD},
    {"game_out", PlacementKind::Interstitial, INTERSTITIAL_LOAD},
    {"activity_fail", PlacementKind::Interstitial, INTERSTITIAL_LOAD},
    {"fast_mfzs", PlacementKind::Rewarded, REWARDED_LOAD},
    {"mission_mfzs", PlacementKind::Rewarded, REWARDED_LOAD},
    {"double_mfzs", PlacementKind::Rewarded, REWARDED_LOAD},
    {"pass_mfzs", PlacementKind::Rewarded, REWARDED_LOAD},
    {"box_mfzs", PlacementKind::Rewarded, REWARDED_LOAD},
    {"skin_mfzs", PlacementKind::Rewarded, REWARDED_LOAD},
    {"gift_mfzs", PlacementKind::Rewarded, REWARDED_LOAD},
    {"level_fail_mfzs", PlacementKind::Rewarded, REWARDED_LOAD},
    {"shop_mfzs", PlacementKind::Rewarded, REWARDED_LOAD},
    {"banner", PlacementKind::Banner, BANNER_LOAD},
    {"load_msg", PlacementKind::Native, NATIVE_LOAD},
    {"mini_video", PlacementKind::Native, NATIVE_LOAD},
}};
}  // namespace

// The pointer leads into the constant table, so callers may keep it. Each failed lookup logs its
// own warning.
const PlacementInfo* PlacementCatalog::Find(std::string_view name) {
  for (const PlacementInfo& p : PLACEMENTS)
    if (p.name == name) return &p;
  engine::Log::Warning("[PublisherSdk] Unknown placement " + std::string(name) + ": answered as not loaded");
  return nullptr;
}

std::span<const PlacementInfo> PlacementCatalog::All() { return PLACEMENTS; }

}  // namespace sdk::publisher
