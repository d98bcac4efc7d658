#pragma once
// Fades and gates a whole UI subtree: alpha multiplies every graphic below, interactable off stops
// pointer events reaching handlers below (touches are still caught), blocks raycasts off lets touches
// pass through. A group that ignores its parents' groups starts afresh from its own values.
#include "engine/core/Component.h"

namespace engine::ui {

// What the groups from an object up to the root add up to.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

class CanvasGroup final : public Component {
 public:
  ~CanvasGroup() override;

  float alpha() const { return m_Alpha; }
  void SetAlpha(float alpha);  // clamped to 0..1; NaN is refused
  bool interactable() const { return m_Interactable; }
  void SetInteractable(bool on) { m_Interactable = on; }
  bool blocksRaycasts() const { return m_BlocksRaycasts; }
  void SetBlocksRaycasts(bool on) { m_BlocksRaycasts = on; }
  bool ignoreParentGroups() const { return m_IgnoreParentGroups; }
  void SetIgnoreParentGroups(bool on) { m_IgnoreParentGroups = on; }

  // This group's values combined into the state inherited from above.
  GroupState Combine(GroupState inherited) const;
  // The state the groups of `object` and its ancestors give it (enabled groups only).
  static GroupState Effective(const GameObject& object);

 protected:
  void Awake() override;

 private:
  float m_Alpha = 1;
  bool m_Interactable = true;
  bool m_BlocksRaycasts = true;
  bool m_IgnoreParentGroups = false;
};

}  // namespace engine::ui
