/*
 * Turns the enabled cameras' drawables and the overlays into draw lists, then into SDL draw calls,
 * once per frame. OnDraw builds the passes before submitting them, because a camera with a target
 * texture gets a pass only if a screen pass uses that texture. Submission sorts and clips the
 * commands and hands them to Device, which sends them whole to a GPU or splits them for SDL's
 * software renderer. Passes and sort buffers are kept across frames to reuse their storage, and
 * draw calls are counted even when pixels are left out.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Screen.h"
#include "engine/render/detail/Geometry.h"
#include "engine/render/detail/ShapeCache.h"
#include "engine/render/detail/ScratchCopy.h"
#include "engine/render/detail/ScreenBlit.h"
#include "engine/render/detail/SoftwareBatch.h"
#include "engine/render/detail/TextCache.h"
#include "engine/render/detail/TextureAccess.h"
#include "engine/render/detail/TextureAtlas.h"

namespace engine {

// Holds the SDL objects behind a renderer. It owns the renderer and the offscreen surface but not
// the window, and has no destructor that frees them, so Close must be called.
struct Renderer::Device {
  SDL_Window* window = nullptr;
  SDL_Surface* offscreen = nullptr;  // headless target
  SDL_Renderer* renderer = nullptr;
  bool software = false;  // SDL draws on the CPU: commands go through `batch`
  detail::SoftwareBatch batch;
  detail::ScratchCopy scratch;
  detail::ScreenBlit screenBlit;
  std::vector<Camera*> cameras;
  std::vector<const Drawable*> drawables;
  std::vector<std::uint32_t> order;

  bool Open(int width, int height, bool vsync) {
    // An SDL texture belongs to the renderer that created it, and TextureAccess is bound to one
    // renderer at a time.
    if (detail::TextureAccess::BoundRenderer()) {
      Log::Error("[Renderer] another renderer is alive; only one may draw at a time");
      return false;
    }
    if (window) {
      Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
      renderer = SDL_CreateRenderer(window, -1, flags);
      if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    } else {
      offscreen = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
      if (offscreen) renderer = SDL_CreateSoftwareRenderer(offscreen);
    }
    if (!renderer) {
      Log::Error(std::string("[Renderer] cannot create a renderer: ") + SDL_GetError());
      Close();
      return false;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    // Asked of SDL instead of derived from the window, since a window may have ended up with the
    // software fallback above.
    software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    detail::TextureAccess::BindRenderer(renderer);
    order.reserve(DrawList::CommandsReserved);  // a submission's order is one list's commands
    return true;
  }

  // Also runs when Open fails, so the renderer and surface are checked for null. Textures are
  // unbound while the renderer still exists, and the offscreen surface is freed last because the
  // software renderer draws into it.
  void Close() {
    scratch.Release();
    screenBlit.Release();
    if (renderer) {
      detail::TextureAccess::UnbindRenderer();
      SDL_DestroyRenderer(renderer);
      renderer = nullptr;
    }
    if (offscreen) SDL_FreeSurface(offscreen);
    offscreen = nullptr;
  }

  // One command: as it is on a GPU. On the software renderer regrouped, with solid quads as fills,
  // a page's 1:1 copies blitted without switching a surface (straight onto the screen, into a
  // picture through a scratch) and stretched quads through the scratch,
  // so that SDL allocates as little as its surfaces let it.
  void Draw(const DrawList& list, const DrawCommand& cmd, SDL_Texture* texture, const SDL_Rect& clip) {
    const std::vector<Vertex>& v = list.vertices();
    const std::uint32_t* indices = list.indices().data() + cmd.firstIndex;
    // Reading v[0] below needs at least one vertex; Submit has already skipped commands without
    // indices.
    if (!software || !texture) {
      detail::SubmitGeometry(renderer, texture, v.data(), v.size(), &v[0].color, sizeof(Vertex), indices, cmd.indexCount);
      return;
    }
    const bool page = detail::TextureAtlas::IsPage(*cmd.texture);
    // The white area is passed for atlas pages alone; in another texture the same coordinates hold
    // ordinary picture.
    const Rect white = detail::TextureAtlas::WhiteUv();
    batch.Build(v, {indices, cmd.indexCount},
                {static_cast<float>(cmd.texture->pixelWidth()), static_cast<float>(cmd.texture->pixelHeight())},
                page ? &white : nullptr);
    using Kind = detail::SoftwareBatch::Kind;
    // The batch's indices still refer to the list's full vertex array, so regrouping copies no
    // vertices.
    auto submit = [&](SDL_Texture* with, const std::uint32_t* first, std::uint32_t count) {
      detail::SubmitGeometry(renderer, with, v.data(), v.size(), &v[0].color, sizeof(Vertex), first, count);
    };
    detail::ScreenBlit* screen = screenBlit.Ready() ? &screenBlit : nullptr;
    SDL_Surface* pixels = detail::TextureAccess::Surface(*cmd.texture);
    for (const detail::SoftwareBatch::Run& run : batch.runs()) {
      const std::uint32_t* runIndices = batch.indices().data() + run.first;
      // These runs go to SDL whole: triangles, copies from a texture that is not a page, and fills
      // when there is no screen to write to. Fills pass no texture, as the vertex colour is the
      // whole picture.
      if (run.kind == Kind::Triangles || (run.kind == Kind::Copies && !page) || (run.kind == Kind::Fills && !screen)) {
        submit(run.kind == Kind::Fills ? nullptr : texture, runIndices, run.count);
        continue;
      }
      for (std::uint32_t k = 0; k < run.count; k += 6) {
        const std::uint32_t* q = runIndices + k;
        // Six indices form two triangles. With 0 1 2 0 2 3, entries 3 and 4 repeat corners, so 0,
        // 1, 2 and 5 give the four distinct ones, and quad[0] and quad[2] lie opposite each other.
        const std::array<Vertex, 4> quad{v[q[0]], v[q[1]], v[q[2]], v[q[5]]};
        bool drawn;
        // The screen is not null here, because fills without one were submitted above.
        if (run.kind == Kind::Fills) drawn = screen->Fill(quad[0], quad[2], quad[0].color, clip);
        else if (run.kind == Kind::Stretched) drawn = scratch.Draw(renderer, *cmd.texture, texture, quad, quad[0].color, clip, screen);
        else if (screen) drawn = screen->Copy(pixels, quad[0], quad[2], quad[0].color, clip);
        else drawn = pixels && scratch.Copy(renderer, *pixels, quad, quad[0].color);
        // A quad that could not be blitted is drawn by SDL at its place in the run, which keeps
        // the order of overlapping quads.
        if (!drawn) submit(run.kind == Kind::Fills ? nullptr : texture, q, 6);
      }
    }
  }

  // The surface the software renderer shows the screen on; null for a GPU.
  SDL_Surface* ScreenSurface() const {
    if (!software) return nullptr;
    return offscreen ? offscreen : SDL_GetWindowSurface(window);
  }

  SDL_Point OutputSize() const {
    SDL_Point size{0, 0};
    if (renderer) SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
    return size;
  }
};

namespace {

// The screen is opaque: the alpha left in an offscreen surface's pixels is no part of the picture,
// and a window's surface has none, so the same frame saves the same file from either.
bool SaveOpaquePng(SDL_Renderer* r, SDL_Point size, const std::string& path) {
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888);
  bool saved = false;
  if (shot && SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGB888, shot->pixels, shot->pitch) == 0) {
    saved = IMG_SavePNG(shot, path.c_str()) == 0;
    if (!saved) Log::Error("[Renderer] cannot save frame '" + path + "': " + IMG_GetError());
  } else {
    Log::Error("[Renderer] cannot read the frame back for '" + path + "': " + SDL_GetError());
  }
  if (shot) SDL_FreeSurface(shot);
  return saved;
}

// Rounds the edges, not the size, so rectangles that share an edge stay adjacent: x 0.4 with width
// 10.2 covers 0 to 11, and a neighbour starting at 10.6 also begins at 11.
SDL_Rect ToSdl(const Rect& r) {
  int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  int x1 = static_cast<int>(std::lround(r.x + r.width)), y1 = static_cast<int>(std::lround(r.y + r.height));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Rectangles that do not meet give a zero size, never a negative one, and Submit skips such an
// area.
Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Cameras with a target texture first (the screen may show their pictures), then by depth.
bool DrawsBefore(const Camera* a, const Camera* b) {
  bool at = a->targetTexture() != nullptr, bt = b->targetTexture() != nullptr;
  if (at != bt) return at;
  return a->depth() < b->depth();
}

// The serial settles what layer and order leave equal; std::sort is not stable, so ties could
// otherwise change places between frames.
bool SortsBefore(const Drawable* a, const Drawable* b) {
  if (a->sortingLayer() != b->sortingLayer()) return a->sortingLayer() < b->sortingLayer();
  if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
  return a->creationSerial() < b->creationSerial();
}

}  // namespace

Renderer::Renderer(RendererDef def) : m_Device(std::make_unique<Device>()), m_PixelsEveryFrame(def.window || def.pixelsEveryFrame) {
  m_Device->window = def.window;
  if (!def.window && (def.width <= 0 || def.height <= 0)) {
    Log::Error("[Renderer] headless size must be > 0; using 540x960");
    def.width = 540;
    def.height = 960;
  }
  if (m_Device->Open(def.width, def.height, def.vsync)) {
    // The size is read back from SDL because a window's output does not follow the width and
    // height in def.
    SDL_Point size = m_Device->OutputSize();
    Screen::SetSize(size.x, size.y);
  }
}

Renderer::~Renderer() { m_Device->Close(); }

bool Renderer::IsValid() const { return m_Device->renderer != nullptr; }
bool Renderer::IsHeadless() const { return m_Device->window == nullptr; }
int Renderer::width() const { return m_Device->OutputSize().x; }
int Renderer::height() const { return m_Device->OutputSize().y; }

void Renderer::OnDraw() {
  SDL_Renderer* r = m_Device->renderer;
  if (!r) return;
  SDL_Point size = m_Device->OutputSize();
  // A zero size is ignored, so Screen keeps its last usable one.
  if (size.x > 0 && size.y > 0 && (size.x != Screen::width() || size.y != Screen::height())) {
    Screen::SetSize(size.x, size.y);
    detail::TextureAccess::ResolutionChanged();
  }
  m_DrawCalls = 0;
  m_Triangles = 0;

  // The screen's lists are built first: a camera with a target texture is drawn only when they show
  // its picture. Every list is built before any pixel is drawn.
  auto& cameras = m_Device->cameras;
  // Copied because the sort below must not reorder the camera list itself.
  cameras.assign(Camera::AllCameras().begin(), Camera::AllCameras().end());
  // Insertion sort: stable for cameras enabled in order, and there are only a few.
  for (std::size_t i = 1; i < cameras.size(); ++i)
    for (std::size_t j = i; j > 0 && DrawsBefore(cameras[j], cameras[j - 1]); --j) std::swap(cameras[j], cameras[j - 1]);
  m_PassCount = 0;
  for (Camera* camera : cameras)
    if (!camera->targetTexture()) BuildCameraPass(*camera);
  // This pass is made even without cameras, so m_PassCount is at least 1 for the modulo below. The
  // reference must be finished with before the next NextPass call.
  Pass& screen = NextPass(nullptr, {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)});
  m_OverlayDraw.Raise(nullptr, screen.overlay);
  // Passes below this index draw on the screen, later ones into textures. The search covers the
  // screen passes alone, so a texture used just inside another texture's picture does not count as
  // shown.
  const std::size_t screenPasses = m_PassCount;
  for (Camera* camera : cameras)
    if (camera->targetTexture() && IsShown(*camera->targetTexture(), screenPasses)) BuildCameraPass(*camera);

  m_Rasterized = m_PixelsEveryFrame || !m_PendingSave.empty();
  if (m_Rasterized) {
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
  }
  // Stands for the screen clear, also in a frame where it was left out.
  ++m_DrawCalls;
  // Pictures first, so that the screen shows them as they are in this frame.
  for (std::size_t i = 0; i < m_PassCount; ++i) {
    // Starts at the first texture pass and wraps round: with two screen passes and one texture
    // pass the order is 2, 0, 1.
    const Pass& pass = m_Passes[(i + screenPasses) % m_PassCount];
    if (m_Rasterized && !Rasterize(pass)) continue;
    if (pass.camera && pass.camera->clearFlags() == CameraClear::SolidColor) ++m_DrawCalls;  // its background fill
    Submit(pass.drawables, pass.viewport, m_Rasterized);
    Submit(pass.overlay, pass.viewport, m_Rasterized);
  }
  if (m_Rasterized) {
    SDL_SetRenderTarget(r, nullptr);
    // SDL may hold commands back in a batch; flushing puts them into the target before its pixels
    // are read.
    SDL_RenderFlush(r);
  }

  // Must come before the present, after which SDL leaves the back buffer's content undefined. The
  // path is cleared explicitly because a moved-from string has no specified value, and a leftover
  // would save again next frame.
  if (!m_PendingSave.empty()) {
    std::string path = std::move(m_PendingSave);
    m_PendingSave.clear();
    SaveOpaquePng(r, size, path);
  }
  if (m_Device->window) SDL_RenderPresent(r);
  detail::TextCache::EndFrame();
  detail::ShapeCache::EndFrame();
  detail::TextureAccess::EndFrame();
}

// A window needs its pixels, so there the argument false has no effect.
void Renderer::SetPixelsEveryFrame(bool on) { m_PixelsEveryFrame = on || m_Device->window; }

// Hands out the next pass, emptied but with its old storage. The reference lasts until the next
// call, since growing m_Passes may move the passes.
Renderer::Pass& Renderer::NextPass(Camera* camera, const Rect& viewport) {
  if (m_PassCount == m_Passes.size()) m_Passes.emplace_back();
  Pass& pass = m_Passes[m_PassCount++];
  pass.camera = camera;
  pass.viewport = viewport;
  pass.drawables.Clear();
  pass.overlay.Clear();
  pass.drawables.SetTargetBounds(viewport);
  pass.overlay.SetTargetBounds(viewport);
  return pass;
}

void Renderer::BuildCameraPass(Camera& camera) {
  Rect viewport = camera.PixelRect();
  SDL_Rect clip = ToSdl(viewport);
  // A viewport that rounds to nothing adds no pass, and its overlay handlers are not called
  // either.
  if (clip.w <= 0 || clip.h <= 0) return;
  Pass& pass = NextPass(&camera, viewport);

  auto& drawables = m_Device->drawables;
  drawables.clear();
  // The mask has one bit per layer: a drawable on layer 3 is kept when bit value 8 is set.
  for (const Drawable* d : Drawable::Enabled())
    if (camera.cullingMask() & (1u << d->gameObject().layer())) drawables.push_back(d);
  std::sort(drawables.begin(), drawables.end(), SortsBefore);

  Mat4 worldToPixel = camera.WorldToPixelMatrix();
  for (const Drawable* d : drawables) d->Draw(pass.drawables, worldToPixel);
  // The overlay has a list of its own, so its sort keys are never compared with those of the
  // drawables and it stays on top.
  m_OverlayDraw.Raise(&camera, pass.overlay);
}

// Compares textures by address. A command counts even if its clip would leave nothing to draw.
bool Renderer::IsShown(const Texture& target, std::size_t passes) const {
  for (std::size_t i = 0; i < passes; ++i) {
    const Pass& pass = m_Passes[i];
    for (const DrawList* list : {&pass.drawables, &pass.overlay})
      for (const DrawCommand& cmd : list->commands())
        if (cmd.texture == &target) return true;
  }
  return false;
}

bool Renderer::Rasterize(const Pass& pass) {
  SDL_Renderer* r = m_Device->renderer;
  SDL_Texture* target = nullptr;
  if (pass.camera && pass.camera->targetTexture()) {
    target = detail::TextureAccess::Native(*pass.camera->targetTexture());
    if (!target) return false;
  }
  SDL_SetRenderTarget(r, target);
  // Follows the target change. The blit gets the screen's surface for screen passes alone; for a
  // texture target it gets null, so quads do not land on the screen.
  m_Device->screenBlit.Begin(r, target ? nullptr : m_Device->ScreenSurface());
  // The target is already set, so a pass without a background fill simply draws over what is
  // there.
  if (!pass.camera || pass.camera->clearFlags() != CameraClear::SolidColor) return true;
  // Replace, not blend, so a target texture keeps the background's alpha.
  SDL_Rect clip = ToSdl(pass.viewport);
  Rgba8 bg = Rgba8::From(pass.camera->backgroundColor());
  SDL_RenderSetClipRect(r, &clip);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, bg.a);
  SDL_RenderFillRect(r, &clip);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  return true;
}

// Sorts the commands through an index array, leaving the const list untouched, then counts and
// optionally draws each visible one.
void Renderer::Submit(const DrawList& list, const Rect& viewport, bool draw) {
  if (list.Empty()) return;
  SDL_Renderer* r = m_Device->renderer;
  const auto& commands = list.commands();
  auto& order = m_Device->order;
  order.resize(commands.size());
  std::iota(order.begin(), order.end(), 0u);
  std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    // The index breaks ties, so equal keys keep the order in which they were added: keys 5, 2, 5
    // are drawn as 1, 0, 2.
    return commands[a].sortKey != commands[b].sortKey ? commands[a].sortKey < commands[b].sortKey : a < b;
  });

  for (std::uint32_t index : order) {
    const DrawCommand& cmd = commands[index];
    // A negative clip index means the viewport is the only limit.
    Rect area = cmd.clip >= 0 ? Intersect(list.clipRects()[static_cast<std::size_t>(cmd.clip)], viewport) : viewport;
    SDL_Rect clip = ToSdl(area);
    if (clip.w <= 0 || clip.h <= 0 || cmd.indexCount == 0) continue;
    if (draw) {
      SDL_Texture* texture = cmd.texture ? detail::TextureAccess::Native(*cmd.texture) : nullptr;
      // Skipped, because a null texture would make SDL draw the shape in plain vertex colours.
      if (cmd.texture && !texture) continue;
      SDL_RenderSetClipRect(r, &clip);
      m_Device->Draw(list, cmd, texture, clip);
    }
    // Counts one per command, even where the software path splits it into several submissions.
    ++m_DrawCalls;
    m_Triangles += static_cast<int>(cmd.indexCount / 3);
  }
}

bool Renderer::SaveFrame(const std::string& path) {
  if (!IsValid()) {
    Log::Error("[Renderer] no renderer; cannot save '" + path + "'");
    return false;
  }
  // Saving at once needs pixels that outlast the frame, as the offscreen surface's do. Otherwise
  // true means queued, and a second request before the next frame replaces the first path.
  if (!IsHeadless() || !m_PixelsEveryFrame) {
    m_PendingSave = path;
    return true;
  }
  SDL_RenderFlush(m_Device->renderer);
  return SaveOpaquePng(m_Device->renderer, m_Device->OutputSize(), path);
}

Color Renderer::ReadPixel(int x, int y) const {
  SDL_Surface* s = m_Device->offscreen;
  if (!s || !m_Rasterized || x < 0 || y < 0 || x >= s->w || y >= s->h) return Color::Clear();
  SDL_RenderFlush(m_Device->renderer);
  // The pitch is in bytes and a pixel takes 4: with a pitch of 2160, pixel (3, 2) is at index 2 *
  // 540 + 3 = 1083.
  Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
  Uint8 r, g, b, a;
  SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
  return Color::FromRgba8(r, g, b, a);
}

}  // namespace engine
