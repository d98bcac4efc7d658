/*
 * Introduces a star level and later uncovers the level behind it. SetupLevel has to run before
 * each Show, because it restores the background and button that the last Co_Hide faded and shrank.
 * Co_Show slides the header and star in and then pops the start button; Co_Hide reverses this,
 * runs the caller's action behind the opaque background and fades it away. Each routine holds its
 * own UI lock for its length.
 */
#include "ui/Canvas_StarLevelPresentation.h"

#include <exception>
#include <string>
#include <utility>

#include "audio/MoxSoundEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "toolkit/sound/SoundEngine.h"
#include "ui/PointerUpDownButton.h"
#include "ui/ScreenSlide.h"
#include "ui/UIController.h"

namespace quorvin::mox::ui {

using engine::ui::RectTransform;

namespace {

constexpr float SLIDE_IN_DURATION = 0.5f;
constexpr float SLIDE_OUT_DURATION = 0.6f;
constexpr float BACKGROUND_FADE_DURATION = 0.8f;

RectTransform& StartRect(const PointerUpDownButton& button) { return *RectTransform::Of(button.gameObject()); }

}  // namespace

void Canvas_StarLevelPresentation::Awake() {
  m_StartClick = m_StartButton->OnPointerClickEvent.Subscribe([] { OnStartIntent.Raise(); });
}

void Canvas_StarLevelPresentation::SetupLevel(int levelIndex) {
  // The index counts from zero: 0 is shown as 1.
  m_LevelIndex->SetText(std::to_string(levelIndex + 1));
  RectTransform& start = StartRect(*m_StartButton);
  // A scale tween still running would overwrite the zero scale that Co_Show grows the button from.
  engine::Tweens::Kill(&start.gameObject());
  start.SetLocalScale({0, 0, 0});
  engine::Tweens::Kill(&m_Background->gameObject());
  m_Background->SetAlpha(1);
}

void Canvas_StarLevelPresentation::Show() {
  BaseCanvas::Show();
  nimbrel::sound::SoundEngine::PlayEvent(audio::MoxSoundEvents::StarLevelIntro);
  StartRoutine(Co_Show());
}

engine::Routine Canvas_StarLevelPresentation::Co_Show() {
  UIController::AddLock(SHOW_LOCK);
  ScreenSlide::SlideIn(*m_Header, SlideSide::Right, SLIDE_IN_DURATION).SetEase(engine::Ease::OutBack);
  ScreenSlide::SlideIn(*m_Star, SlideSide::Left, SLIDE_IN_DURATION).SetEase(engine::Ease::OutBack);
  // The button waits for both slides to end, then takes as long again, so the lock lasts about one
  // second.
  co_await engine::WaitForSeconds{SLIDE_IN_DURATION};
  engine::TransformTweens::Scale(StartRect(*m_StartButton), engine::Vec3::One(), SLIDE_IN_DURATION)
      .SetEase(engine::Ease::OutBack);
  co_await engine::WaitForSeconds{SLIDE_IN_DURATION};
  UIController::RemoveLock(SHOW_LOCK);
}

// With an action the screen leaves in an animation; an empty one hides it at once, with no lock.
void Canvas_StarLevelPresentation::Hide(Action action) {
  if (!action) {
    Hide();
    return;
  }
  StartRoutine(Co_Hide(std::move(action)));
}

engine::Routine Canvas_StarLevelPresentation::Co_Hide(Action action) {
  // Held through the 0.6 second slide, the action and the 0.8 second fade, so for at least 1.4
  // seconds.
  UIController::AddLock(HIDE_LOCK);
  ScreenSlide::SlideOut(*m_Header, SlideSide::Left, SLIDE_OUT_DURATION).SetEase(engine::Ease::InBack);
  ScreenSlide::SlideOut(*m_Star, SlideSide::Right, SLIDE_OUT_DURATION).SetEase(engine::Ease::InBack);
  engine::TransformTweens::Scale(StartRect(*m_StartButton), {0, 0, 0}, SLIDE_OUT_DURATION).SetEase(engine::Ease::Linear);
  co_await engine::WaitForSeconds{SLIDE_OUT_DURATION};
  // A failing set-up must not leave the lock held and the player stuck on this screen.
  try {
    // Header, star and button have left but the background is still opaque, so the player does not
    // see the action's changes until the fade.
    action();
  } catch (const std::exception& e) {
    engine::Log::Exception(e);
  }
  engine::ui::UiTweens::Fade(*m_Background, 0, BACKGROUND_FADE_DURATION);
  co_await engine::WaitForSeconds{BACKGROUND_FADE_DURATION};
  UIController::RemoveLock(HIDE_LOCK);
  // Hidden only after the fade; doing it sooner would cut the reveal short.
  Hide();
}

}  // namespace quorvin::mox::ui
