#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace quorvin::mox::ui {

// The three chest keys the player holds. Its transform has one slot per key, and the image under
// a slot's first child shows that key. A key won at a place on screen flies to its slot first.
class ChestKeysWidget final : public engine::Behaviour {
 public:
  engine::Color m_ActiveColor = engine::Color::White();
  engine::Color m_InactiveColor = engine::Color::White();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void RefreshDisplay();
  void OnKeysChanged(int keyCount, std::optional<engine::Vec3> worldPosition);

  engine::SubscriptionBag m_Subscriptions;
};

}  // namespace quorvin::mox::ui
