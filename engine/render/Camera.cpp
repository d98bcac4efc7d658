/*
 * Maps between world space and target pixels for an orthographic camera and keeps the list of
 * enabled cameras. The target's size and the normalised m_Rect give PixelRect, which with the
 * orthographic size gives WorldToPixelMatrix; the two point conversions use that matrix and its
 * inverse. The list holds raw pointers, entered in OnEnable and removed in OnDisable or the
 * destructor.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
std::vector<Camera*>& Registry() {
  static std::vector<Camera*> registry;
  return registry;
}
}  // namespace

Camera::Camera() = default;

// A camera destroyed while still listed would leave a dangling pointer in the registry.
Camera::~Camera() { Unregister(); }

void Camera::SetOrthographicSize(float halfHeight) {
  if (!(std::isfinite(halfHeight) && halfHeight > 0)) {
    Log::Error("[Camera] orthographic size must be > 0");
    return;
  }
  m_OrthographicSize = halfHeight;
}

float Camera::aspect() const {
  Rect r = PixelRect();
  return r.height > 0 ? r.width / r.height : 1;
}

void Camera::SetRect(Rect r) {
  if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height)) {
    Log::Error("[Camera] viewport must be finite");
    return;
  }
  float x0 = Clamp01(r.x), y0 = Clamp01(r.y);
  // Clamping the corners rather than the width cuts off what lies outside: x = -0.25 with width
  // 0.5 becomes x = 0 with width 0.25.
  float x1 = Clamp01(r.x + std::max(r.width, 0.0f)), y1 = Clamp01(r.y + std::max(r.height, 0.0f));
  m_Rect = {x0, y0, x1 - x0, y1 - y0};
}

void Camera::SetTargetTexture(std::shared_ptr<Texture> target) {
  if (target && !target->IsRenderTarget()) {
    Log::Error("[Camera] target texture '" + target->name() + "' is not a render target; refused");
    return;
  }
  m_Target = std::move(target);
}

Vec2 Camera::TargetSize() const {
  if (m_Target) return {static_cast<float>(m_Target->width()), static_cast<float>(m_Target->height())};
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Rect Camera::PixelRect() const {
  Vec2 size = TargetSize();
  // Edges are rounded, not sizes, so neighbouring viewports meet without a gap: two halves of 101
  // pixels share the edge at 51 and are 51 and 50 wide.
  float x0 = std::round(m_Rect.x * size.x), x1 = std::round((m_Rect.x + m_Rect.width) * size.x);
  // The viewport counts y from the bottom and pixels count from the top, so y is flipped: y = 0
  // with height 0.25 on 800 pixels spans 600 to 800.
  float top = std::round((1 - m_Rect.y - m_Rect.height) * size.y), bottom = std::round((1 - m_Rect.y) * size.y);
  return {x0, top, x1 - x0, bottom - top};
}

Mat4 Camera::WorldToPixelMatrix() const {
  Rect vp = PixelRect();
  // The view ignores the camera object's scale, as a camera's picture does not stretch with it.
  Mat4 view = Mat4::TRS(transform().position(), transform().rotation(), Vec3::One()).AffineInverse();
  Mat4 projection;
  float halfWidth = m_OrthographicSize * aspect();
  projection.m[0] = vp.width / (2 * halfWidth);
  // Negative because world y points up and pixel y down. With size 5 and a viewport 1000 pixels
  // high, one world unit covers 100 pixels.
  projection.m[5] = -vp.height / (2 * m_OrthographicSize);
  // Places the camera's own position at the centre of its viewport.
  projection.m[12] = vp.x + vp.width / 2;
  projection.m[13] = vp.y + vp.height / 2;
  return projection * view;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToPixelMatrix().MultiplyPoint(world); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return WorldToPixelMatrix().AffineInverse().MultiplyPoint(screen); }

Camera* Camera::main() {
  const auto& cameras = Registry();
  // A tagged camera wins even if it draws to a texture; failing that, the earliest enabled one
  // without a target texture is taken.
  for (Camera* c : cameras)
    if (c->gameObject().CompareTag("MainCamera")) return c;
  for (Camera* c : cameras)
    if (!c->m_Target) return c;
  return nullptr;
}

const std::vector<Camera*>& Camera::AllCameras() { return Registry(); }

void Camera::OnEnable() {
  // A second entry would outlive Unregister, which erases one.
  if (m_Registered) return;
  Registry().push_back(this);
  m_Registered = true;
}

void Camera::OnDisable() { Unregister(); }

void Camera::Unregister() {
  if (!m_Registered) return;
  auto& r = Registry();
  // m_Registered is true only while the camera is listed, so the search succeeds. Erasing keeps
  // the others in order, which main() depends on.
  r.erase(std::find(r.begin(), r.end(), this));
  m_Registered = false;
}

}  // namespace engine
