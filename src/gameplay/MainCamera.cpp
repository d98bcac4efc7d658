/*
 * Refits the view in Awake and on each frame, and switches the cup's layers in the culling mask.
 * Setup sets those bits and HideCup, also run by the end-sequence event, clears them; other layers
 * stay as they are.
 */
#include "gameplay/MainCamera.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "ui/UIController.h"

namespace quorvin::mox {

void MainCamera::Awake() {
  m_Camera = GetComponent<engine::Camera>();
  m_EndSequenceStarted = ui::UIController::OnEndSequenceStarted.Subscribe([this] { HideCup(); });
  FitScene();
}

void MainCamera::Update() { FitScene(); }

float MainCamera::FitOrthographicSize(engine::Vec2 sceneHalfExtents, float aspect) {
  // The larger need wins: half extents 3 by 5 at aspect 0.5 give max(5, 6) = 6, at aspect 1 max(5,
  // 3) = 5.
  return std::max(sceneHalfExtents.y, sceneHalfExtents.x / aspect);
}

float MainCamera::ViewGrowth() const {
  if (m_Def.sceneHalfExtents.x <= 0 || m_Def.sceneHalfExtents.y <= 0) return 1;
  return FitOrthographicSize(m_Def.sceneHalfExtents, m_Camera->aspect()) / m_Def.sceneHalfExtents.y;
}

void MainCamera::FitScene() {
  if (m_Def.sceneHalfExtents.x <= 0 || m_Def.sceneHalfExtents.y <= 0) return;
  const float size = FitOrthographicSize(m_Def.sceneHalfExtents, m_Camera->aspect());
  if (size != m_Camera->orthographicSize()) m_Camera->SetOrthographicSize(size);
}

void MainCamera::Setup(bool isBossLevel) {
  m_Camera->SetBackgroundColor(isBossLevel ? m_Def.bossBackgroundColor : m_Def.normalBackgroundColor);
  m_Camera->SetCullingMask(m_Camera->cullingMask() | m_Def.cupLayers);
}

void MainCamera::HideCup() { m_Camera->SetCullingMask(m_Camera->cullingMask() & ~m_Def.cupLayers); }

}  // namespace quorvin::mox
