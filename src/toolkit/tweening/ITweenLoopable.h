#pragma once
#include "engine/core/fwd.h"
#include "engine/tween/Tween.h"

namespace nimbrel::tweening {

// One kind of looping animation: builds a tween away from the object's current value and can put
// that value back afterwards.
class ITweenLoopable {
 public:
  virtual ~ITweenLoopable() = default;

  // Records the object's current value and returns a tween that moves it away from there.
  virtual engine::Tween Build(engine::Transform& transform) = 0;
  // Writes the value recorded by the last Build back onto the object.
  virtual void Reset(engine::Transform& transform) = 0;
};

}  // namespace nimbrel::tweening
