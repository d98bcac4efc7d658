#pragma once
// An engine service that takes part in the frame (physics, tweens, drawing, input).
// Each hook runs at its place in the frame order; the defaults do nothing.

namespace engine {

class Subsystem {
 public:
  virtual ~Subsystem() = default;
  virtual void OnInput() {}
  virtual void OnPhysics(float /*frameDeltaTime*/) {}
  virtual void OnTweens() {}
  virtual void OnDraw() {}
};

}  // namespace engine
