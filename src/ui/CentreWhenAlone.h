#pragma once
// A way on that stands beside an offer (a rewarded video) moves to the middle of its row while the
// offer is absent, whether its ad never loaded or it has been used, and back beside it when the offer
// shows. Only the anchored x changes.
#include "engine/core/Behaviour.h"
#include "engine/core/fwd.h"

namespace quorvin::mox::ui {

class CentreWhenAlone final : public engine::Behaviour {
 public:
  engine::GameObject* m_Offer = nullptr;  // present while active in the hierarchy
  float m_BesideX = 0;                    // anchored x beside the offer
  float m_AloneX = 0;                     // anchored x without it

 protected:
  // Late: the offer may come or go at any moment of the frame, and the row is drawn as it ends.
  void LateUpdate() override;
};

}  // namespace quorvin::mox::ui
