#pragma once
#include "engine/core/Math.h"
#include "engine/core/fwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/fwd.h"

namespace quorvin::mox::ui {

// The shop's horizontal page roll: a release snaps to the nearest page, or, after a fast fling, to
// the next page in the fling's direction. One indicator image per page marks the current one.
class SkinScrollRect final : public engine::ui::ScrollRect {
 public:
  // Content units per second above which a fling turns the page.
  static constexpr float FLING_SPEED = 800;
  static constexpr float SNAP_DURATION = 0.2f;

  engine::Transform* m_PageIndicator = nullptr;
  engine::Color m_ActivePageColor = engine::Color::White();
  engine::Color m_InactivePageColor = engine::Color::White();
  engine::ui::Canvas* m_Parent = nullptr;

  bool Dragging() const { return m_IsDragging; }
  float PageNormalizedStep() const { return m_PageNormalizedStep; }
  int PageCount() const { return m_PageCount; }
  // The page a horizontal normalized position shows.
  int GetPageFromNormalizedPosition(float x) const;
  int CurrentPage() const { return GetPageFromNormalizedPosition(horizontalNormalizedPosition()); }
  void SetOnFirstPage();
  // Scrolls to the page over the snap's time, as a release does.
  void SnapToPage(int page);

  void OnBeginDrag(engine::ui::PointerEventData& data) override;
  void OnEndDrag(engine::ui::PointerEventData& data) override;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void RefreshIndicator();

  float m_PageNormalizedStep = 1;
  int m_PageCount = 0;
  bool m_IsDragging = false;
  engine::Tween m_TranslationTween;
};

}  // namespace quorvin::mox::ui
