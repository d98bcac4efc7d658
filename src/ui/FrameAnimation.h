#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Texture.h"
#include "engine/ui/fwd.h"

namespace quorvin::mox::ui {

// Plays a loop of pictures on the raw image of its object (a liquid's moving surface).
class FrameAnimation final : public engine::Behaviour {
 public:
  using Frames = std::vector<std::shared_ptr<engine::Texture>>;

  std::shared_ptr<const Frames> m_Frames;  // shared by every button that shows the same liquid
  float m_FramesPerSecond = 20;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::ui::RawImage* m_Image = nullptr;
  float m_Time = 0;
  std::size_t m_Shown = static_cast<std::size_t>(-1);
};

}  // namespace quorvin::mox::ui
