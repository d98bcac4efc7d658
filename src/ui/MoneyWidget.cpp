/*
 * Shows the player's coin balance inside a label's authored text and keeps it current. Awake saves
 * that text as a template and subscribes to gains, spends and landed coin bursts. Every refresh
 * reads the balance from the player record, so the amounts carried by the events are ignored. A
 * gain with a position can also start a burst, whose landing comes back as the sound and the
 * pulse.
 */
#include "ui/MoneyWidget.h"

#include <stdexcept>

#include "audio/MoxSoundEvents.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/sound/SoundEngine.h"
#include "ui/BaseCanvas.h"
#include "ui/ImageSpawner.h"

namespace quorvin::mox::ui {

void MoneyWidget::Awake() {
  m_Text = GetComponent<engine::ui::Label>();
  if (!m_Text) throw std::logic_error("[MoneyWidget] " + gameObject().name() + " has no label");
  m_InitialText = m_Text->text();
  m_Subscriptions += data::PlayerData::OnCurrencyGained.Subscribe(
      [this](int currency, std::optional<engine::Vec3> at) { RefreshCurrency(currency, at); });
  m_Subscriptions += data::PlayerData::OnCurrencySpent.Subscribe([this](int) { RefreshCurrencyDisplay(); });
  m_Subscriptions += ImageSpawner::OnCoinsReachedDestination.Subscribe([this] { RefreshCurrencyDisplayWithScale(); });
}

void MoneyWidget::OnEnable() {
  if (m_Text) RefreshCurrencyDisplay();
}

void MoneyWidget::Start() { RefreshCurrencyDisplay(); }

void MoneyWidget::SetValue(int coins) {
  std::string text = m_InitialText;
  const std::string number = std::to_string(coins);
  const std::string placeholder = PLACEHOLDER;
  // The search resumes behind the inserted number, because a balance can itself contain the
  // placeholder: 100000 holds "00000" from its second digit, and searching from there again would
  // never end.
  for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + number.size()))
    text.replace(at, placeholder.size(), number);
  m_Text->SetText(std::move(text));
}

void MoneyWidget::RefreshCurrencyDisplay() { SetValue(data::DataManager::PlayerData().Currency); }

void MoneyWidget::RefreshCurrency(int, std::optional<engine::Vec3> worldPosition) {
  RefreshCurrencyDisplay();
  // The number is already up to date here, so skipping the burst loses only the effect.
  if (worldPosition && m_CoinTransform && BaseCanvas::IsObjectActive(gameObject()))
    ImageSpawner::SpawnCoin(*worldPosition, *m_CoinTransform);
}

void MoneyWidget::RefreshCurrencyDisplayWithScale() {
  nimbrel::sound::SoundEngine::PlayEvent(audio::MoxSoundEvents::CoinCollect);
  // Bursts may land close together: a pulse still under way ends first, so the label never stays grown.
  engine::Tweens::Kill(&gameObject(), true);
  engine::TransformTweens::PunchScale(transform(), {0.15f, 0.15f, 0.15f}, 0.3f, 0, 0);
  RefreshCurrencyDisplay();
}

}  // namespace quorvin::mox::ui
