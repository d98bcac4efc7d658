#pragma once
// The texture the UI cup camera draws into, as sharp as the screens show it: a square whose side is
// the picture's largest size on screen in pixels, made again when the screen's size changes.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/fwd.h"
#include "engine/ui/fwd.h"

namespace quorvin::mox {

class CupPictureTarget final : public engine::Behaviour {
 public:
  static constexpr int MIN_SIDE = 64;
  static constexpr int MAX_SIDE = 1024;   // 4 MB: past it a phone's screen gains little
  static constexpr int FIRST_SIDE = 512;  // until a picture's screen gives its scale

  // `shownUnits`: the most UI units of their screens' reference the pictures are shown across.
  explicit CupPictureTarget(float shownUnits);

  // `picture` shows the camera's texture from now on, whenever it is made again. The pictures'
  // screens share one scale: the first picture's canvas gives it.
  void Show(engine::ui::RawImage& picture);
  const std::shared_ptr<engine::Texture>& texture() const { return m_Texture; }

  // The side in pixels for a picture shown `units` UI units across at `pixelsPerUnit`.
  static int SideFor(float units, float pixelsPerUnit);

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void Make(int side);

  float m_ShownUnits;
  engine::Camera* m_Camera = nullptr;
  engine::Ref<engine::ui::Canvas> m_Canvas;  // the pictures' screen: its pixels per UI unit
  std::vector<engine::Ref<engine::ui::RawImage>> m_Pictures;
  std::shared_ptr<engine::Texture> m_Texture;
};

}  // namespace quorvin::mox
