#pragma once
// The standard named easing curves. Each maps normalized time in [0, 1] to progress; back and
// elastic curves overshoot outside [0, 1] between the ends.
namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

class Easing final {
 public:
  // The easing of every tween that is not given one.
  static constexpr Ease Default = Ease::OutQuad;

  // Progress of `ease` at normalized time t; exactly 0 at t <= 0 and exactly 1 at t >= 1.
  static float Evaluate(Ease ease, float t);
};

}  // namespace engine
