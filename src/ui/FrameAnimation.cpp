/*
 * Steps a raw image through a shared list of textures at a steady rate, starting over after the
 * last.
 */
#include "ui/FrameAnimation.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/RawImage.h"

namespace quorvin::mox::ui {

void FrameAnimation::Awake() { m_Image = GetComponent<engine::ui::RawImage>(); }

void FrameAnimation::Update() {
  if (!m_Image || !m_Frames || m_Frames->empty()) return;
  // Time wraps at the loop's length: 40 frames at 20 a second wrap at 2 s.
  m_Time = std::fmod(m_Time + engine::Time::DeltaTime(), static_cast<float>(m_Frames->size()) / m_FramesPerSecond);
  auto frame = static_cast<std::size_t>(m_Time * m_FramesPerSecond) % m_Frames->size();
  if (frame == m_Shown) return;
  m_Shown = frame;
  m_Image->SetTexture((*m_Frames)[frame]);
}

}  // namespace quorvin::mox::ui
