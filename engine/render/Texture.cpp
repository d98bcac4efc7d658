/*
 * Makes textures from pixels, SVG text or as render targets, and moves their pixels from a CPU
 * surface to an atlas page or an SDL texture of their own. An SVG keeps its text and is rasterized
 * only when pixels are needed, so its raster can be dropped and made again at another size.
 * NoteDrawn gathers the scales used in a frame and EndFrame picks raster sizes from them; Drawn
 * chooses between page and own texture, and Native uploads. The bound renderer, its epoch and the
 * resolution count are shared by all textures.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/detail/Report.h"
#include "engine/render/detail/SvgSize.h"
#include "engine/render/detail/TextureAtlas.h"
#include "engine/render/detail/TextureAccess.h"

namespace engine {

namespace {

SDL_Renderer* g_Renderer = nullptr;
// Stamped on each upload and raised when a renderer is bound or unbound, so a handle with an older
// stamp counts as gone and is neither used nor destroyed.
unsigned g_Epoch = 1;
// Raised when the resolution changes; a texture with another stamp forgets its measured sizes the
// next time it is noted as drawn.
unsigned g_Resolution = 1;
// A size held this many frames is one the picture rests at (a tween has ended or turned).
constexpr int SETTLE_FRAMES = 4;
// Rasters of a picture that grows frame after frame are made this much larger than drawn.
constexpr float GROWTH_HEADROOM = 2;

// SVG textures drawn in the frame under way, whose sizes the frame's end weighs.
std::vector<const Texture*>& DrawnThisFrame() {
  static auto* drawn = new std::vector<const Texture*>;  // never destroyed: textures may outlive static destructors
  return *drawn;
}

SDL_Surface* MakeChecker() {
  constexpr int Size = 16, Cell = 4;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, Size, Size, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  for (int y = 0; y < Size; ++y)
    for (int x = 0; x < Size; ++x) {
      bool magenta = ((x / Cell) + (y / Cell)) % 2 == 0;
      // The pitch counts bytes and may exceed the row's own pixels, so rows are stepped by pitch /
      // 4 pixels of 32 bits.
      auto* row = static_cast<Uint32*>(s->pixels) + y * (s->pitch / 4);
      row[x] = magenta ? 0xFFFF00FFu : 0xFFFFFFFFu;
    }
  return s;
}

// The report's key is the name without the size, so one picture failing at several sizes shares a
// single report.
std::shared_ptr<Texture> Failed(const std::string& name, int width, int height, const std::string& why) {
  detail::ReportOnce("svg:" + name, "[Render] Cannot rasterize SVG '" + name + "' at " + std::to_string(width) + "x" +
                                        std::to_string(height) + ": " + why);
  return Texture::Placeholder();
}

}  // namespace

// Takes ownership of the surface, which must not be null: the destructor frees it, or Drawn does
// once the atlas holds the pixels.
Texture::Texture(SDL_Surface* surface, std::string name, float rasterScale, bool smooth, bool placeholder)
    : m_Surface(surface), m_Width(surface->w), m_Height(surface->h), m_PixelWidth(surface->w), m_PixelHeight(surface->h),
      m_RasterScale(rasterScale), m_Smooth(smooth), m_Placeholder(placeholder), m_Name(std::move(name)) {}

// A render target has no surface. Its pixels exist only in the SDL texture that Native creates, so
// GetPixel gives Clear for it.
Texture::Texture(int width, int height, std::string name)
    : m_Width(width), m_Height(height), m_PixelWidth(width), m_PixelHeight(height), m_RenderTarget(true), m_Name(std::move(name)) {}

// Stores the text and the planned size without rasterizing. m_Width and m_Height stay the logical
// size, while the pixel size follows later plans.
Texture::Texture(std::string svg, int width, int height, float rasterScale, std::string name)
    : m_Width(width), m_Height(height), m_PixelWidth(width), m_PixelHeight(height), m_RasterScale(rasterScale),
      m_Svg(std::move(svg)), m_Name(std::move(name)) {}

Texture::~Texture() {
  // A frame scale above zero means the frame's list still points here; leaving the entry would
  // give EndFrame a dangling pointer.
  if (m_FrameScale > 0) std::erase(DrawnThisFrame(), this);
  if (m_Native && m_NativeEpoch == g_Epoch) SDL_DestroyTexture(m_Native);
  if (m_Surface) SDL_FreeSurface(m_Surface);
  if (m_Page) detail::TextureAtlas::Release({m_Page, {m_PageX, m_PageY, m_PixelWidth, m_PixelHeight}});
}

// Asking can rasterize an SVG, since only that shows whether its text yields a picture.
bool Texture::IsPlaceholder() const { return m_Placeholder || (!m_Svg.empty() && !EnsureRaster()); }

bool Texture::RasterizeSurface() const {
  // A failure is remembered, so bad text is tried once and later calls return false straight away.
  if (m_Surface || m_Failed) return !m_Failed;
  SDL_RWops* rw = SDL_RWFromConstMem(m_Svg.data(), static_cast<int>(m_Svg.size()));
  SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, m_PixelWidth, m_PixelHeight) : nullptr;
  if (rw) SDL_RWclose(rw);
  // GetPixel and the partial upload in Native step through pixels as 32-bit ARGB values, so other
  // layouts are converted first.
  if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    surface = converted;
  }
  if (!surface) {
    m_Failed = true;
    Failed(m_Name, m_PixelWidth, m_PixelHeight, "malformed or empty picture");
    return false;
  }
  m_Surface = surface;
  // The rasterizer keeps the aspect ratio and may return a smaller surface than asked for. The
  // true size is stored because GetPixel, UvInPage and the atlas release rely on it.
  m_PixelWidth = surface->w;
  m_PixelHeight = surface->h;
  return true;
}

bool Texture::EnsureRaster() const {
  // An uploaded SVG has given up its surface, so a page or a live SDL texture also counts as
  // having a raster; rasterizing again would be wasted work.
  if (m_Svg.empty() || m_Page || (m_Native && m_NativeEpoch == g_Epoch)) return true;
  return RasterizeSurface();
}

// Drops every copy of the old raster and records the new size; the next use rasterizes. A 100x50
// picture at 1.5 is planned as 150x75, with each side held to 1..MAX_SVG_SIDE.
void Texture::PlanRaster(float pixelsPerLogical) const {
  auto side = [&](int logical) {
    return std::clamp(static_cast<int>(std::lround(static_cast<float>(logical) * pixelsPerLogical)), 1, MAX_SVG_SIDE);
  };
  const int width = side(m_Width), height = side(m_Height);
  if (width == m_PixelWidth && height == m_PixelHeight) return;
  // The slot is described by the old pixel size, so it must be released before the new size is
  // stored.
  if (m_Page) detail::TextureAtlas::Release({m_Page, {m_PageX, m_PageY, m_PixelWidth, m_PixelHeight}});
  m_Page.reset();
  // Drawn numbers its attempts from 1, so 0 lets the new raster try the atlas at once.
  m_AtlasTried = 0;
  if (m_Native && m_NativeEpoch == g_Epoch) SDL_DestroyTexture(m_Native);
  m_Native = nullptr;
  if (m_Surface) SDL_FreeSurface(m_Surface);
  m_Surface = nullptr;
  m_PixelWidth = width;
  m_PixelHeight = height;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::span<const std::uint8_t> rgba, std::string name) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    Log::Error("[Render] Texture '" + name + "': " + std::to_string(rgba.size()) + " bytes do not make " +
               std::to_string(width) + "x" + std::to_string(height) + " RGBA pixels");
    return Placeholder();
  }
  // RGBA32 means the byte order r, g, b, a on any machine, as in the input; Adopt converts it
  // afterwards.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return Placeholder();
  // Copied row by row because the surface may pad its rows, while the input is tightly packed.
  for (int y = 0; y < height; ++y)
    SDL_memcpy(static_cast<Uint8*>(s->pixels) + y * s->pitch, rgba.data() + static_cast<std::size_t>(y * width * 4),
               static_cast<std::size_t>(width) * 4);
  return detail::TextureAccess::Adopt(s, std::move(name), 1, false);
}

std::shared_ptr<Texture> Texture::FromSvgFile(const std::string& path, int width, int height) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Failed(path, width, height, "cannot open the file");
  std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return FromSvgText(svg, width, height, path);
}

// Gives the first reason to refuse the text, or an empty string when it may be used, without
// rasterizing anything.
std::string Texture::SvgProblem(std::string_view svg) {
  // The rasterizer reads the text as a C string: past a NUL it would see another picture than ours.
  if (svg.find('\0') != std::string_view::npos) return "contains a NUL byte";
  // The rasterizer takes a truncated file for an empty picture; an unclosed root is how truncation shows.
  if (svg.find("</svg>") == std::string_view::npos) return "malformed (no complete <svg> element)";
  detail::SvgSize natural = detail::SvgSize::Read(svg);
  if (!natural.problem.empty()) return natural.problem;
  if (natural.width > MAX_SVG_SIDE || natural.height > MAX_SVG_SIDE)
    return "declares " + std::to_string(std::lround(natural.width)) + "x" + std::to_string(std::lround(natural.height)) +
           ": each side must be at most " + std::to_string(MAX_SVG_SIDE);
  return {};
}

std::shared_ptr<Texture> Texture::FromSvgText(std::string_view svg, int width, int height, const std::string& name) {
  if (width < 0 || height < 0 || width > MAX_SVG_SIDE || height > MAX_SVG_SIDE)
    return Failed(name, width, height, "each side must be 0 to " + std::to_string(MAX_SVG_SIDE));
  if (std::string problem = SvgProblem(svg); !problem.empty()) return Failed(name, width, height, problem);
  const detail::SvgSize natural = detail::SvgSize::Read(svg);
  float scale = 1;
  if (width == 0 && height == 0) {
    // Rounded up so that a fractional natural size does not lose its last partial pixel.
    width = std::max(1, static_cast<int>(std::ceil(natural.width)));
    height = std::max(1, static_cast<int>(std::ceil(natural.height)));
  } else {
    // A side of 0 gives a ratio of 0, which the larger of the two ignores: 200x100 asked at 400x0
    // has ratios 2 and 0, so the scale is 2 and the height 200. Asked at 400x100 the ratios are 2
    // and 1, and the smaller, 1, fits.
    float sx = static_cast<float>(width) / natural.width, sy = static_cast<float>(height) / natural.height;
    // Asked for both sides, the picture fits inside them without stretching.
    scale = width > 0 && height > 0 ? std::min(sx, sy) : std::max(sx, sy);
    if (width == 0) width = std::max(1, static_cast<int>(std::lround(natural.width * scale)));
    if (height == 0) height = std::max(1, static_cast<int>(std::lround(natural.height * scale)));
    // Checked again because a derived side can pass the limit when the given one does not, as with
    // a tall picture asked for by width.
    if (width > MAX_SVG_SIDE || height > MAX_SVG_SIDE)
      return Failed(name, width, height, "each side must be at most " + std::to_string(MAX_SVG_SIDE));
  }
  return std::shared_ptr<Texture>(new Texture(std::string(svg), width, height, scale, name));
}

std::shared_ptr<Texture> Texture::CreateRenderTarget(int width, int height, std::string name) {
  constexpr int MaxSide = 8192;
  if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide) {
    Log::Error("[Render] Render target '" + name + "' of " + std::to_string(width) + "x" + std::to_string(height) +
               " refused: each side must be in 1.." + std::to_string(MaxSide));
    // Null rather than the placeholder, unlike the other factories here, so callers must test for
    // it.
    return nullptr;
  }
  return std::shared_ptr<Texture>(new Texture(width, height, std::move(name)));
}

// One checker shared by every failure. Its placeholder flag keeps it out of the atlas.
std::shared_ptr<Texture> Texture::Placeholder() {
  static std::shared_ptr<Texture> checker(new Texture(MakeChecker(), "placeholder", 1, false, true));
  return checker;
}

Color Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return Color::Clear();
  // An SVG's surface is gone after its upload, so reading a pixel may rasterize it again; one
  // placed in the atlas is read from the page's surface instead.
  if (!m_Svg.empty() && !m_Page && !RasterizeSurface()) return Color::Clear();
  const SDL_Surface* s = m_Page ? m_Page->m_Surface : m_Surface;
  if (!s) return Color::Clear();
  // From logical to raster pixels: x = 50 in a picture 100 wide and rasterized at 150 reads column
  // 75. As x is below m_Width, the result stays below m_PixelWidth.
  x = x * m_PixelWidth / m_Width;
  y = y * m_PixelHeight / m_Height;
  if (m_Page) {
    x += m_PageX;
    y += m_PageY;
  }
  Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
  Uint8 r, g, b, a;
  SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
  return Color::FromRgba8(r, g, b, a);
}

namespace detail {

// Owns the surface from the call on, whatever the outcome: it is kept, or freed once converted.
// Null in gives null out.
std::shared_ptr<Texture> TextureAccess::Adopt(SDL_Surface* surface, std::string name, float rasterScale, bool smooth) {
  if (!surface) return nullptr;
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!converted) return Texture::Placeholder();
    surface = converted;
  }
  return std::shared_ptr<Texture>(new Texture(surface, std::move(name), rasterScale, smooth, false));
}

std::shared_ptr<Texture> TextureAccess::MakePage(SDL_Surface* surface) {
  std::shared_ptr<Texture> page(new Texture(surface, "atlas page", 1, false, false));
  // Keeps Drawn from trying to place a page inside another page.
  page->m_IsPage = true;
  return page;
}

// m_Dirty holds left, top, right and bottom, the last two exclusive; right <= left means nothing
// is pending. Marks merge into one bounding box: 10x10 areas at (0, 0) and (20, 0) give 0, 0, 30,
// 10, which also takes in the gap.
void TextureAccess::MarkDirty(const Texture& page, SDL_Rect area) {
  int* d = page.m_Dirty;
  if (d[2] <= d[0]) {
    d[0] = area.x, d[1] = area.y, d[2] = area.x + area.w, d[3] = area.y + area.h;
    return;
  }
  d[0] = std::min(d[0], area.x), d[1] = std::min(d[1], area.y);
  d[2] = std::max(d[2], area.x + area.w), d[3] = std::max(d[3], area.y + area.h);
}

void TextureAccess::NoteDrawn(const Texture& t, float pixelsPerLogical) {
  // Written as a negated comparison so that NaN is dropped along with zero and negative scales.
  if (t.m_Svg.empty() || t.m_Failed || !(pixelsPerLogical > 0) || !std::isfinite(pixelsPerLogical)) return;
  if (t.m_Resolution != g_Resolution) {
    t.m_Resolution = g_Resolution;
    t.m_LargestScale = 0;
    t.m_LastFrameWidth = 0;
    t.m_SteadyFrames = 0;
  }
  // The first draw sets the raster to the drawn scale at once; later changes of size wait for
  // EndFrame.
  if (!t.m_Drawn) {
    t.m_Drawn = true;
    t.PlanRaster(pixelsPerLogical);
  }
  // Zero means not yet listed, so a picture drawn many times in a frame is listed once and keeps
  // its largest scale.
  if (t.m_FrameScale == 0) DrawnThisFrame().push_back(&t);
  t.m_FrameScale = std::max(t.m_FrameScale, pixelsPerLogical);
}

// A raster that is too small is replaced at once, any other mismatch only after the size has
// settled. With a longer side of 100, growing to 110 plans 220, which covers growth up to about
// 220 without another raster. If it then rests at 200, the fourth repeat of that size plans 200.
void TextureAccess::EndFrame() {
  for (const Texture* t : DrawnThisFrame()) {
    const float scale = t->m_FrameScale;
    t->m_FrameScale = 0;
    const int side = static_cast<int>(std::lround(static_cast<float>(t->LongerSide()) * scale));
    // Without an earlier width there is nothing to compare with, so a first appearance does not
    // count as growth and gets no headroom.
    const bool grew = t->m_LastFrameWidth > 0 && side > t->m_LastFrameWidth;
    t->m_SteadyFrames = side == t->m_LastFrameWidth ? t->m_SteadyFrames + 1 : 0;
    t->m_LastFrameWidth = side;
    t->m_LargestScale = std::max(t->m_LargestScale, scale);
    const int raster = std::max(t->m_PixelWidth, t->m_PixelHeight);
    // The largest scale is kept until the resolution changes, so a picture that swings between two
    // sizes settles on the larger one instead of being rasterized at each turn.
    const int largest = static_cast<int>(std::lround(static_cast<float>(t->LongerSide()) * t->m_LargestScale));
    // One pixel of slack keeps rounding differences from causing new rasters.
    if (side > raster + 1)
      t->PlanRaster(grew ? GROWTH_HEADROOM * scale : t->m_LargestScale);
    else if (t->m_SteadyFrames >= SETTLE_FRAMES && std::abs(largest - raster) > 1)
      t->PlanRaster(t->m_LargestScale);
  }
  DrawnThisFrame().clear();
}

void TextureAccess::ResolutionChanged() { ++g_Resolution; }

// Gives the texture to bind for t: its page, t itself or the placeholder. Call it before UvInPage,
// since it may place t in a page and so change the mapping.
const Texture& TextureAccess::Drawn(const Texture& t, bool atOwnSize, const Texture* preferredPage) {
  if (!t.EnsureRaster()) return *Texture::Placeholder();
  // Placed on first draw, so that what one screen shows shares few pages. Pages are sampled nearest:
  // a smooth picture first drawn stretched keeps its own texture and its filtering.
  // One that found the pages full tries again once a picture has left them.
  const unsigned room = TextureAtlas::Releases() + 1;
  if (!t.m_Page && t.m_AtlasTried != room && t.m_Surface && !t.m_IsPage && !t.m_Placeholder && (atOwnSize || !t.m_Smooth)) {
    // Noted before the attempt, so a failed one is not repeated on every draw while the count of
    // releases stands still.
    t.m_AtlasTried = room;
    if (std::optional<AtlasSlot> slot = TextureAtlas::Place(t.m_Surface, preferredPage)) {
      t.m_Page = std::move(slot->page);
      t.m_PageX = slot->rect.x;
      t.m_PageY = slot->rect.y;
      // The page holds the pixels from here on and GetPixel and Native follow m_Page, so the
      // texture's own copies can go.
      SDL_FreeSurface(t.m_Surface);
      t.m_Surface = nullptr;
      if (t.m_Native && t.m_NativeEpoch == g_Epoch) SDL_DestroyTexture(t.m_Native);
      t.m_Native = nullptr;
    }
  }
  return t.m_Page ? *t.m_Page : t;
}

// Maps 0..1 within the picture to 0..1 within the page: u = 0.5 of a picture 64 wide at page x 128
// becomes (128 + 32) / PAGE_SIZE. Outside the atlas the coordinates pass unchanged.
Vec2 TextureAccess::UvInPage(const Texture& t, Vec2 uv) {
  if (!t.m_Page) return uv;
  const float side = static_cast<float>(TextureAtlas::PAGE_SIZE);
  return {(static_cast<float>(t.m_PageX) + uv.x * static_cast<float>(t.m_PixelWidth)) / side,
          (static_cast<float>(t.m_PageY) + uv.y * static_cast<float>(t.m_PixelHeight)) / side};
}

SDL_Texture* TextureAccess::Native(const Texture& t) {
  if (!g_Renderer) return nullptr;
  // Goes one step deep, as pages are never placed in pages; every picture on a page shares its SDL
  // texture.
  if (t.m_Page) return Native(*t.m_Page);
  if (t.m_Native && t.m_NativeEpoch == g_Epoch) {
    int* d = t.m_Dirty;
    // Only the changed box is sent, starting at its first pixel, with 4 bytes per pixel and the
    // surface's full pitch between rows.
    if (d[2] > d[0]) {
      SDL_Rect area{d[0], d[1], d[2] - d[0], d[3] - d[1]};
      const auto* pixels = static_cast<const Uint8*>(t.m_Surface->pixels) + area.y * t.m_Surface->pitch + area.x * 4;
      SDL_UpdateTexture(t.m_Native, &area, pixels, t.m_Surface->pitch);
      // Right equal to left is the empty mark that MarkDirty tests for.
      d[2] = d[0];
    }
    return t.m_Native;
  }
  t.m_Dirty[2] = t.m_Dirty[0];  // the upload takes every pixel
  if (!t.m_Svg.empty() && !t.RasterizeSurface()) return Native(*Texture::Placeholder());
  SDL_Texture* native = nullptr;
  if (t.m_RenderTarget)
    native = SDL_CreateTexture(g_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, t.m_Width, t.m_Height);
  else if (t.m_Surface)
    native = SDL_CreateTextureFromSurface(g_Renderer, t.m_Surface);
  // An SVG rasterizes again when it needs its pixels; what was made in code keeps them to upload again.
  if (native && !t.m_Svg.empty()) {
    SDL_FreeSurface(t.m_Surface);
    t.m_Surface = nullptr;
  }
  if (!native) {
    ReportOnce("upload:" + t.m_Name, "[Render] Cannot upload texture '" + t.m_Name + "': " + SDL_GetError());
    return nullptr;
  }
  SetUp(native, t.m_Smooth);
  t.m_Native = native;
  t.m_NativeEpoch = g_Epoch;
  return native;
}

void TextureAccess::SetUp(SDL_Texture* native, bool smooth) {
  SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
  // The software renderer honours this for upright copies only; its triangles always sample nearest.
  SDL_SetTextureScaleMode(native, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

// Nothing is uploaded here: each texture finds its stamp outdated in Native and is built again on
// use. Surfaces are uploaded anew, SVGs without one are rasterized again, and render targets come
// back without their former contents.
void TextureAccess::BindRenderer(SDL_Renderer* renderer) {
  g_Renderer = renderer;
  ++g_Epoch;
}

// From here on destructors leave the old handles alone. SDL frees a renderer's textures along with
// it, so destroying them again afterwards would touch freed memory.
void TextureAccess::UnbindRenderer() {
  g_Renderer = nullptr;
  ++g_Epoch;
}

SDL_Renderer* TextureAccess::BoundRenderer() { return g_Renderer; }

}  // namespace detail

}  // namespace engine
