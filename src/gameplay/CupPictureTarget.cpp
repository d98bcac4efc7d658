/*
 * Keeps one square render texture at the pixel size its pictures cover and hands it to both the
 * camera that fills it and the images that show it. Show registers an image and measures at once;
 * after that LateUpdate compares the wanted side with the current width and lets Make swap the
 * texture when they differ.
 */
#include "gameplay/CupPictureTarget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"

namespace quorvin::mox {

int CupPictureTarget::SideFor(float units, float pixelsPerUnit) {
  const float side = std::ceil(units * pixelsPerUnit);
  // NaN or infinity has no sensible size and must not reach the cast to int, so the starting side
  // stands in.
  if (!std::isfinite(side)) return FIRST_SIDE;
  // 300 units at 1.5 pixels each give 450; 20 units at the same scale give 30, raised to 64.
  return static_cast<int>(std::clamp(side, static_cast<float>(MIN_SIDE), static_cast<float>(MAX_SIDE)));
}

CupPictureTarget::CupPictureTarget(float shownUnits)
    : m_ShownUnits(shownUnits), m_Texture(engine::Texture::CreateRenderTarget(FIRST_SIDE, FIRST_SIDE, "UICupCamera")) {}

void CupPictureTarget::Awake() {
  m_Camera = GetComponent<engine::Camera>();
  if (m_Camera) m_Camera->SetTargetTexture(m_Texture);
}

void CupPictureTarget::Show(engine::ui::RawImage& picture) {
  m_Pictures.emplace_back(&picture);
  picture.SetTexture(m_Texture);
  if (!m_Canvas) m_Canvas = picture.gameObject().GetComponentInParent<engine::ui::Canvas>();
  LateUpdate();
}

void CupPictureTarget::LateUpdate() {
  if (!m_Canvas) return;
  if (const int side = SideFor(m_ShownUnits, m_Canvas->scaleFactor()); side != m_Texture->width()) Make(side);
}

void CupPictureTarget::Make(int side) {
  m_Texture = engine::Texture::CreateRenderTarget(side, side, "UICupCamera");
  // Show can lead here before Awake has found the camera; Awake then passes on whichever texture
  // is current.
  if (m_Camera) m_Camera->SetTargetTexture(m_Texture);
  for (const engine::Ref<engine::ui::RawImage>& picture : m_Pictures)
    if (picture) picture->SetTexture(m_Texture);
}

}  // namespace quorvin::mox
