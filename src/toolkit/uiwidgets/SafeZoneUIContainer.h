#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/fwd.h"
#include "engine/ui/fwd.h"

namespace nimbrel::uiwidgets {

// Keeps a UI container clear of the screen's unsafe areas (notch, round corners, system bars) and,
// while the ad facade shows a banner, of the banner strip at the bottom, raising chosen cameras'
// viewports with it. The container's rectangle should stretch over the whole canvas.
class SafeZoneUIContainer final : public engine::Behaviour {
 public:
  // Settings, set before the container is created.
  bool m_AddBottomBanner = true;                                 // react to the banner showing and hiding
  engine::ui::Canvas* m_BottomBannerCanvas = nullptr;            // shown with the banner; may be null
  engine::ui::RectTransform* m_BottomBannerTransform = nullptr;  // the strip, sized to the banner; may be null
  float m_BottomDefaultOffset = 10;  // UI units added to the banner's height
  bool m_AdjustWholeUI = true;       // raise the container's bottom edge above the banner
  bool m_AdjustCameras = true;       // raise the cameras' viewports above the banner
  std::vector<engine::Ref<engine::Camera>> m_Cameras;

  // Screen pixels between the top edge and the safe area (a notch, the status bar).
  static float SafeOffsetTop();
  // Screen pixels between the bottom edge and the safe area (rounded corners, the navigation bar).
  static float SafeOffsetBottom();

  // Makes room for a banner `size` UI units high; nothing unless m_AddBottomBanner.
  void ShowBanner(float size);
  // Gives the banner's room back; nothing unless m_AddBottomBanner. The strip keeps its size.
  void HideBanner();

 protected:
  // Throws std::logic_error on an object that is not a UI rectangle (it then adjusts nothing).
  void Awake() override;
  void Start() override;

 private:
  // Screen pixels per UI unit of the canvas above the container.
  float ScaleFactor() const;
  // Sets the container's bottom edge `units` above its anchors, keeping its horizontal offsets.
  void SetBottomOffset(float units) const;
  void SetCameraBottoms(float normalized) const;

  engine::ui::RectTransform* m_Container = nullptr;  // its own rectangle
  engine::SubscriptionBag m_BannerEvents;
};

}  // namespace nimbrel::uiwidgets
