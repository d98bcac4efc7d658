/*
 * Presents one skin as a shop tile, equips it on a tap and plays its unlock. Initialize binds the
 * skin, and RefreshStatus derives the look from the skin and the player's record. The roulette
 * paints over the same border and background, so the colours saved in Awake are needed to undo it.
 * Co_Unlock joins the two: highlight, animation, change of the record, then a fresh look.
 */
#include "ui/SkinButton.h"

#include <stdexcept>
#include <string>

#include "audio/MoxSoundEvents.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "toolkit/sound/SoundEngine.h"
#include "ui/PointerUpDownButton.h"
#include "ui/SkinScrollRect.h"
#include "ui/UIController.h"

namespace quorvin::mox::ui {

using data::DataManager;
using data::SkinType;
using nimbrel::sound::SoundEngine;

namespace {

constexpr float UNLOCK_SHRINK = 0.08f;
constexpr float UNLOCK_TURN_DEGREES = 15;
constexpr float LOCKED_ALPHA = 0.5f;

}  // namespace

void SkinButton::Awake() {
  m_ScrollRect = gameObject().GetComponentInParent<SkinScrollRect>();
  // Must be read before the first refresh or highlight recolours the graphics.
  m_DefaultBorderColor = m_Border->color();
  m_DefaultBackgroundColor = m_Background->color();
  auto* button = GetComponent<PointerUpDownButton>();
  if (!button) throw std::logic_error("[SkinButton] " + name() + " has no PointerUpDownButton");
  m_Subscriptions += button->OnPointerClickEvent.Subscribe([this] { OnClick(); });
  // The sound belongs to the press, before it is known whether it becomes a tap or a drag; a tile
  // without a skin sounds like a locked one.
  m_Subscriptions += button->OnPointerDownEvent.Subscribe([this] {
    bool owned = m_Skin && m_Skin->Unlocked();
    SoundEngine::PlayEvent(owned ? audio::MoxSoundEvents::ButtonBubble : audio::MoxSoundEvents::ButtonKO);
  });
}

void SkinButton::Initialize(const data::BaseSkin& skin) {
  m_Skin = &skin;
  if (m_SkinSprites) m_Image->SetSprite(m_SkinSprites(skin));
  RefreshStatus();
}

void SkinButton::RefreshStatus() {
  if (!m_Skin) return;
  m_Image->SetColor(engine::Color::White().WithAlpha(m_Skin->Unlocked() ? 1 : LOCKED_ALPHA));
  if (m_LockIcon) m_LockIcon->SetActive(!m_Skin->Unlocked());
  // Compared within the skin's own type, so an equipped cup and an equipped lid can both be
  // framed.
  bool equipped = DataManager::PlayerData().GetEquippedSkin(m_Skin->Type()) == m_Skin->name;
  m_Border->SetColor(equipped ? m_EquippedBorderColor : m_DefaultBorderColor);
}

void SkinButton::OnClick() {
  // A click that ends a drag of the page roll must not equip the tile under the finger.
  if ((m_ScrollRect && m_ScrollRect->Dragging()) || !m_Skin || !m_Skin->Unlocked()) return;
  data::PlayerData& record = DataManager::PlayerData();
  switch (m_Skin->Type()) {
    case SkinType::Cup: record.EquipCup(m_Skin->name); return;
    case SkinType::Lid: record.EquipLid(m_Skin->name); return;
  }
  throw std::out_of_range("[SkinButton] " + m_Skin->name + " is neither a cup nor a lid");
}

void SkinButton::Roulette() {
  m_Background->SetColor(m_EquippedBorderColor);
  m_Border->SetColor(m_EquippedBorderColor);
  SoundEngine::PlayEvent(audio::MoxSoundEvents::RouletteStep);
}

void SkinButton::Unroulette() {
  m_Background->SetColor(m_DefaultBackgroundColor);
  // This drops the equipped frame too; RefreshStatus brings it back where it is due.
  m_Border->SetColor(m_DefaultBorderColor);
}

// Needs a tile that Initialize has given a skin.
engine::Routine SkinButton::Co_Unlock() {
  UIController::AddLock(UNLOCK_LOCK);
  Roulette();
  SoundEngine::PlayEvent(audio::MoxSoundEvents::RouletteUnlock);
  engine::TransformTweens::ScaleBy(transform(), {-UNLOCK_SHRINK, -UNLOCK_SHRINK, -UNLOCK_SHRINK}, UNLOCK_DURATION)
      .SetEase(m_UnlockAnimationCurve);
  engine::TransformTweens::RotateBy(transform(), {0, 0, UNLOCK_TURN_DEGREES}, UNLOCK_DURATION)
      .SetEase(m_UnlockAnimationCurve);
  // Both tweens last just as long, so the record changes when the motion is due to end.
  co_await engine::WaitForSeconds{UNLOCK_DURATION};
  DataManager::UnlockAndEquipSkin(*m_Skin);
  Unroulette();
  // Has to follow Unroulette, which would otherwise wipe the frame of the skin just equipped.
  RefreshStatus();
  UIController::RemoveLock(UNLOCK_LOCK);
}

}  // namespace quorvin::mox::ui
