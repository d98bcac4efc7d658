/*
 * Keeps the canvas in step with PublisherSdk::Shown(), once a frame. LateUpdate first drops the
 * views whose ad has gone, then builds a missing view through StandInAdViews and has Refresh
 * update what changes while an ad is up: the place of a native card and the countdown of a
 * rewarded video. Views and ads are matched by name alone.
 */
#include "sdk/publisher/StandInAdPresenter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "sdk/publisher/PublisherSdk.h"

namespace sdk::publisher {

namespace {
const ShownAd* Find(std::string_view name) {
  for (const ShownAd& ad : PublisherSdk::Shown())
    if (ad.name == name) return &ad;
  return nullptr;
}

// Lays `view` exactly over `area`, whatever the two canvases' scales.
void PlaceOver(engine::ui::RectTransform& view, const engine::ui::RectTransform& area) {
  engine::Vec3 corners[4];
  area.GetWorldCorners(corners);
  auto& parent = static_cast<engine::ui::RectTransform&>(*view.parent());
  engine::Vec3 lo = parent.InverseTransformPoint(corners[0]);
  engine::Vec3 hi = parent.InverseTransformPoint(corners[2]);
  // Corners 0 and 2 are opposite ones, here in the parent's own space. Counting the position from
  // the parent's lower-left corner works only because the native card is built with its anchors
  // and pivot at {0, 0}.
  view.SetAnchoredPosition(engine::Vec2{lo.x, lo.y} - parent.rect().Min());
  view.SetSizeDelta({hi.x - lo.x, hi.y - lo.y});
}
}  // namespace

StandInAdPresenter& StandInAdPresenter::Create(engine::Scene& scene) {
  engine::GameObject* root = scene.CreateGameObject("PublisherStandIn");
  engine::ui::RectTransform::Ensure(*root);
  root->AddComponent<engine::ui::Canvas>().SetSortingOrder(SORTING_ORDER);
  root->AddComponent<engine::ui::GraphicRaycaster>();
  return root->AddComponent<StandInAdPresenter>();
}

const StandInAdView* StandInAdPresenter::ViewOf(std::string_view placement) const {
  // A root destroyed from elsewhere leaves its view listed until the next LateUpdate, hence the
  // test of root.
  for (const StandInAdView& view : m_Views)
    if (view.name == placement && view.root) return &view;
  return nullptr;
}

void StandInAdPresenter::LateUpdate() {
  // Removal comes first, so that a view whose root was destroyed is rebuilt below in the same
  // frame.
  std::erase_if(m_Views, [](StandInAdView& view) {
    if (Find(view.name) && view.root) return false;
    if (view.root) engine::Destroy(view.root.Get());
    return true;
  });
  for (const ShownAd& ad : PublisherSdk::Shown()) {
    auto it = std::find_if(m_Views.begin(), m_Views.end(), [&](const StandInAdView& v) { return v.name == ad.name; });
    if (it == m_Views.end()) {
      m_Views.push_back(StandInAdViews::Build(ad, transform()));
      // push_back may move the vector's storage, so the iterator is taken anew.
      it = m_Views.end() - 1;
      // Strips and cards stay under any full-screen ad, whichever opened first.
      if (ad.kind == PlacementKind::Banner || ad.kind == PlacementKind::Native)
        it->root->transform().SetAsFirstSibling();
    }
    Refresh(*it, ad);
  }
}

void StandInAdPresenter::Refresh(StandInAdView& view, const ShownAd& ad) {
  engine::GameObject& root = *view.root;
  if (ad.kind == PlacementKind::Native) {
    // The area may be switched off or gone between the game's calls: then there is nowhere to draw.
    engine::GameObject* area = ad.area.Get();
    auto* areaRect = area ? engine::ui::RectTransform::Of(*area) : nullptr;
    root.SetActive(areaRect && area->activeInHierarchy());
    if (root.activeSelf()) PlaceOver(*engine::ui::RectTransform::Of(root), *areaRect);
  }
  if (view.countdown) {
    double total = PublisherSdk::RewardedSeconds();
    double elapsed = std::clamp(engine::Time::UnscaledTime() - ad.openedAt, 0.0, total);
    // Rounded up, so that 0 shows only when the time is over: of 30 s with 29.2 elapsed, the 0.8
    // left reads 1.
    int seconds = static_cast<int>(std::ceil(total - elapsed));
    // secondsShown starts at -1, which the clamped time never gives, so the first frame always
    // writes the text.
    if (seconds != view.secondsShown) {
      view.secondsShown = seconds;
      view.countdown->SetText(StandInAdViews::Texts().Countdown(seconds));
    }
    view.progress->SetFillAmount(static_cast<float>(elapsed / total));
  }
}

}  // namespace sdk::publisher
