/*
 * Opens the skin shop on its first page and keeps its pages up to date. Initialize fills the pages
 * once, and each Show slides the panel in from its rest position and refreshes their statuses.
 * Close reports to the publisher and raises OnCloseIntent; it does not hide the canvas itself.
 */
#include "ui/Canvas_SkinMenu.h"

#include <charconv>
#include <string>

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "publisher/PimloManager.h"
#include "ui/PointerUpDownButton.h"
#include "ui/ScreenSlide.h"
#include "ui/SkinPage.h"
#include "ui/SkinScrollRect.h"

namespace quorvin::mox::ui {

using publisher::PimloManager;

namespace {

// Parses without throwing: "12" gives 12, and text with no leading number leaves 0.
int DisplayedLevel() {
  const std::string text = data::DataManager::PlayerData().DisplayedLevel();
  int level = 0;
  std::from_chars(text.data(), text.data() + text.size(), level);
  return level;
}

}  // namespace

void Canvas_SkinMenu::Awake() {
  // Has to be read before the first slide moves the panel, since Show restores this position.
  m_PanelRest = m_MainPanel->anchoredPosition();
  m_Subscriptions += m_CloseButton->OnPointerClickEvent.Subscribe([this] { Close(); });
}

// Passes over pages that are inactive in the hierarchy and children that carry no SkinPage.
template <class F>
void Canvas_SkinMenu::ForEachActivePage(F f) {
  engine::Transform& pages = *m_PageRoll->content();
  for (int i = 0; i < pages.childCount(); ++i) {
    engine::GameObject& page = pages.GetChild(i)->gameObject();
    if (!page.activeInHierarchy()) continue;
    if (auto* p = page.GetComponent<SkinPage>()) f(*p);
  }
}

void Canvas_SkinMenu::Initialize() {
  ForEachActivePage([](SkinPage& page) { page.Initialize(); });
}

void Canvas_SkinMenu::Show() {
  BaseCanvas::Show();
  if (PimloManager::instance) PimloManager::instance->OnShowMSG(BOTTOM_AD_PLACEMENT);
  m_PageRoll->SetOnFirstPage();
  // A slide still under way would leave the panel where it was caught.
  engine::Tweens::Kill(&m_MainPanel->gameObject());
  m_MainPanel->SetAnchoredPosition(m_PanelRest);
  ScreenSlide::SlideIn(*m_MainPanel, SlideSide::Down, SLIDE_DURATION).SetEase(engine::Ease::InOutCubic);
  // Skins can be won between visits, so statuses are read again on each show.
  ForEachActivePage([](SkinPage& page) { page.RefreshStatuses(); });
}

void Canvas_SkinMenu::Close() {
  if (PimloManager* pimlo = PimloManager::instance) {
    pimlo->OnShowAdPlaque(CLOSE_PLACEMENT, DisplayedLevel());
    pimlo->OnHideMSG(BOTTOM_AD_PLACEMENT);
  }
  OnCloseIntent.Raise();
}

}  // namespace quorvin::mox::ui
