#pragma once
// The cup's soft shadow on the counter: it stays on the counter and under the cup wherever the
// belt carries it.
#include "engine/core/Behaviour.h"
#include "engine/core/fwd.h"

namespace quorvin::mox {

class CupShadow final : public engine::Behaviour {
 public:
  explicit CupShadow(engine::Transform& cup) : m_Cup(&cup) {}

 protected:
  void LateUpdate() override;

 private:
  engine::Transform* m_Cup;
};

}  // namespace quorvin::mox
