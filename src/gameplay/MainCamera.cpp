#include "gameplay/MainCamera.h"

#include "engine/render/Camera.h"
#include "ui/UIController.h"

namespace quorvin::mox {

void MainCamera::Awake() {
  m_Camera = GetComponent<engine::Camera>();
  m_EndSequenceStarted = ui::UIController::OnEndSequenceStarted.Subscribe([this] { HideCup(); });
}

void MainCamera::Setup(bool isBossLevel) {
  m_Camera->SetBackgroundColor(isBossLevel ? m_Def.bossBackgroundColor : m_Def.normalBackgroundColor);
  m_Camera->SetCullingMask(m_Camera->cullingMask() | m_Def.cupLayers);
}

void MainCamera::HideCup() { m_Camera->SetCullingMask(m_Camera->cullingMask() & ~m_Def.cupLayers); }

}  // namespace quorvin::mox
