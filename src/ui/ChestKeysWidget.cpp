/*
 * Colours the key slots from the player's record and sends newly won keys flying to their slot. A
 * change without a place repaints at once; one with a place spawns a key, and the repaint waits
 * for its arrival event.
 */
#include "ui/ChestKeysWidget.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/BaseCanvas.h"
#include "ui/ImageSpawner.h"

namespace quorvin::mox::ui {

void ChestKeysWidget::Awake() {
  m_Subscriptions += data::PlayerData::OnKeysChanged.Subscribe(
      [this](int keys, std::optional<engine::Vec3> at) { OnKeysChanged(keys, at); });
  m_Subscriptions += ImageSpawner::OnKeyReachedDestination.Subscribe([this] { RefreshDisplay(); });
}

void ChestKeysWidget::Start() { RefreshDisplay(); }

void ChestKeysWidget::RefreshDisplay() {
  const int keys = data::DataManager::PlayerData().Keys;
  // Bounded by both counts, so surplus children are ignored and a shorter row is not overrun.
  const int slots = std::min(transform().childCount(), data::DataManager::CHEST_KEY_COUNT);
  for (int i = 0; i < slots; ++i) {
    engine::Transform* slot = transform().GetChild(i);
    if (slot->childCount() == 0) continue;
    if (auto* image = slot->GetChild(0)->gameObject().GetComponent<engine::ui::Image>())
      image->SetColor(i < keys ? m_ActiveColor : m_InactiveColor);
  }
}

void ChestKeysWidget::OnKeysChanged(int keyCount, std::optional<engine::Vec3> worldPosition) {
  if (!worldPosition) {
    RefreshDisplay();
    return;
  }
  // A hidden widget starts no flight, and a row without slots would leave the clamp below no valid
  // range.
  if (!BaseCanvas::IsObjectActive(gameObject()) || transform().childCount() == 0) return;
  // The newest key goes to slot keyCount - 1: 2 keys give slot 1, and 0 still gives slot 0.
  const int slot =
      std::clamp(std::min(keyCount, data::DataManager::CHEST_KEY_COUNT) - 1, 0, transform().childCount() - 1);
  if (auto* destination = engine::ui::RectTransform::Of(transform().GetChild(slot)))
    ImageSpawner::SpawnKey(*worldPosition, *destination);
}

}  // namespace quorvin::mox::ui
