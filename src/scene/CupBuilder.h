#pragma once

#include "engine/core/fwd.h"
#include "gameplay/fwd.h"
#include "scene/fwd.h"
// The cup: one kinematic compound body on the "Cup" layer. Cup-local world units, origin at the
// glass's centre:
//   Glass        the skin picture, 2 x 2.4, and the inner wall as one chain from rim to rim
//   FluidHolder  the trigger filling the inside, rim (y 0.93) to bottom (y -1.09)
//   Lid          its bottom ring meets the rim; hidden until validation
//   ScanFX       the scanner beam, below the glass (y -1.6) until it sweeps up
//   zhangai1-7   the obstacles: pegs and shelves clear of the mouth, so the stream is split and the
//                room shrinks, but every piece still lands in the cup
// and, beside it, its shadow on the counter.

namespace quorvin::mox::scene {

class CupBuilder final {
 public:
  static Cup& Build(engine::Scene& scene, const ScenePictures& pictures);
};

}  // namespace quorvin::mox::scene
