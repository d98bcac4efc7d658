#pragma once
// The camera the player sees the counter through. Its view always holds the whole play scene: the
// scene's height binds on wide screens, its width on tall ones, so the scene keeps its size against
// the screens, whose UI grows the same way. Its background follows the kind of level; when the result
// sequence starts, the cup and its contents leave its picture, since the screens then show the cup
// through their own camera, and they come back with the next level.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/fwd.h"

namespace quorvin::mox {

struct MainCameraDef {
  engine::Color normalBackgroundColor = engine::Color::White();
  engine::Color bossBackgroundColor = engine::Color::White();
  unsigned cupLayers = 0;  // layer bits of the cup and of what it holds
  // Half the width and half the height of the play scene, in world units, around the camera; its
  // height is the view's on a screen of the same shape. Zero keeps the camera's own size.
  engine::Vec2 sceneHalfExtents{};
};

class MainCamera final : public engine::Behaviour {
 public:
  explicit MainCamera(MainCameraDef def = {}) : m_Def(def) {}

  // Background of the level's kind; the cup drawn again.
  void Setup(bool isBossLevel);
  // Stops drawing the cup, until the next Setup.
  void HideCup();

  // The orthographic size (half the view's height) that shows all of `sceneHalfExtents` on a view of
  // `aspect` (width over height), and no more than it needs.
  static float FitOrthographicSize(engine::Vec2 sceneHalfExtents, float aspect);
  // How much taller than the scene the view is on this screen: 1 on a screen of the scene's shape or wider.
  float ViewGrowth() const;

 protected:
  void Awake() override;
  // Every frame: the screen may change its size.
  void Update() override;

 private:
  MainCameraDef m_Def;
  engine::Camera* m_Camera = nullptr;
  engine::Subscription m_EndSequenceStarted;

  void FitScene();
};

}  // namespace quorvin::mox
