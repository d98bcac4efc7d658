#pragma once
// Draws what the publisher stand-in has on screen, on a canvas of its own above the game: one view
// per shown ad, built when the ad opens and removed when it closes. The SDK's logic never waits
// for it; the ads exist whether or not anything draws them.
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/fwd.h"
#include "sdk/publisher/StandInAdViews.h"

namespace sdk::publisher {

class StandInAdPresenter final : public engine::Behaviour {
 public:
  static constexpr int SORTING_ORDER = 30000;  // over every screen of the game

  // A new presenter on its own root canvas in `scene`.
  static StandInAdPresenter& Create(engine::Scene& scene);

  // The view of a placement on screen, or null.
  const StandInAdView* ViewOf(std::string_view placement) const;

 protected:
  void LateUpdate() override;

 private:
  static void Refresh(StandInAdView& view, const ShownAd& ad);

  std::vector<StandInAdView> m_Views;
};

}  // namespace sdk::publisher
