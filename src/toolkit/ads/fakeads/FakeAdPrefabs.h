#pragma once
#include "engine/core/Prefab.h"

namespace nimbrel::ads::fakeads {

// The fake ads as objects to put in a scene: each on a canvas of its own over the game, plainly
// marked as a test ad. The banner is a strip 150 units high along the bottom edge.
class FakeAdPrefabs final {
 public:
  static constexpr float BANNER_HEIGHT = 150;

  static engine::Prefab Banner();
  // A panel with a close button.
  static engine::Prefab Interstitial();
  // A panel with a reward button ("watched to the end") and a close button ("left early").
  static engine::Prefab Rewarded();
};

}  // namespace nimbrel::ads::fakeads
