/*
 * Names the kinds of ad, which decide how AdPlacements opens and ends them.
 */
#pragma once

namespace sdk::publisher {

enum class PlacementKind { Interstitial, Rewarded, Banner, Native };

const char* ToString(PlacementKind kind);

}  // namespace sdk::publisher
