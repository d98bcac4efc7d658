/*
 * Keeps a slot for each pointer that is down and turns each injected phase into calls on the
 * components of the touched objects. Inject picks the slot and passes it to Press, Move or
 * Release; Press fixes which elements hold the press and the drag, and the later phases address
 * those wherever the pointer has moved. Raycast finds the graphic under a point, and FindHandler
 * climbs from it to an element that takes the event. Click goes through the same two steps without
 * using a slot.
 */
#include "engine/ui/EventSystem.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {

template <class H>
bool HasHandler(const GameObject& go) {
  for (const auto& c : go.components())
    if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
  return false;
}

// The nearest object from `start` up with an enabled H; null when none, or when that object's groups
// make it not interactable (it swallows the event).
template <class H>
GameObject* FindHandler(GameObject* start) {
  for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent()) {
    GameObject& go = t->gameObject();
    if (!HasHandler<H>(go)) continue;
    return CanvasGroup::Effective(go).interactable ? &go : nullptr;
  }
  return nullptr;
}

// Calls every enabled H on the object; a handler that throws is logged and the others still run.
template <class H, class F>
void Execute(GameObject* go, F&& call) {
  if (!go) return;
  const auto& components = go->components();
  // No iterator is held across a handler call: the size is read again on each pass and the
  // component looked up by index.
  for (std::size_t i = 0; i < components.size(); ++i) {
    auto* h = dynamic_cast<H*>(components[i].get());
    if (!h || !components[i]->isActiveAndEnabled()) continue;
    try {
      call(*h);
    } catch (const std::exception& e) {
      Log::Exception(e);
    }
  }
}

}  // namespace

Graphic* EventSystem::Raycast(Vec2 screenPosition) {
  Vec2 world = m_System.ScreenToWorld(screenPosition);
  detail::CanvasWalk& walk = m_Walk;
  const auto& canvases = m_System.orderedCanvases();
  // Canvases go from last to first, so the first one with a hit decides and those before it are
  // not walked. Within a canvas the walk goes on to the end and the last match wins.
  for (std::size_t i = canvases.size(); i-- > 0;) {
    Graphic* hit = nullptr;
    walk.Walk(*canvases[i], [&](Graphic& g, const detail::WalkState& state) {
      if (!g.raycastTarget() || !state.touchable || !state.group.blocksRaycasts) return;
      if (!g.rectTransform()->ContainsWorldPoint(world)) return;
      for (const RectTransform* mask : walk.masks())
        if (!mask->ContainsWorldPoint(world)) return;
      hit = &g;  // later graphics are drawn on top
    });
    if (hit) return hit;
  }
  return nullptr;
}

bool EventSystem::Click(GameObject& element) {
  const RectTransform* rect = RectTransform::Of(element);
  if (!rect || !element.activeInHierarchy()) return false;
  Vec3 corners[4];
  rect->GetWorldCorners(corners);
  const Vec2 centre = m_System.WorldToScreen(((corners[0] + corners[2]) * 0.5f).xy());
  Graphic* hit = Raycast(centre);
  if (!hit || FindHandler<IPointerClickHandler>(&hit->gameObject()) != &element) return false;
  // A temporary pointer outside m_Pointers carries the event data, so the pointer count and the
  // state of a finger already down are untouched; no down or up is sent, just the click.
  Pointer p;
  p.position = p.pressPosition = centre;
  p.press = &element;
  p.eligibleForClick = true;
  PointerEventData d = MakeData(p, centre, {}, &hit->gameObject());
  Execute<IPointerClickHandler>(&element, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  return true;
}

int EventSystem::ActivePointerCount() const {
  int n = 0;
  // Released slots stay in the vector, so its size is not the count.
  for (const Pointer& p : m_Pointers) n += p.down;
  return n;
}

GameObject* EventSystem::PressedBy(int pointerId) const {
  for (const Pointer& p : m_Pointers)
    if (p.down && p.id == pointerId) return p.press.Get();
  return nullptr;
}

EventSystem::Pointer* EventSystem::Find(int pointerId) {
  // The down test matters because a freed slot has the id -1 and would otherwise match that id.
  for (Pointer& p : m_Pointers)
    if (p.down && p.id == pointerId) return &p;
  return nullptr;
}

void EventSystem::Inject(int pointerId, PointerPhase phase, Vec2 screen) {
  if (!IsFinite(screen)) {
    Log::Error("[EventSystem] refused a non-finite pointer position");
    return;
  }
  Pointer* p = Find(pointerId);
  if (phase == PointerPhase::Down) {
    if (p) Release(*p, p->position, true);  // a lost release: end the old press without a click
    // Freed slots are reused, and the vector grows only when every slot is down. After the forced
    // release above, p points at a slot that is free again.
    for (Pointer& slot : m_Pointers)
      if (!slot.down) p = &slot;
    if (!p || p->down) p = &m_Pointers.emplace_back();
    p->id = pointerId;
    Press(*p, screen);
    return;
  }
  if (!p) return;  // moves and releases of a pointer that never went down mean nothing to the UI
  if (phase == PointerPhase::Move) Move(*p, screen);
  else Release(*p, screen, phase == PointerPhase::Cancel);
}

PointerEventData EventSystem::MakeData(const Pointer& p, Vec2 screen, Vec2 delta, GameObject* current) const {
  PointerEventData d;
  d.pointerId = p.id;
  d.position = screen;
  d.delta = delta;
  d.pressPosition = p.pressPosition;
  d.worldPosition = m_System.ScreenToWorld(screen);
  d.pointerCurrentRaycast = current;
  d.pointerPress = p.press.Get();
  d.pointerDrag = p.drag.Get();
  d.dragging = p.dragging;
  d.eligibleForClick = p.eligibleForClick;
  return d;
}

void EventSystem::Press(Pointer& p, Vec2 screen) {
  p.down = true;
  p.dragging = false;
  p.eligibleForClick = true;
  p.position = p.pressPosition = screen;
  Graphic* hit = Raycast(screen);
  GameObject* current = hit ? &hit->gameObject() : nullptr;
  GameObject* press = FindHandler<IPointerDownHandler>(current);
  // An element that only handles clicks still takes the press, so that it can be clicked.
  if (!press) press = FindHandler<IPointerClickHandler>(current);
  p.press = press;
  p.drag = FindHandler<IDragHandler>(current);
  PointerEventData d = MakeData(p, screen, {}, current);
  Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  Execute<IInitializePotentialDragHandler>(p.drag.Get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Move(Pointer& p, Vec2 screen) {
  Vec2 delta = screen - p.position;
  p.position = screen;
  GameObject* drag = p.drag.Get();
  if (!drag) return;
  PointerEventData d = MakeData(p, screen, delta, nullptr);
  // The distance is measured from the press, not from the last move: with the threshold of 10,
  // moves of 4, 4 and 4 in one direction start the drag on the third.
  if (!p.dragging && (screen - p.pressPosition).Length() >= m_DragThreshold) {
    p.dragging = true;
    d.dragging = true;
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    // The drag belongs to another element (a scroll view around a button): the press ends here.
    if (GameObject* press = p.press.Get(); press && press != drag) {
      d.eligibleForClick = p.eligibleForClick = false;
      Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
      p.press.Reset();
      d.pointerPress = nullptr;
    }
  }
  if (p.dragging) Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(Pointer& p, Vec2 screen, bool cancelled) {
  // A release at a new position counts as a last move first, so it can still start a drag and take
  // the press away before the click is judged.
  if (screen != p.position) Move(p, screen);
  Graphic* hit = cancelled ? nullptr : Raycast(screen);
  GameObject* current = hit ? &hit->gameObject() : nullptr;
  PointerEventData d = MakeData(p, screen, {}, current);
  GameObject* press = p.press.Get();
  Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  // A drag by the pressed element itself leaves eligibleForClick set, so releasing over that
  // element still gives a click, sent between the up and the end of the drag.
  if (press && p.eligibleForClick && !cancelled && FindHandler<IPointerClickHandler>(current) == press)
    Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  if (p.dragging) Execute<IEndDragHandler>(p.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  // Cleared last, since the calls above still need the slot's press and drag; this also sets down
  // to false and frees the slot.
  p = Pointer{};
}

}  // namespace engine::ui
