/*
 * Creates the main camera, the cup camera and the gravity manager as separate scene objects and
 * returns pointers to their components in one CameraRig. The two cameras share a depth and a set
 * of cup layers, but only the main one is left enabled. The cup must already stand in its place,
 * since the cup camera's first position is read from it.
 */
#include "scene/CameraBuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "gameplay/CupPictureTarget.h"
#include "gameplay/GravityManager.h"
#include "gameplay/MainCamera.h"
#include "gameplay/UICupCamera.h"
#include "scene/GameLayers.h"
#include "scene/LoseLayout.h"
#include "scene/ResultScreenParts.h"
#include "scene/WinLayout.h"

namespace quorvin::mox::scene {

namespace {

constexpr engine::Color CREAM = engine::Color::FromHex(0xFFF3E0);
constexpr engine::Color NIGHT_BLUE = engine::Color::FromHex(0x2B2D5C);
constexpr float CAMERA_Z = -10;
// One bit per layer. The cup camera draws these layers alone, so anything that should appear in
// the cup's picture has to be on one of them.
constexpr unsigned CUP_LAYERS =
    1u << GameLayers::CUP | 1u << GameLayers::INGREDIENTS | 1u << GameLayers::TOPPINGS_NO_COLLISION;

}  // namespace

CameraRig CameraBuilder::Build(engine::Scene& scene, engine::Transform& cup) {
  CameraRig rig;

  engine::GameObject* main = scene.CreateGameObject("Main Camera");
  main->SetTag("MainCamera");
  main->transform().SetPosition({0, 0, CAMERA_Z});
  auto& mainCamera = main->AddComponent<engine::Camera>();
  mainCamera.SetOrthographicSize(ORTHOGRAPHIC_SIZE);
  mainCamera.SetBackgroundColor(CREAM);
  // The half extents come to 3.375 by 6, since 6 * 9 / 16 = 3.375: a view 6.75 units wide and 12
  // high.
  rig.mainCamera = &main->AddComponent<MainCamera>(
      MainCameraDef{.normalBackgroundColor = CREAM,
                    .bossBackgroundColor = NIGHT_BLUE,
                    // The shadow leaves with the cup when the result screen takes the cup's picture.
                    .cupLayers = CUP_LAYERS | 1u << GameLayers::CUP_SHADOW,
                    .sceneHalfExtents = {SCENE_HALF_WIDTH, ORTHOGRAPHIC_SIZE}});

  engine::GameObject* follow = scene.CreateGameObject("UI Cup Camera");
  engine::Vec3 c = cup.position();
  // With a half height of 1.6 and a raise of 0.2, the view runs from 1.4 below the cup's centre to
  // 1.8 above it.
  follow->transform().SetPosition({c.x, c.y + CUP_VIEW_RAISE, CAMERA_Z});
  auto& cupCamera = follow->AddComponent<engine::Camera>();
  cupCamera.SetOrthographicSize(CUP_VIEW_ORTHOGRAPHIC_SIZE);
  cupCamera.SetCullingMask(CUP_LAYERS);
  cupCamera.SetBackgroundColor(engine::Color::Clear());  // the screen's own background shows around the cup
  // As many pixels across as a result screen shows the picture at most.
  rig.cupPicture = &follow->AddComponent<CupPictureTarget>(
      ResultScreenParts::CUP_PICTURE_SIZE * std::max(WinLayout::CUP_TARGET_SCALE, LoseLayout::CUP_TARGET_SCALE));
  cupCamera.SetEnabled(false);
  rig.uiCupCamera = &follow->AddComponent<UICupCamera>(&cup);

  rig.gravityManager = &scene.CreateGameObject("Gravity Manager")->AddComponent<GravityManager>();
  return rig;
}

}  // namespace quorvin::mox::scene
