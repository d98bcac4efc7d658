/*
 * Runs the star-level win screen as one routine: it takes a lock, fills the slots from the level
 * index, fades the screen in, then unlocks the won star and, at the end of a group, the chest. The
 * lock is released only after the last unlock has finished. The OK button raises an intent and
 * leaves the hiding to whoever listens.
 */
#include "ui/Canvas_StarLevelWin.h"

#include <string>

#include "audio/MoxSoundEvents.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "publisher/PimloManager.h"
#include "toolkit/sound/SoundEngine.h"
#include "ui/PointerUpDownButton.h"
#include "ui/StarRewardProgression.h"
#include "ui/UIController.h"

namespace quorvin::mox::ui {

using data::DataManager;
using publisher::PimloManager;

void Canvas_StarLevelWin::Awake() {
  m_Group = GetComponent<engine::ui::CanvasGroup>();
  m_OKClick = m_OKButton->OnPointerClickEvent.Subscribe([] {
    // Only the publisher calls depend on the glue; the intent below is raised without it too.
    if (PimloManager* pimlo = PimloManager::instance) {
      pimlo->OnHideMSG("load_msg");
      pimlo->OnShowAdPlaque(OK_PLACEMENT, std::stoi(DataManager::PlayerData().DisplayedLevel()));
    }
    OnNextIntent.Raise();
  });
}

engine::Routine Canvas_StarLevelWin::Show(int level) {
  UIController::AddLock(SHOW_LOCK);
  if (PimloManager* pimlo = PimloManager::instance) {
    pimlo->OnShowMSG("load_msg");
    pimlo->OnTjCustom("self_InGame", "level", std::to_string(level + STATISTICS_OFFSET));
  }
  nimbrel::sound::SoundEngine::PlayEvent(audio::MoxSoundEvents::StarLevelWin);

  // Level 4 gives nextUnlock 1 and groupStart 3: the slots are numbered 4, 5 and 6, the first
  // already counts as won, and the second unlocks below.
  const int nextUnlock = level % STAR_LEVELS_PER_CHEST;
  const int groupStart = level - nextUnlock;
  const std::size_t chestSlot = m_StarRewardProgressions.size() - 1;
  for (std::size_t i = 0; i < chestSlot; ++i)
    m_StarRewardProgressions[i]->Initialize(groupStart + static_cast<int>(i) + 1, static_cast<int>(i) < nextUnlock);
  StarRewardProgression& chest = *m_StarRewardProgressions[chestSlot];
  chest.Initialize(DataManager::GetNextLockedSkinByUnlockMethod(data::SkinUnlockMethod::StarLevels));

  BaseCanvas::Show();
  engine::ui::UiTweens::Fade(*m_Group, 1, 0.6f);
  co_await engine::WaitForSeconds{1};
  co_await m_StarRewardProgressions.at(static_cast<std::size_t>(nextUnlock))->Unlock();
  // True for levels 2, 5, 8 and so on, the last of each group of three.
  if (nextUnlock == STAR_LEVELS_PER_CHEST - 1) {
    co_await engine::WaitForSeconds{0.4f};
    co_await chest.Unlock();
  }
  UIController::RemoveLock(SHOW_LOCK);
}

void Canvas_StarLevelWin::Hide() {
  BaseCanvas::Hide();
  // Show fades from the current alpha, so it must be 0 again for the next fade to be seen.
  m_Group->SetAlpha(0);
}

}  // namespace quorvin::mox::ui
