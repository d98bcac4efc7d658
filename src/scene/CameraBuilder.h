#pragma once

#include "engine/core/fwd.h"
#include "engine/render/fwd.h"
#include "gameplay/fwd.h"
// The play scene's cameras and its tilt: the main camera over the counter, the camera that films the
// cup for the screens into a texture their images show, and the gravity manager. Positions in world
// units (SceneLayout).

namespace quorvin::mox::scene {

struct CameraRig {
  MainCamera* mainCamera = nullptr;
  UICupCamera* uiCupCamera = nullptr;
  GravityManager* gravityManager = nullptr;
  CupPictureTarget* cupPicture = nullptr;  // what the UI cup camera draws: show it in the screens' RawImages
};

class CameraBuilder final {
 public:
  // The play scene the main camera keeps in view: 12 world units high and as wide as a 9:16 view of
  // them, the shape of the screens' 1080 x 1920 reference.
  static constexpr float ORTHOGRAPHIC_SIZE = 6;
  static constexpr float SCENE_HALF_WIDTH = ORTHOGRAPHIC_SIZE * 9 / 16;
  // The cup camera frames the glass and its lid, a little above the cup's centre.
  static constexpr float CUP_VIEW_ORTHOGRAPHIC_SIZE = 1.6f;
  static constexpr float CUP_VIEW_RAISE = 0.2f;

  // The cup camera follows `cup`; it stays off until the screen flow sets up a level.
  static CameraRig Build(engine::Scene& scene, engine::Transform& cup);
};

}  // namespace quorvin::mox::scene
