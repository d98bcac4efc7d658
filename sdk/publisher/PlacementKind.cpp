/*
 * Gives each placement kind its lowercase name, falling back to "interstitial" for a value outside
 * the enum.
 */
#include "sdk/publisher/PlacementKind.h"

namespace sdk::publisher {

const char* ToString(PlacementKind kind) {
  switch (kind) {
    case PlacementKind::Interstitial: return "interstitial";
    case PlacementKind::Rewarded: return "rewarded";
    case PlacementKind::Banner: return "banner";
    case PlacementKind::Native: return "native";
  }
  return "interstitial";
}

}  // namespace sdk::publisher
