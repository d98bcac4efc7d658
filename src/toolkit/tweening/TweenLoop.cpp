/*
 * Turns the component's settings into one looping tween sequence and controls its life. Every
 * start goes through BuildSequence into the _BuildSequence routine, which kills the old sequence,
 * waits out the delay, has a freshly made strategy record the object's value and build a tween,
 * then wraps that tween in m_Sequence. The strategy stays in m_Loopable because ResetValues needs
 * what it recorded.
 */
#include "toolkit/tweening/TweenLoop.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "toolkit/tweening/TweenLoopColor.h"
#include "toolkit/tweening/TweenLoopFill.h"
#include "toolkit/tweening/TweenLoopGradient.h"
#include "toolkit/tweening/TweenLoopRotate.h"
#include "toolkit/tweening/TweenLoopScale.h"
#include "toolkit/tweening/TweenLoopTranslate.h"

namespace nimbrel::tweening {

void TweenLoop::Awake() {
  m_Ready = true;
  if (m_AutoStart) BuildSequence();
}

void TweenLoop::StartLoop() { BuildSequence(); }

void TweenLoop::StopLoop() {
  // A delayed build still waiting would otherwise start the loop after it was stopped.
  StopAllRoutines();
  if (!m_Sequence.IsActive()) return;
  m_Paused = false;
  // The member is emptied before the kill, so the kill callback already finds no sequence here.
  // m_Loopable stays, since that callback puts the values back through it.
  std::exchange(m_Sequence, engine::Sequence{}).Kill();
}

void TweenLoop::PauseLoop() {
  if (!m_Sequence.IsActive()) return;
  m_Sequence.Pause();
  m_Paused = true;
}

void TweenLoop::ResumeLoop() {
  if (!m_Sequence.IsActive()) return;
  m_Sequence.Play();
  m_Paused = false;
}

void TweenLoop::OnValidate() {
  if (m_Ready && (m_AutoStart || m_Sequence.IsPlaying())) BuildSequence();
}

void TweenLoop::BuildSequence() {
  // Drops a build still waiting out its delay, so two builds never end up running side by side.
  StopAllRoutines();
  StartRoutine(_BuildSequence());
}

engine::Routine TweenLoop::_BuildSequence() {
  m_Paused = false;
  // Must come before m_Loopable is replaced: the kill callback restores through the strategy that
  // recorded the old values.
  std::exchange(m_Sequence, engine::Sequence{}).Kill();
  if (m_DelayOnStart > 0) co_await engine::WaitForSeconds{m_DelayOnStart};

  // Has to precede Build, which takes the current value as its new start. Translating from x = 0
  // by 1 and rebuilt at 0.5, the object would otherwise go on to 1.5.
  if (m_ResetValueOnStart && m_PlayedAtLeastOnce) ResetValues();
  // A strategy whose build failed captured nothing, so it is not kept to put anything back.
  m_Loopable.reset();
  std::unique_ptr<ITweenLoopable> loopable = InstantiateLoopable();
  engine::Tween tween = loopable->Build(transform());
  m_Loopable = std::move(loopable);
  if (!tween.IsActive()) co_return;  // refused by the tween library, which said why

  tween.SetEase(m_Curve);
  m_Sequence = engine::Sequence::Create();
  // Loops are set on the sequence, not the tween, so the interval appended below repeats too: 0.5
  // s of movement and 0.25 s of delay make a 0.75 s pass.
  m_Sequence.SetLoops(m_LoopCount, m_LoopType);
  if (m_ResetValueOnKill) {
    m_Sequence.OnKill([self = engine::Ref<TweenLoop>(this)] {
      if (self) self->ResetValues();
    });
  }
  if (m_IndependantTimeScale) m_Sequence.SetUnscaledTime();
  m_Sequence.Append(tween);
  if (m_DelayBetweenLoops > 0) m_Sequence.AppendInterval(m_DelayBetweenLoops);
  m_PlayedAtLeastOnce = true;
}

void TweenLoop::ResetValues() {
  if (!m_IsQuitting && m_Loopable) m_Loopable->Reset(transform());
}

std::unique_ptr<ITweenLoopable> TweenLoop::InstantiateLoopable() const {
  engine::Space space = m_SpaceType == SpaceType::Global ? engine::Space::World : engine::Space::Local;
  switch (m_AnimationType) {
    case AnimationType::Translate: return std::make_unique<TweenLoopTranslate>(space, m_Axis, m_Amplitude, m_Duration);
    case AnimationType::Rotate: return std::make_unique<TweenLoopRotate>(space, m_Axis, m_Amplitude, m_Duration);
    case AnimationType::Scale: return std::make_unique<TweenLoopScale>(m_Axis, m_Amplitude, m_Duration);
    case AnimationType::Color: return std::make_unique<TweenLoopColor>(m_TargetColor, m_Duration);
    case AnimationType::Fill: return std::make_unique<TweenLoopFill>(m_Amplitude, m_Duration);
    case AnimationType::Gradient: return std::make_unique<TweenLoopGradient>(m_TargetGradient, m_Duration);
    case AnimationType::Path: {
      // A predefined path without a table entry makes at() throw std::out_of_range.
      const std::vector<engine::Vec3>& points = m_PredefinedPath == TweenLoopPath::Path::Custom
                                                    ? m_Path
                                                    : TweenLoopPath::PREFINED_PATHS.at(m_PredefinedPath);
      return std::make_unique<TweenLoopPath>(space, points, m_PathType, m_ReversePath, m_Amplitude, m_Duration);
    }
  }
  throw std::out_of_range("[TweenLoop] Unknown animation type " + std::to_string(static_cast<int>(m_AnimationType)));
}

}  // namespace nimbrel::tweening
