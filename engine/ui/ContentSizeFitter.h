#pragma once
// Sizes its own object to its layout sizes (a layout group's content, a label's text), per axis.
// A scroll view's content grows with its pages this way.
#include "engine/core/Component.h"
#include "engine/ui/LayoutController.h"

namespace engine::ui {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter final : public Component, public ILayoutController {
 public:
  ~ContentSizeFitter() override;

  FitMode fit(Axis axis) const { return m_Fit[static_cast<int>(axis)]; }
  void SetFit(Axis axis, FitMode mode) { m_Fit[static_cast<int>(axis)] = mode; }

  void CalculateLayout(Axis) override {}
  void ApplyLayout(Axis axis) override;

 protected:
  void Awake() override;

 private:
  FitMode m_Fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine::ui
