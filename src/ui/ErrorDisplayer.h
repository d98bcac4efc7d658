#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/ui/fwd.h"
#include "toolkit/patterns/ProtectedSingletonBehaviour.h"

namespace quorvin::mox::ui {

// The floating notice: a short text that pops in, rises and fades away over 2 s. One at a time:
// a request while one shows is dropped.
class ErrorDisplayer final : public nimbrel::patterns::ProtectedSingletonBehaviour<ErrorDisplayer> {
 public:
  static constexpr const char* AD_LOAD_ERROR_ID = "MSG/AdLoadFail";
  static constexpr const char* AD_NOT_WATCHED_ERROR_ID = "MSG/AdNotWatched";
  static constexpr const char* CURRENCY_ERROR_ID = "MSG/NotEnoughCurrency";
  static constexpr float RISE = 100;  // UI units over the notice's life

  engine::ui::RectTransform* m_ErrorObject = nullptr;
  engine::ui::Label* m_TextMessage = nullptr;
  engine::ui::CanvasGroup* m_CanvasGroup = nullptr;

  static void DisplayCurrencyError();
  static void DisplayAdNotReadyError();
  static void DisplayAdNotWatchedError();
  bool IsShowing() const;
  // Takes the notice away at once; the next request shows again.
  void Dismiss();

 protected:
  void Awake() override;

 private:
  static void DisplayError(const std::string& text);
  engine::Routine Co_Display(std::string text);

  engine::Vec2 m_InitialAnchorPosition;
  engine::RoutineId m_ErrorRoutine;
};

}  // namespace quorvin::mox::ui
