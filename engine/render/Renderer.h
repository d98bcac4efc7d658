#pragma once
// Draws a frame in the engine's drawing phase: every enabled camera in order (those with a target texture
// first, then by depth), each clearing its viewport and drawing the drawables of its culling mask sorted by
// sorting layer, order and creation; after each camera, the overlay handlers (the UI's canvases) draw
// for that camera; last, the overlay handlers once more with no camera, over the whole screen.
// In a window it uses a hardware renderer; headless it draws into an offscreen surface with the
// software renderer, so a frame can always be read back or saved as a PNG.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"
#include "engine/render/DrawList.h"

struct SDL_Window;

namespace engine {

class Camera;

struct RendererDef {
  SDL_Window* window = nullptr;  // draw into this window (not owned); null: headless software rendering
  int width = 540;               // headless output, pixels
  int height = 960;
  bool vsync = true;             // windowed only
};

class Renderer final : public Subsystem {
 public:
  explicit Renderer(RendererDef def = {});
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // False when no renderer could be made (logged): frames are then skipped.
  bool IsValid() const;
  bool IsHeadless() const;
  int width() const;   // output pixels
  int height() const;

  // Raised with the camera just drawn, then once with null for the screen: draw into the list
  // (cleared, identity transform; it is submitted when the handlers return). Subscriptions are
  // move-only handles; keep yours for as long as you draw.
  Event<const Camera*, DrawList&>& OverlayDraw() { return m_OverlayDraw; }

  void OnDraw() override;

  // Writes the last frame as a PNG: at once headless, at the end of the next frame in a window.
  // False (logged) when it cannot be written.
  bool SaveFrame(const std::string& path);
  // A pixel of the last frame (headless; clear in a window or outside the output).
  Color ReadPixel(int x, int y) const;
  // Submitted draw calls and triangles of the last frame.
  int DrawCalls() const { return m_DrawCalls; }
  int Triangles() const { return m_Triangles; }

 private:
  struct Device;
  void DrawCamera(Camera& camera);
  void Submit(const Rect& viewport);

  std::unique_ptr<Device> m_Device;
  DrawList m_List;
  Event<const Camera*, DrawList&> m_OverlayDraw;
  std::string m_PendingSave;
  int m_DrawCalls = 0;
  int m_Triangles = 0;
};

}  // namespace engine
