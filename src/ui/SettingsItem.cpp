/*
 * Drives one settings switch, from the player's record to the knob, label and track colour, and
 * back again on a tap. Awake saves the authored positions, and Start then shows the recorded value
 * without animation. A tap animates the switch to its other state, flips the record and passes the
 * new value to the sound or haptics engine where one is involved.
 */
#include "ui/SettingsItem.h"

#include <stdexcept>
#include <string>

#include "data/DataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "publisher/PimloManager.h"
#include "toolkit/haptics/HapticsEngine.h"
#include "toolkit/sound/SoundEngine.h"

namespace quorvin::mox::ui {

namespace {

std::out_of_range UnknownEndPoint(SettingsItem::SettingsEndPoint endPoint) {
  return std::out_of_range("[SettingsItem] Unknown end point " + std::to_string(static_cast<int>(endPoint)));
}

// A source switched off stops its clip, so switching it back on must start the music again.
void EnableMusic(bool on) {
  publisher::PimloManager* pimlo = publisher::PimloManager::instance;
  engine::AudioSource* music = pimlo ? pimlo->BGM : nullptr;
  if (!music) return;
  music->SetEnabled(on);
  if (on && !music->isPlaying()) music->Play();
}

}  // namespace

void SettingsItem::Awake() {
  // Saved before Setup first moves anything, since both states are computed from these positions
  // and not from the current ones.
  m_CircleDefaultPosition = m_Circle->anchoredPosition();
  m_TextDefaultPosition = engine::ui::RectTransform::Of(m_OnOffText->gameObject())->anchoredPosition();
  m_Click = m_Button->OnClick.Subscribe([this] { Toggle(); });
}

void SettingsItem::Start() { Setup(RecordValue()); }

bool SettingsItem::RecordValue() const {
  const data::PlayerData& record = data::DataManager::PlayerData();
  switch (m_EndPoint) {
    case SettingsEndPoint::Sound: return record.SoundEnabled;
    case SettingsEndPoint::Vibration: return record.HapticsEnabled;
    case SettingsEndPoint::Tilt: return record.TiltEnabled;
  }
  throw UnknownEndPoint(m_EndPoint);
}

void SettingsItem::Setup(bool on) {
  m_OnOffText->SetText(on ? TEXT_ON : TEXT_OFF);
  m_Background->SetColor(on ? m_BackgroundOnColor : m_BackgroundOffColor);
  // An authored x of 20 gives 20 for on and -20 for off; y stays the same.
  m_Circle->SetAnchoredPosition(Placed(m_CircleDefaultPosition, on));
  engine::ui::RectTransform::Of(m_OnOffText->gameObject())->SetAnchoredPosition(Placed(m_TextDefaultPosition, on));
  m_On = on;
}

void SettingsItem::ForceLayoutRefresh() {
  if (m_TextLayout) engine::ui::LayoutRebuilder::Rebuild(*m_TextLayout);
}

void SettingsItem::Toggle() {
  // The switch and the record each flip their own value, so they agree only if they did before the
  // tap; Start sets that up.
  m_On = !m_On;
  m_OnOffText->SetText(m_On ? TEXT_ON : TEXT_OFF);
  engine::ui::RectTransform& text = *engine::ui::RectTransform::Of(m_OnOffText->gameObject());
  // A tap during the last animation turns it back from where it has got to.
  engine::Tweens::Kill(m_Background);
  engine::Tweens::Kill(&m_Circle->gameObject());
  engine::Tweens::Kill(&text.gameObject());
  // The tweens get absolute targets, so one that starts halfway still ends exactly on the on or
  // off look.
  engine::ui::UiTweens::Tint(*m_Background, m_On ? m_BackgroundOnColor : m_BackgroundOffColor, FADE_DURATION);
  engine::ui::UiTweens::AnchoredPosition(*m_Circle, Placed(m_CircleDefaultPosition, m_On), FADE_DURATION);
  engine::ui::UiTweens::AnchoredPosition(text, Placed(m_TextDefaultPosition, m_On), FADE_DURATION);
  ApplyToggle();
}

void SettingsItem::ApplyToggle() {
  data::PlayerData& record = data::DataManager::PlayerData();
  switch (m_EndPoint) {
    case SettingsEndPoint::Sound: {
      // The record flips first, because the calls below pass on its new value.
      record.ToggleSound();
      nimbrel::sound::SoundEngine::EnableSound(record.SoundEnabled);
      EnableMusic(record.SoundEnabled);
      return;
    }
    case SettingsEndPoint::Vibration:
      record.ToggleHaptics();
      nimbrel::haptics::HapticsEngine::EnableHaptics(record.HapticsEnabled);
      return;
    // Tilt has nothing to switch here beyond the record.
    case SettingsEndPoint::Tilt: record.ToggleTilt(); return;
  }
  // Reached only by a number outside the enum; by then the switch has already changed its look.
  throw UnknownEndPoint(m_EndPoint);
}

}  // namespace quorvin::mox::ui
