/*
 * Compares Easing::Evaluate with a table of known results. Each row holds one curve's value at
 * five evenly spaced times, and the loops at the end check every row at each of them.
 */
#include <gtest/gtest.h>

#include "engine/tween/Easing.h"

using namespace engine;

// Reference values worked out from the standard formulas in double precision.
TEST(EasingTest, NamedCurvesMatchTheStandardFormulas) {
  struct Case {
    Ease ease;
    // Printed on a failure, where the enum value alone would be hard to place.
    const char* name;
    float at[5];  // t = 0, 0.25, 0.5, 0.75, 1
  };
  // The rows can be checked against each other. An Out curve is its In curve turned around, 1 -
  // In(1 - t): OutSine at 0.25 is 1 - 0.6173166 = 0.3826834. An InOut curve at 0.25 is half its In
  // curve at 0.5, as 0.25 / 2 = 0.125 for Quad, but Back and Elastic use other constants there and
  // don't follow this. Those two also leave the range from 0 to 1, so results must not be clamped.
  const Case cases[] = {
      {Ease::Linear, "Linear", {0, 0.25f, 0.5f, 0.75f, 1}},
      {Ease::InSine, "InSine", {0, 0.07612047f, 0.2928932f, 0.6173166f, 1}},
      {Ease::OutSine, "OutSine", {0, 0.3826834f, 0.7071068f, 0.9238795f, 1}},
      {Ease::InOutSine, "InOutSine", {0, 0.1464466f, 0.5f, 0.8535534f, 1}},
      {Ease::InQuad, "InQuad", {0, 0.0625f, 0.25f, 0.5625f, 1}},
      {Ease::OutQuad, "OutQuad", {0, 0.4375f, 0.75f, 0.9375f, 1}},
      {Ease::InOutQuad, "InOutQuad", {0, 0.125f, 0.5f, 0.875f, 1}},
      {Ease::InCubic, "InCubic", {0, 0.015625f, 0.125f, 0.421875f, 1}},
      {Ease::OutCubic, "OutCubic", {0, 0.578125f, 0.875f, 0.984375f, 1}},
      {Ease::InOutCubic, "InOutCubic", {0, 0.0625f, 0.5f, 0.9375f, 1}},
      {Ease::InQuart, "InQuart", {0, 0.00390625f, 0.0625f, 0.3164062f, 1}},
      {Ease::OutQuart, "OutQuart", {0, 0.6835938f, 0.9375f, 0.9960938f, 1}},
      {Ease::InOutQuart, "InOutQuart", {0, 0.03125f, 0.5f, 0.96875f, 1}},
      {Ease::InQuint, "InQuint", {0, 0.0009765625f, 0.03125f, 0.2373047f, 1}},
      {Ease::OutQuint, "OutQuint", {0, 0.7626953f, 0.96875f, 0.9990234f, 1}},
      {Ease::InOutQuint, "InOutQuint", {0, 0.015625f, 0.5f, 0.984375f, 1}},
      {Ease::InExpo, "InExpo", {0, 0.005524272f, 0.03125f, 0.1767767f, 1}},
      {Ease::OutExpo, "OutExpo", {0, 0.8232233f, 0.96875f, 0.9944757f, 1}},
      {Ease::InOutExpo, "InOutExpo", {0, 0.015625f, 0.5f, 0.984375f, 1}},
      {Ease::InCirc, "InCirc", {0, 0.03175416f, 0.1339746f, 0.3385622f, 1}},
      {Ease::OutCirc, "OutCirc", {0, 0.6614378f, 0.8660254f, 0.9682458f, 1}},
      {Ease::InOutCirc, "InOutCirc", {0, 0.0669873f, 0.5f, 0.9330127f, 1}},
      {Ease::InBack, "InBack", {0, -0.06413656f, -0.0876975f, 0.1825903f, 1}},
      {Ease::OutBack, "OutBack", {0, 0.8174097f, 1.087697f, 1.064137f, 1}},
      {Ease::InOutBack, "InOutBack", {0, -0.09968184f, 0.5f, 1.099682f, 1}},
      {Ease::InElastic, "InElastic", {0, -0.005524272f, -0.015625f, 0.08838835f, 1}},
      {Ease::OutElastic, "OutElastic", {0, 0.9116117f, 1.015625f, 1.005524f, 1}},
      {Ease::InOutElastic, "InOutElastic", {0, 0.01196944f, 0.5f, 0.9880306f, 1}},
      {Ease::InBounce, "InBounce", {0, 0.02734375f, 0.234375f, 0.5273438f, 1}},
      {Ease::OutBounce, "OutBounce", {0, 0.4726562f, 0.765625f, 0.9726562f, 1}},
      {Ease::InOutBounce, "InOutBounce", {0, 0.1171875f, 0.5f, 0.8828125f, 1}},
  };
  // Must stay in step with the columns of Case::at. The ends are part of the check: the plain
  // formula for InExpo gives 2^-10 at time 0, far outside the tolerance, so 0 needs its own case.
  const float times[5] = {0, 0.25f, 0.5f, 0.75f, 1};
  for (const Case& c : cases)
    for (int i = 0; i < 5; ++i)
      EXPECT_NEAR(Easing::Evaluate(c.ease, times[i]), c.at[i], 2e-6f) << c.name << " at " << times[i];
}
