#pragma once
// Steps an engine at a fixed frame time, without a window. Tests and autoplay drive the game with it.
#include <functional>

#include "engine/core/Engine.h"

namespace engine {

class HeadlessDriver {
 public:
  explicit HeadlessDriver(Engine& engine, float frameTime = 1.0f / 60.0f) : m_Engine(engine), m_FrameTime(frameTime) {}
  virtual ~HeadlessDriver() = default;

  Engine& engine() { return m_Engine; }
  float FrameTime() const { return m_FrameTime; }
  void SetFrameTime(float seconds) { m_FrameTime = seconds; }

  void Step() { m_Engine.Step(m_FrameTime); }
  void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
  }
  // Steps until at least `seconds` of unscaled time have passed; returns the frames stepped.
  int StepSeconds(float seconds);
  // Steps until the predicate holds or maxFrames have run; true when it held.
  bool StepUntil(const std::function<bool()>& predicate, int maxFrames);

 private:
  Engine& m_Engine;
  float m_FrameTime;
};

}  // namespace engine
