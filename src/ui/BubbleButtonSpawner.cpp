/*
 * Counts down to the next bubble in Update, instantiates it under a child slot in Spawn and lets
 * Co_Bubble grow, raise, shrink and destroy it. Disabling the spawner clears the bubbles still in
 * the slots.
 */
#include "ui/BubbleButtonSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace quorvin::mox::ui {

void BubbleButtonSpawner::Update() {
  m_Clock -= engine::Time::DeltaTime();
  if (m_Clock >= 0) return;
  // Adding the delay rather than assigning it keeps the overshoot: at -0.02 with a delay of 1.3,
  // the next wait is 1.28 seconds.
  m_Clock += m_DelayBetweenBubbles;
  Spawn();
}

void BubbleButtonSpawner::Spawn() {
  int candidates[SLOT_COUNT];
  int count = 0;
  // At first nothing matches -1 and all three slots are candidates; later calls choose between
  // two.
  for (int slot = 0; slot < SLOT_COUNT; ++slot)
    if (slot != m_CurrentChildIndex) candidates[count++] = slot;
  m_CurrentChildIndex = candidates[engine::Random::Range(0, count)];
  if (m_CurrentChildIndex >= transform().childCount()) return;
  engine::GameObject* bubble = gameObject().scene().Instantiate(m_Template, transform().GetChild(m_CurrentChildIndex));
  if (bubble) StartRoutine(Co_Bubble(bubble));
}

engine::Routine BubbleButtonSpawner::Co_Bubble(engine::Ref<engine::GameObject> bubble) {
  engine::ui::RectTransform& rect = engine::ui::RectTransform::Ensure(*bubble);
  rect.SetLocalScale({0, 0, 0});
  engine::TransformTweens::Scale(rect, {1, 1, 1}, m_FadeInOutTime).SetEase(engine::Ease::Linear);
  engine::ui::UiTweens::AnchoredPosition(rect, {0, m_BubbleOffsetY}, m_BubbleLifeTime).SetEase(engine::Ease::Linear);
  // With the defaults the bubble shrinks from 3.6 to 4 seconds, ending as the rise does.
  co_await engine::WaitForSeconds{m_BubbleLifeTime - m_FadeInOutTime};
  // OnDisable may have destroyed the bubble during the wait.
  if (!bubble) co_return;
  engine::TransformTweens::Scale(bubble->transform(), {0, 0, 0}, m_FadeInOutTime).SetEase(engine::Ease::Linear);
  co_await engine::WaitForSeconds{m_FadeInOutTime};
  if (bubble) DestroyBubble(*bubble);
}

void BubbleButtonSpawner::DestroyBubble(engine::GameObject& bubble) {
  engine::Tweens::Kill(&bubble);
  engine::Destroy(&bubble);
}

void BubbleButtonSpawner::OnDisable() {
  for (int s = 0; s < SLOT_COUNT && s < transform().childCount(); ++s) {
    engine::Transform* slot = transform().GetChild(s);
    // From the last child down, so removing one does not shift those still to visit.
    for (int i = slot->childCount() - 1; i >= 0; --i) DestroyBubble(slot->GetChild(i)->gameObject());
  }
}

}  // namespace quorvin::mox::ui
