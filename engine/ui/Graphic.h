#pragma once
// Base of everything a canvas draws. A graphic needs a RectTransform on its object; it draws over its
// rectangle and, when it is a raycast target, catches touches there.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Tintable.h"
#include "engine/render/fwd.h"
#include "engine/ui/fwd.h"

namespace engine::ui {

class Graphic : public Component, public Tintable {
 public:
  Color color() const override { return m_Color; }
  void SetColor(Color color) override;  // non-finite channels are refused
  float alpha() const { return m_Color.a; }
  void SetAlpha(float alpha) { SetColor(m_Color.WithAlpha(alpha)); }
  bool raycastTarget() const { return m_RaycastTarget; }
  void SetRaycastTarget(bool on) { m_RaycastTarget = on; }

  // The object's rectangle transform, or null when it has none (then nothing is drawn or touched).
  RectTransform* rectTransform() const;

  // Appends the triangles of this graphic in its rectangle's space, in its own colour.
  virtual void PopulateMesh(UiMesh& mesh) const;
  // Draws the graphic with the context's list; the default draws PopulateMesh's triangles untextured.
  virtual void Draw(UiDrawContext& context) const;

  ~Graphic() override;

 protected:
  Graphic() = default;
  // Subclasses overriding Awake must call this one: it files the graphic with its rectangle.
  void Awake() override;
  // Submits the context's scratch mesh with the group alpha applied.
  void DrawMesh(UiDrawContext& context, const Texture* texture) const;

 private:
  Color m_Color = Color::White();
  bool m_RaycastTarget = true;
};

}  // namespace engine::ui
