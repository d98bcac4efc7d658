#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "toolkit/tweening/Gradient.h"
#include "toolkit/tweening/ITweenLoopable.h"
#include "toolkit/tweening/TweenLoopPath.h"

namespace nimbrel::tweening {

// A repeating idle animation of its object (bobbing, rocking, pulsing, a colour cycle, a fill
// sweep, a figure eight), built as one looping sequence from the settings below. Game code only
// starts, stops, pauses and resumes it.
class TweenLoop final : public engine::Behaviour {
 public:
  enum class AnimationType { Translate = 0, Rotate = 1, Scale = 2, Color = 3, Fill = 4, Gradient = 5, Path = 6 };
  enum class SpaceType { Local = 0, Global = 1 };

  // Settings, set before the object is created (or followed by OnValidate); each build reads them.
  bool m_AutoStart = true;           // build and start when the object is created
  float m_DelayOnStart = 0;          // game seconds each build waits before it starts
  bool m_ResetValueOnStart = false;  // a rebuild first puts back what the previous build captured
  bool m_ResetValueOnKill = true;    // the values come back whenever the sequence is killed
  AnimationType m_AnimationType = AnimationType::Translate;
  engine::AnimationCurve m_Curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  int m_LoopCount = -1;  // -1: endless
  engine::LoopType m_LoopType = engine::LoopType::Restart;
  float m_Duration = 0.5f;           // seconds of one pass
  float m_DelayBetweenLoops = 0;     // seconds of stillness after each pass
  float m_Amplitude = 1;             // size of the movement; the target fill amount for Fill
  bool m_IndependantTimeScale = false;  // runs on unscaled time
  SpaceType m_SpaceType = SpaceType::Local;  // for translate, rotate and path
  engine::Vec3 m_Axis{1, 1, 1};      // direction of translate, rotate (Euler degrees) and scale
  TweenLoopPath::Path m_PredefinedPath = TweenLoopPath::Path::Custom;
  std::vector<engine::Vec3> m_Path;  // custom path points, as offsets
  bool m_ReversePath = false;
  engine::PathType m_PathType = engine::PathType::Linear;
  engine::Color m_TargetColor = engine::Color::White();
  Gradient m_TargetGradient{{{engine::Color::White(), 0}, {engine::Color::Black(), 1}}, {{1, 0}, {1, 1}}};

  // (Re)builds and starts the loop; the previous sequence is killed and a pending delayed build dropped.
  void StartLoop();
  // Kills the loop (its values come back with m_ResetValueOnKill) and drops a pending delayed build.
  void StopLoop();
  void PauseLoop();
  void ResumeLoop();
  bool Paused() const { return m_Paused; }

  // Call after changing the settings while the game runs: a created loop rebuilds if it starts
  // by itself or is playing.
  void OnValidate();

 protected:
  void Awake() override;
  void OnDestroy() override { StopLoop(); }
  void OnApplicationQuit() override { m_IsQuitting = true; }

 private:
  void BuildSequence();
  engine::Routine _BuildSequence();
  void ResetValues();
  // Throws std::out_of_range for an animation type it does not know.
  std::unique_ptr<ITweenLoopable> InstantiateLoopable() const;

  bool m_Ready = false;
  bool m_Paused = false;
  bool m_PlayedAtLeastOnce = false;
  std::unique_ptr<ITweenLoopable> m_Loopable;
  engine::Sequence m_Sequence;
  bool m_IsQuitting = false;  // the object's values are no longer put back
};

}  // namespace nimbrel::tweening
