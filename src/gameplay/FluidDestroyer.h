#pragma once
// A trigger zone around the play area: whatever falls into it is out of play and destroyed.
#include "engine/core/Behaviour.h"

namespace quorvin::mox {

class FluidDestroyer final : public engine::Behaviour {
 protected:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace quorvin::mox
