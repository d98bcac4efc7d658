#pragma once
// A second camera that keeps the cup in the middle of its picture, so the screens can show the cup
// (through an image of the camera's target texture) while a level is played.
#include "engine/core/Behaviour.h"
#include "engine/core/fwd.h"
#include "engine/render/fwd.h"

namespace quorvin::mox {

class UICupCamera final : public engine::Behaviour {
 public:
  explicit UICupCamera(engine::Transform* cupToFollow) : m_CupToFollow(cupToFollow) {}

  void Setup();  // the camera draws
  void Stop();   // the camera stops drawing

 protected:
  void Awake() override;
  // Late, so the cup has moved (the conveyor, the boss change-over) before the camera follows it.
  void LateUpdate() override;

 private:
  engine::Transform* m_CupToFollow;
  engine::Camera* m_Camera = nullptr;
};

}  // namespace quorvin::mox
