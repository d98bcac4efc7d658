#pragma once
// How the stand-in ads look: plain panels over the game, each plainly labelled as an ad
// ("AD" in English).
// Interstitials and rewarded videos cover the screen and carry a close button; the banner is a
// strip along the bottom; a native ad is a card over the area the game gave it.
#include <string>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/fwd.h"
#include "engine/ui/fwd.h"
#include "sdk/publisher/ShownAd.h"
#include "sdk/publisher/StandInAdTexts.h"

namespace sdk::publisher {

struct StandInAdView {
  std::string name;
  engine::Ref<engine::GameObject> root;
  engine::ui::Label* countdown = nullptr;  // rewarded videos: the seconds left
  engine::ui::Image* progress = nullptr;   // rewarded videos: how much has run
  int secondsShown = -1;                   // what the countdown says now
  engine::Subscription close;              // the close button's dismissal
};

class StandInAdViews final {
 public:
  // The texts of the ads built from now on.
  static void SetTexts(StandInAdTexts texts) { s_Texts = std::move(texts); }
  static const StandInAdTexts& Texts() { return s_Texts; }

  // Builds the view of `ad` under the stand-in's canvas; its close button dismisses the ad.
  static StandInAdView Build(const ShownAd& ad, engine::Transform& canvas);

 private:
  static inline StandInAdTexts s_Texts;
};

}  // namespace sdk::publisher
