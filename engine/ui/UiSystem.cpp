/*
 * Turns the main camera into a view, fits the root canvases to it, lays them out and draws them.
 * Registered canvases are filtered to the roots and sorted into one list, which Refresh and Draw
 * both follow. In a frame, OnInput hands on the queued touches; then whichever of OnDraw and the
 * overlay callback comes first refreshes, and the stored frame number keeps the other from
 * repeating it. Draw does no fitting or layout itself, so Refresh has to run before it.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine::ui {

namespace {
Vec2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

// World to screen pixels for a view covering the whole screen (origin top-left, y down).
Mat4 ViewToPixel(const UiView& view) {
  // On a 1080x1920 screen with a half height of 9.6, one world unit is 1920 / 19.2 = 100 pixels.
  // With the view centred on the origin, world (1, 2) lands on pixel (540 + 100, 960 - 200) =
  // (640, 760); the negative y scale does the flip.
  Vec2 screen = ScreenSize();
  float pixelsPerWorld = screen.y / (view.orthographicSize * 2);
  Mat4 m;
  m.m[0] = pixelsPerWorld;
  m.m[5] = -pixelsPerWorld;
  m.m[12] = screen.x * 0.5f - view.center.x * pixelsPerWorld;
  m.m[13] = screen.y * 0.5f + view.center.y * pixelsPerWorld;
  return m;
}
}  // namespace

UiSystem::UiSystem() : m_Events(*this) {}

UiSystem::~UiSystem() = default;

UiSystem* UiSystem::Current() {
  Engine* engine = Engine::Current();
  return engine ? engine->GetSubsystem<UiSystem>() : nullptr;
}

UiView UiSystem::View() const {
  if (const Camera* camera = Camera::main())
    return {camera->transform().position().xy(), camera->orthographicSize()};
  return {{}, DefaultOrthographicSize};
}

// The inverse of ViewToPixel, so the two must change together: at 1080x1920 and half height 9.6 a
// pixel is 0.01 world units, and pixel (640, 760) gives world (1, 2).
Vec2 UiSystem::ScreenToWorld(Vec2 screen) const {
  UiView view = View();
  Vec2 size = ScreenSize();
  float worldPerPixel = view.orthographicSize * 2 / size.y;
  return {view.center.x + (screen.x - size.x * 0.5f) * worldPerPixel,
          view.center.y - (screen.y - size.y * 0.5f) * worldPerPixel};
}

Vec2 UiSystem::WorldToScreen(Vec2 world) const {
  Vec3 p = ViewToPixel(View()).MultiplyPoint({world.x, world.y, 0});
  return {p.x, p.y};
}

void UiSystem::InjectPointer(int pointerId, PointerPhase phase, Vec2 screenPosition) {
  m_Events.Inject(pointerId, phase, screenPosition);
}

void UiSystem::Register(Canvas& canvas) {
  // Registering again must not add a second entry, or the canvas would be drawn twice.
  if (std::find(m_Canvases.begin(), m_Canvases.end(), &canvas) == m_Canvases.end()) m_Canvases.push_back(&canvas);
  if (canvas.isRootCanvas()) FitCanvas(canvas, View());
  OrderCanvases();
}

// Leaves both lists at once, so the drawing order does not keep the pointer until the next sort.
void UiSystem::Unregister(Canvas& canvas) {
  std::erase(m_Canvases, &canvas);
  std::erase(m_Ordered, &canvas);
}

void UiSystem::FitCanvas(Canvas& canvas, const UiView& view) const {
  RectTransform& rt = canvas.rectTransform();
  Vec2 screen = ScreenSize();
  float factor = canvas.ScaleFactorFor(screen.x, screen.y);
  Vec2 size = screen / factor;
  // World units per canvas unit, chosen so the canvas height fills the view: 1920 pixels at factor
  // 2 give a height of 960 units, and 19.2 / 960 = 0.02.
  float worldPerUnit = view.orthographicSize * 2 / size.y;
  // Only write what differs, so a still canvas keeps its cached world matrices.
  Vec2 center{0.5f, 0.5f};
  if (rt.anchorMin() != center || rt.anchorMax() != center) rt.SetAnchors(center, center);
  if (rt.pivot() != center) rt.SetPivot(center);
  if (rt.sizeDelta() != size) rt.SetSizeDelta(size);
  if (!(rt.rotation() == Quat::Identity())) rt.SetRotation(Quat::Identity());
  // The parent's scale is divided out, so the canvas has the same world size under any parent: a
  // parent scale of 2 halves the local scale. A zero scale cannot be divided out and is ignored.
  Vec3 parentScale = rt.parent() ? rt.parent()->lossyScale() : Vec3::One();
  Vec3 scale{parentScale.x != 0 ? worldPerUnit / parentScale.x : worldPerUnit,
             parentScale.y != 0 ? worldPerUnit / parentScale.y : worldPerUnit, 1};
  if (rt.localScale() != scale) rt.SetLocalScale(scale);
  // Read after the anchors, pivot and scale are settled; only x and y follow the view, and z stays
  // as it was.
  Vec3 position = rt.position();
  if (position.xy() != view.center) rt.SetPosition({view.center.x, view.center.y, position.z});
}

// Rebuilds the list from registration order each time. The strict comparison leaves canvases with
// equal sorting orders in that order. Nested canvases are left out because the walk reaches them
// through their root.
void UiSystem::OrderCanvases() {
  m_Ordered.clear();
  for (Canvas* c : m_Canvases)
    if (c->isRootCanvas()) m_Ordered.push_back(c);
  // Insertion sort: stable, and it allocates nothing.
  for (std::size_t i = 1; i < m_Ordered.size(); ++i)
    for (std::size_t j = i; j > 0 && m_Ordered[j - 1]->sortingOrder() > m_Ordered[j]->sortingOrder(); --j)
      std::swap(m_Ordered[j - 1], m_Ordered[j]);
}

void UiSystem::Refresh() {
  m_RefreshedFrame = Time::FrameCount();
  OrderCanvases();
  UiView view = View();
  for (Canvas* c : m_Ordered) {
    // The fit comes first because layout works from the canvas size. Inactive canvases are fitted
    // too, but their layout is not rebuilt.
    FitCanvas(*c, view);
    if (c->gameObject().activeInHierarchy()) LayoutRebuilder::Rebuild(c->rectTransform());
  }
}

// m_PushedClips mirrors the clips now on the list, so neighbouring graphics under the same masks
// share them. Going from masks [A, B] to [A, C] keeps A, pops B and pushes C.
void UiSystem::Draw(DrawList& list, const Mat4& worldToPixel) {
  UiDrawContext context{list, 1, m_Scratch};
  for (Canvas* canvas : m_Ordered) {
    m_Walk.Walk(*canvas, [&](Graphic& g, const detail::WalkState& state) {
      if (state.group.alpha <= 0) return;
      // Bring the list's clips in line with the masks above this graphic.
      const auto& masks = m_Walk.masks();
      std::size_t keep = 0;
      while (keep < m_PushedClips.size() && keep < masks.size() && m_PushedClips[keep] == masks[keep]) ++keep;
      for (; m_PushedClips.size() > keep; m_PushedClips.pop_back()) list.PopClipRect();
      for (; keep < masks.size(); ++keep) {
        // A mask's rectangle is in its own local space, so its transform has to be set before the
        // push. The graphic's transform is set afterwards because this one replaces it.
        list.SetTransform(worldToPixel * masks[keep]->localToWorldMatrix());
        list.PushClipRect(masks[keep]->rect());
        m_PushedClips.push_back(masks[keep]);
      }
      list.SetTransform(worldToPixel * g.rectTransform()->localToWorldMatrix());
      context.alpha = state.group.alpha;
      g.Draw(context);
    });
    // Pops what the last graphic left, so no clip carries over to the next canvas or stays on the
    // list.
    for (; !m_PushedClips.empty(); m_PushedClips.pop_back()) list.PopClipRect();
  }
  list.ResetTransform();
}

// Tried in every input and draw phase until it succeeds, so the renderer may join the engine after
// this system. The active check prevents a second subscription, which would draw the UI twice.
void UiSystem::ConnectRenderer() {
  if (m_Overlay.Active()) return;
  Engine* engine = Engine::Current();
  Renderer* renderer = engine ? engine->GetSubsystem<Renderer>() : nullptr;
  if (renderer)
    m_Overlay = renderer->OverlayDraw().Subscribe([this](const Camera* camera, DrawList& list) { OnOverlay(camera, list); });
}

void UiSystem::OnOverlay(const Camera* camera, DrawList& list) {
  // Canvases live in the main camera's world; with no camera they go over the whole screen.
  const Camera* main = Camera::main();
  // With no main camera both pointers are null, so a call without a camera passes.
  if (camera != main) return;
  if (m_RefreshedFrame != Time::FrameCount()) Refresh();
  Draw(list, camera ? camera->WorldToPixelMatrix() : ViewToPixel(View()));
}

void UiSystem::QueuePointer(int pointerId, PointerPhase phase, Vec2 screenPosition) {
  m_Queued.push_back({pointerId, phase, screenPosition});
}

void UiSystem::OnInput() {
  ConnectRenderer();
  // Handlers may queue events while the loop runs. Those go into the other vector, which keeps
  // this iteration valid and leaves them for the next input phase.
  m_Taking.swap(m_Queued);
  for (const QueuedPointer& p : m_Taking) {
    m_PointerTaken.Raise(p.pointerId, p.phase, p.position);
    InjectPointer(p.pointerId, p.phase, p.position);
  }
  m_Taking.clear();
}

void UiSystem::OnDraw() {
  ConnectRenderer();
  if (m_RefreshedFrame != Time::FrameCount()) Refresh();
}

}  // namespace engine::ui
