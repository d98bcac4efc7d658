#pragma once
// An orthographic camera: it looks along its object's +z, shows orthographicSize world units above and
// below its centre, clears its viewport with its background colour and draws the drawables of its
// culling mask. With a target texture it draws into that texture (a UI image can show it) instead of
// the screen. Enabled cameras are registered with the renderer's frame.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

enum class CameraClear {
  SolidColor,  // fill the viewport with the background colour (alpha included) first
  Nothing,     // draw over what is there
};

class Camera final : public Component {
 public:
  Camera();
  ~Camera() override;

  float orthographicSize() const { return m_OrthographicSize; }
  void SetOrthographicSize(float halfHeight);  // world units; must be > 0
  // Width over height of the view, from the viewport's pixels.
  float aspect() const;
  Color backgroundColor() const { return m_Background; }
  void SetBackgroundColor(Color color) { m_Background = color; }
  CameraClear clearFlags() const { return m_Clear; }
  // Bit n set: objects of layer n are drawn.
  unsigned cullingMask() const { return m_CullingMask; }
  void SetCullingMask(unsigned mask) { m_CullingMask = mask; }
  // Viewport, normalized to the target, origin bottom-left: (0, 0, 1, 1) is all of it. Clamped to the target.
  Rect rect() const { return m_Rect; }
  void SetRect(Rect normalized);
  // Cameras draw from lower to higher depth; cameras with a target texture draw before the screen's.
  float depth() const { return m_Depth; }
  void SetDepth(float depth) { m_Depth = depth; }
  const std::shared_ptr<Texture>& targetTexture() const { return m_Target; }
  // Must be a render target (Texture::CreateRenderTarget); anything else is refused. Null draws to the screen.
  void SetTargetTexture(std::shared_ptr<Texture> target);

  // Pixels of what the camera draws into: the screen or its target texture.
  Vec2 TargetSize() const;
  // The viewport in target pixels, origin top-left.
  Rect PixelRect() const;
  // World to the target's pixels (origin top-left, y down); z passes through as the view depth.
  Mat4 WorldToPixelMatrix() const;
  // Target pixels (top-left origin) and view depth, from a world point.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // The world point under a target pixel, `screen.z` world units in front of the camera.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;

  // The enabled camera tagged "MainCamera", else the first enabled camera that draws to the screen; may be null.
  static Camera* main();
  // Enabled cameras, in the order they were enabled.
  static const std::vector<Camera*>& AllCameras();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Unregister();

  float m_OrthographicSize = 5;
  Color m_Background = Color::FromHex(0x314D79);
  CameraClear m_Clear = CameraClear::SolidColor;
  unsigned m_CullingMask = LayerMask::Everything;
  Rect m_Rect{0, 0, 1, 1};
  float m_Depth = 0;
  std::shared_ptr<Texture> m_Target;
  bool m_Registered = false;
};

}  // namespace engine
