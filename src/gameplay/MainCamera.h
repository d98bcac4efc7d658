#pragma once
// The camera the player sees the counter through. Its background follows the kind of level; when the
// result sequence starts, the cup and its contents leave its picture, since the screens then show the
// cup through their own camera, and they come back with the next level.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/fwd.h"

namespace quorvin::mox {

struct MainCameraDef {
  engine::Color normalBackgroundColor = engine::Color::White();
  engine::Color bossBackgroundColor = engine::Color::White();
  unsigned cupLayers = 0;  // layer bits of the cup and of what it holds
};

class MainCamera final : public engine::Behaviour {
 public:
  explicit MainCamera(MainCameraDef def = {}) : m_Def(def) {}

  // Background of the level's kind; the cup drawn again.
  void Setup(bool isBossLevel);
  // Stops drawing the cup, until the next Setup.
  void HideCup();

 protected:
  void Awake() override;

 private:
  MainCameraDef m_Def;
  engine::Camera* m_Camera = nullptr;
  engine::Subscription m_EndSequenceStarted;
};

}  // namespace quorvin::mox
