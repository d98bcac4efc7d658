#pragma once
// Draws a frame in the engine's drawing phase: every enabled camera in order (those with a target texture
// first, then by depth), each clearing its viewport and drawing the drawables of its culling mask sorted by
// sorting layer, order and creation; after each camera, the overlay handlers (the UI's canvases) draw
// for that camera; last, the overlay handlers once more with no camera, over the whole screen.
// A camera with a target texture is drawn only in a frame whose screen passes show that texture.
// In a window it uses a hardware renderer; headless it draws into an offscreen surface with the
// software renderer, so a frame can always be read back or saved as a PNG. Headless, the pixels can
// be left out of every frame but those to be saved: the draw lists are built and checked as always.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/fwd.h"

struct SDL_Window;

namespace engine {

struct RendererDef {
  SDL_Window* window = nullptr;  // draw into this window (not owned); null: headless software rendering
  int width = 540;               // headless output, pixels
  int height = 960;
  bool vsync = true;             // windowed only
  // Headless only: false rasterizes just the frames that are saved (SaveFrame writes the next frame).
  bool pixelsEveryFrame = true;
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

  // Writes the last frame as a PNG at once when headless with pixels every frame; else the next
  // frame is drawn and written at its end. False (logged) when it cannot be written at once.
  bool SaveFrame(const std::string& path);
  bool SavePending() const { return !m_PendingSave.empty(); }
  // Headless: draws the pixels of every frame from the next on, or (false) of saved frames only.
  // A picture filmed in a frame left undrawn stays empty, so turn it on while one is filmed.
  void SetPixelsEveryFrame(bool on);
  // A pixel of the last frame (headless; clear in a window or outside the output, or when the
  // frame was not rasterized).
  Color ReadPixel(int x, int y) const;
  // SDL submissions (clears, fills, geometry) and triangles of the last frame, counted whether or not its pixels were drawn.
  int DrawCalls() const { return m_DrawCalls; }
  int Triangles() const { return m_Triangles; }

 private:
  struct Device;
  // One camera's drawables and overlay, or (no camera) the screen's overlay.
  struct Pass {
    Camera* camera = nullptr;
    Rect viewport;
    DrawList drawables;
    DrawList overlay;
  };
  Pass& NextPass(Camera* camera, const Rect& viewport);
  void BuildCameraPass(Camera& camera);
  // Whether the first `passes` passes draw the texture.
  bool IsShown(const Texture& target, std::size_t passes) const;
  // Sets the pass's target and clears it; false when its target cannot be drawn into.
  bool Rasterize(const Pass& pass);
  // Counts the list's draw calls; rasterizes them when `draw`.
  void Submit(const DrawList& list, const Rect& viewport, bool draw);

  std::unique_ptr<Device> m_Device;
  bool m_PixelsEveryFrame = true;
  bool m_Rasterized = false;  // the last frame's pixels were drawn
  std::vector<Pass> m_Passes;  // storage kept across frames
  std::size_t m_PassCount = 0;
  Event<const Camera*, DrawList&> m_OverlayDraw;
  std::string m_PendingSave;
  int m_DrawCalls = 0;
  int m_Triangles = 0;
};

}  // namespace engine
