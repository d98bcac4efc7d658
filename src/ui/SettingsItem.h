#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/fwd.h"

namespace quorvin::mox::ui {

// One on/off switch of the settings panel. The authored knob and label positions are the "on"
// ones; "off" mirrors them horizontally. It reads the record once, before its first frame, and
// afterwards flips its own state together with the record.
class SettingsItem final : public engine::Behaviour {
 public:
  enum class SettingsEndPoint { Sound = 0, Vibration = 1, Tilt = 2 };

  static constexpr float FADE_DURATION = 0.3f;
  static constexpr const char* TEXT_ON = "ON";
  static constexpr const char* TEXT_OFF = "OFF";

  engine::ui::Graphic* m_Background = nullptr;  // the track
  engine::ui::RectTransform* m_Circle = nullptr;
  engine::ui::Label* m_OnOffText = nullptr;
  engine::ui::Button* m_Button = nullptr;
  engine::ui::RectTransform* m_TextLayout = nullptr;  // rebuilt when the panel opens
  engine::Color m_BackgroundOnColor = engine::Color::White();
  engine::Color m_BackgroundOffColor = engine::Color::White();
  SettingsEndPoint m_EndPoint = SettingsEndPoint::Sound;

  // Shows `on` at once.
  void Setup(bool on);
  void ForceLayoutRefresh();
  // Flips the switch with its animation and the setting it drives.
  void Toggle();
  bool IsOn() const { return m_On; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  // The player's value for the end point; throws std::out_of_range for an unknown one.
  bool RecordValue() const;
  void ApplyToggle();
  engine::Vec2 Placed(engine::Vec2 authored, bool on) const {
    return on ? authored : engine::Vec2{-authored.x, authored.y};
  }

  engine::Vec2 m_CircleDefaultPosition;
  engine::Vec2 m_TextDefaultPosition;
  bool m_On = false;
  engine::Subscription m_Click;
};

}  // namespace quorvin::mox::ui
