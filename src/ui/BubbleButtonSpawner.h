#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/fwd.h"
#include "engine/routine/Routine.h"

namespace quorvin::mox::ui {

// Decoration: bubbles rise from the three child slots of its object, one every
// m_DelayBetweenBubbles seconds, never twice in a row from the same slot.
class BubbleButtonSpawner final : public engine::Behaviour {
 public:
  static constexpr int SLOT_COUNT = 3;

  engine::Prefab m_Template;  // one bubble
  float m_DelayBetweenBubbles = 1.3f;
  float m_BubbleLifeTime = 4;
  float m_BubbleOffsetY = 50;  // UI units risen over a lifetime
  float m_FadeInOutTime = 0.4f;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Spawn();
  engine::Routine Co_Bubble(engine::Ref<engine::GameObject> bubble);
  static void DestroyBubble(engine::GameObject& bubble);

  int m_CurrentChildIndex = -1;  // slot of the last bubble
  float m_Clock = 0;             // seconds until the next bubble
};

}  // namespace quorvin::mox::ui
