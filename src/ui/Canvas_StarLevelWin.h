#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/ui/fwd.h"
#include "ui/BaseCanvas.h"
#include "ui/fwd.h"

namespace quorvin::mox::ui {

// Shown over the boss level's last cup once it is won: three star slots of the current group of
// three star levels and a chest. The slot of the level just won lights up and pays; the third
// star level of a group opens the chest.
class Canvas_StarLevelWin final : public BaseCanvas {
 public:
  static constexpr const char* SHOW_LOCK = "StarLevelWin";
  static constexpr const char* OK_PLACEMENT = "activity_win";
  static constexpr int STAR_LEVELS_PER_CHEST = 3;
  // What the statistics add to the star level's index.
  static constexpr int STATISTICS_OFFSET = 10000;

  static inline engine::Event<> OnNextIntent;

  // Three star slots, then the chest slot.
  std::vector<StarRewardProgression*> m_StarRewardProgressions;
  PointerUpDownButton* m_OKButton = nullptr;

  // The win of star level `level` (0-based); ends when every reward has been given.
  engine::Routine Show(int level);
  using BaseCanvas::Show;
  void Hide() override;

 protected:
  void Awake() override;

 private:
  engine::ui::CanvasGroup* m_Group = nullptr;
  engine::Subscription m_OKClick;
};

}  // namespace quorvin::mox::ui
