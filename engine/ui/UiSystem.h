#pragma once
// The UI service: fits root canvases onto the main camera's view, keeps the canvases in drawing order,
// takes pointer input, runs the layout pass and draws the canvases over the main camera's picture.
// Add it to the engine once. The screen is engine::Screen (set by the renderer and the platform).
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"
#include "engine/render/fwd.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/detail/CanvasWalk.h"
#include "engine/ui/fwd.h"

namespace engine::ui {

// The world rectangle that root canvases cover: its centre and half its height.
struct UiView {
  Vec2 center;
  float orthographicSize = 0;
};

class UiSystem final : public Subsystem {
 public:
  // Half the view's height in world units when the scene has no camera: 100 UI units per world unit at the reference.
  static constexpr float DefaultOrthographicSize = 9.6f;

  UiSystem();
  ~UiSystem() override;

  // The UI service of the current engine, or null.
  static UiSystem* Current();

  // The main camera's view, or the default view centred on the world origin when there is no camera.
  UiView View() const;
  // Screen pixels (origin top-left, y down, as engine::Screen) to world and back, through View().
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world) const;

  // Feeds one pointer event in screen pixels; the handlers run at once.
  void InjectPointer(int pointerId, PointerPhase phase, Vec2 screenPosition);
  // Queues one pointer event for the next input phase, where the queue is handed to InjectPointer in
  // order. Every source of touches goes this way (the window's fingers and mouse, the headless driver,
  // a replay), so they all reach the screens at the same point of the frame.
  void QueuePointer(int pointerId, PointerPhase phase, Vec2 screenPosition);
  // Raised for each queued event as the input phase hands it on (before its handlers run).
  Event<int, PointerPhase, Vec2>& PointerTaken() { return m_PointerTaken; }
  EventSystem& events() { return m_Events; }

  // Fits every root canvas onto the view and rebuilds every layout, now.
  void Refresh();
  // Root canvases in drawing order (back to front), as of the last Refresh.
  const std::vector<Canvas*>& orderedCanvases() const { return m_Ordered; }

  // Draws every root canvas into the list; worldToPixel maps the world onto the list's target.
  void Draw(DrawList& list, const Mat4& worldToPixel);

  void OnInput() override;
  void OnDraw() override;

 private:
  friend class Canvas;
  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  void FitCanvas(Canvas& canvas, const UiView& view) const;
  void OrderCanvases();
  void ConnectRenderer();
  void OnOverlay(const Camera* camera, DrawList& list);

  std::vector<Canvas*> m_Canvases;  // enabled canvases, in the order they were enabled
  std::vector<Canvas*> m_Ordered;
  EventSystem m_Events;
  detail::CanvasWalk m_Walk;
  std::vector<const RectTransform*> m_PushedClips;
  UiMesh m_Scratch;
  Subscription m_Overlay;
  long m_RefreshedFrame = -1;
  struct QueuedPointer {
    int pointerId;
    PointerPhase phase;
    Vec2 position;
  };
  std::vector<QueuedPointer> m_Queued;
  std::vector<QueuedPointer> m_Taking;  // the frame's queue while its handlers may queue more
  Event<int, PointerPhase, Vec2> m_PointerTaken;
};

}  // namespace engine::ui
