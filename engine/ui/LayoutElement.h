#pragma once
// Overrides the layout sizes of its object, or takes it out of its parent's layout. A negative value
// means "not set": the object's own source (text, sprite, group) decides that one.
#include "engine/core/Component.h"
#include "engine/ui/LayoutSource.h"

namespace engine::ui {

class LayoutElement final : public Component {
 public:
  ~LayoutElement() override;

  bool ignoreLayout() const { return m_IgnoreLayout; }
  void SetIgnoreLayout(bool ignore) { m_IgnoreLayout = ignore; }
  // -1 (or any negative) unsets; UI units, flexible is a weight.
  void SetPreferred(Axis axis, float size) { Set(m_Preferred, axis, size); }
  void SetFlexible(Axis axis, float weight) { Set(m_Flexible, axis, weight); }
  float min(Axis axis) const { return m_Min[Index(axis)]; }
  float preferred(Axis axis) const { return m_Preferred[Index(axis)]; }
  float flexible(Axis axis) const { return m_Flexible[Index(axis)]; }

  // `sizes` with every field this element sets replaced.
  LayoutSizes Override(Axis axis, LayoutSizes sizes) const;

 protected:
  void Awake() override;

 private:
  static int Index(Axis axis) { return static_cast<int>(axis); }
  void Set(float (&values)[2], Axis axis, float value);  // non-finite values are refused
  bool m_IgnoreLayout = false;
  float m_Min[2] = {-1, -1};
  float m_Preferred[2] = {-1, -1};
  float m_Flexible[2] = {-1, -1};
};

}  // namespace engine::ui
