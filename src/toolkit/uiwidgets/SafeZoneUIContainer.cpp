/*
 * Insets a UI container by the screen's safe area and makes or gives back room for a bottom
 * banner. Awake finds the rectangle and subscribes to the banner events, Start applies the insets,
 * and the events then drive ShowBanner and HideBanner. Both set absolute offsets, so repeated
 * calls do not add up.
 */
#include "toolkit/uiwidgets/SafeZoneUIContainer.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/ads/AdManager.h"

namespace nimbrel::uiwidgets {

float SafeZoneUIContainer::SafeOffsetTop() { return engine::Screen::safeArea().y; }

float SafeZoneUIContainer::SafeOffsetBottom() {
  engine::Rect safe = engine::Screen::safeArea();
  // The safe area is measured from the top: on a 2400 pixel screen, y 100 and height 2240 leave 60
  // below.
  return static_cast<float>(engine::Screen::height()) - (safe.y + safe.height);
}

void SafeZoneUIContainer::Awake() {
  m_Container = engine::ui::RectTransform::Of(gameObject());
  if (!m_Container) throw std::logic_error("[SafeZone] " + name() + " is not a UI rectangle");
  m_BannerEvents += ads::AdManager::OnBannerShow.Subscribe([this](float size) { ShowBanner(size); });
  m_BannerEvents += ads::AdManager::OnBannerHide.Subscribe([this] { HideBanner(); });
}

// The insets are screen pixels; the container's offsets are UI units, which differ on every
// screen that is not the reference size.
void SafeZoneUIContainer::Start() {
  if (!m_Container) return;
  SetBottomOffset(SafeOffsetBottom() / ScaleFactor());
  // Negative because the top edge must move down from its anchor: 90 pixels at scale 3 give -30.
  m_Container->SetOffsetMax({m_Container->offsetMax().x, -SafeOffsetTop() / ScaleFactor()});
}

void SafeZoneUIContainer::ShowBanner(float size) {
  if (!m_AddBottomBanner) return;
  if (m_BottomBannerCanvas) m_BottomBannerCanvas->SetEnabled(true);
  float height = m_BottomDefaultOffset + size;
  if (m_BottomBannerTransform) m_BottomBannerTransform->SetSizeDelta({0, height});
  if (m_AdjustWholeUI) SetBottomOffset(height + SafeOffsetBottom() / ScaleFactor());
  // Viewports are fractions of the screen: 110 units at scale 2 on 2200 pixels give 0.1.
  if (m_AdjustCameras) SetCameraBottoms(height * ScaleFactor() / static_cast<float>(engine::Screen::height()));
}

void SafeZoneUIContainer::HideBanner() {
  if (!m_AddBottomBanner) return;
  if (m_BottomBannerCanvas) m_BottomBannerCanvas->SetEnabled(false);
  if (m_AdjustWholeUI) SetBottomOffset(SafeOffsetBottom() / ScaleFactor());
  if (m_AdjustCameras) SetCameraBottoms(0);
}

float SafeZoneUIContainer::ScaleFactor() const {
  const auto* canvas = gameObject().GetComponentInParent<engine::ui::Canvas>();
  // Without a canvas, pixels and units count as equal.
  return canvas ? canvas->scaleFactor() : 1.0f;
}

void SafeZoneUIContainer::SetBottomOffset(float units) const {
  if (m_Container) m_Container->SetOffsetMin({m_Container->offsetMin().x, units});
}

// The viewport's top edge stays where it is: the picture only loses the strip under the banner.
void SafeZoneUIContainer::SetCameraBottoms(float normalized) const {
  for (const engine::Ref<engine::Camera>& camera : m_Cameras) {
    // Empty entries in the list are skipped.
    if (!camera) continue;
    engine::Rect r = camera->rect();
    float top = r.y + r.height;
    // A full viewport raised to 0.1 becomes 0.9 high.
    camera->SetRect({r.x, normalized, r.width, top - normalized});
  }
}

}  // namespace nimbrel::uiwidgets
