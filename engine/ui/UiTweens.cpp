/*
 * Builds each tween from a target object, a getter, a setter, an end value and a duration. The
 * getter and setter go through the component's own accessors, so a running tween changes the value
 * just as other code would. The component must outlive the tween's calls, which is why the target
 * is tied to its lifetime.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {

// The rectangle transform is not an Object; its game object is, and owns it.
Tween UiTweens::AnchoredPosition(RectTransform& rect, Vec2 to, float duration) {
  // The lambdas capture a pointer because capturing the reference by value would copy the
  // rectangle.
  RectTransform* r = &rect;
  return Tweens::To<Vec2>(&rect.gameObject(), [r] { return r->anchoredPosition(); }, [r](Vec2 v) { r->SetAnchoredPosition(v); },
                          to, duration);
}

Tween UiTweens::SizeDelta(RectTransform& rect, Vec2 to, float duration) {
  RectTransform* r = &rect;
  return Tweens::To<Vec2>(&rect.gameObject(), [r] { return r->sizeDelta(); }, [r](Vec2 v) { r->SetSizeDelta(v); }, to, duration);
}

Tween UiTweens::Fade(Graphic& graphic, float to, float duration) {
  Graphic* g = &graphic;
  return Tweens::To<float>(g, [g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, to, duration);
}

// Changes the group's alpha and leaves the colours of the graphics below it alone, unlike the
// Graphic overload.
Tween UiTweens::Fade(CanvasGroup& group, float to, float duration) {
  CanvasGroup* g = &group;
  return Tweens::To<float>(g, [g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, to, duration);
}

// Writes the whole colour including alpha, so a Fade running on the same graphic would compete
// with it.
Tween UiTweens::Tint(Graphic& graphic, Color to, float duration) {
  Graphic* g = &graphic;
  return Tweens::To<Color>(g, [g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, to, duration);
}

Tween UiTweens::FillAmount(Image& image, float to, float duration) {
  Image* i = &image;
  return Tweens::To<float>(i, [i] { return i->fillAmount(); }, [i](float v) { i->SetFillAmount(v); }, to, duration);
}

Tween UiTweens::NormalizedPosition(ScrollRect& scroll, Vec2 to, float duration) {
  ScrollRect* s = &scroll;
  return Tweens::To<Vec2>(s, [s] { return s->normalizedPosition(); }, [s](Vec2 v) { s->SetNormalizedPosition(v); }, to, duration);
}

}  // namespace engine::ui
