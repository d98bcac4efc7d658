/*
 * Compares the engine's own copying and filling, pixel for pixel, with what SDL's software
 * renderer makes of the same quad. A comparison builds two equal Stages, aims both at the same
 * target and clip, draws with SDL on one and with ScreenBlit or ScratchCopy on the other, then
 * reads both back. ScreenBlit serves the screen and ScratchCopy the render-target picture; a false
 * return means the draw is left to SDL. The last test counts SDL's allocations over repeated
 * frames.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <span>
#include <vector>

#include "engine/render/detail/Geometry.h"
#include "engine/render/detail/ScratchCopy.h"
#include "engine/render/detail/ScreenBlit.h"

using engine::Rgba8;
using engine::Vertex;
using engine::detail::ScratchCopy;
using engine::detail::ScreenBlit;

namespace {

constexpr int Side = 64;      // the screen's and the picture's
constexpr int PageSide = 32;  // the page's
constexpr std::uint32_t QuadIndices[6] = {0, 1, 2, 0, 2, 3};

// A page whose every texel has its own colour, and its own alpha but in its clear and opaque
// columns (as a glyph's or a corner's edges).
SDL_Surface* MakePage() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, PageSide, PageSide, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* texels = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < PageSide; ++y)
    for (int x = 0; x < PageSide; ++x) {
      // Texel (10, 4) gets 40 + 14 * 3 = 82. The largest sum, at (31, 31), is 226, so it fits a
      // byte.
      const int alpha = x % 8 == 0 ? 0 : x % 8 == 1 ? 255 : 40 + (x + y) * 3;
      texels[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, static_cast<Uint8>(x * 8), static_cast<Uint8>(y * 8),
                                                   static_cast<Uint8>((x * y) & 255), static_cast<Uint8>(alpha));
    }
  return s;
}

// SDL's software renderer over a screen surface (headless ARGB8888, or a window's RGB888), with the
// page on it and a picture to draw into.
struct Stage {
  // The members below are initialized before this body runs, in the order they are declared: the
  // renderer needs the screen, and both textures need the renderer.
  explicit Stage(Uint32 screenFormat = SDL_PIXELFORMAT_ARGB8888) : screen(SDL_CreateRGBSurfaceWithFormat(0, Side, Side, 32, screenFormat)) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(native, SDL_ScaleModeNearest);
    // The picture comes first and the screen last, so the renderer ends up aimed at the screen.
    // Both start opaque with the same colour.
    for (SDL_Texture* target : {picture, static_cast<SDL_Texture*>(nullptr)}) {
      SDL_SetRenderTarget(renderer, target);
      SDL_SetRenderDrawColor(renderer, 30, 60, 90, 255);
      SDL_RenderClear(renderer);
    }
  }
  SDL_Surface* page = MakePage();
  SDL_Surface* screen;
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
  SDL_Texture* native = SDL_CreateTextureFromSurface(renderer, page);
  SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, Side, Side);
  ScreenBlit blit;
  ScratchCopy scratch;

  // Release comes while the renderer still exists. Destroying the renderer also destroys native
  // and picture, and the surface it draws on has to outlive it.
  ~Stage() {
    blit.Release();
    scratch.Release();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(screen);
    SDL_FreeSurface(page);
  }
  // The target is set before the clip because SDL replaces the clip when the target changes. Begin
  // gets no surface for a picture, since pictures go through ScratchCopy here.
  void Aim(SDL_Texture* target, const SDL_Rect& clip) {
    SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetClipRect(renderer, &clip);
    blit.Begin(renderer, target ? nullptr : screen);
  }
  // What SDL's renderer draws of the quad.
  void BySdl(const std::array<Vertex, 4>& quad) {
    engine::detail::SubmitGeometry(renderer, native, quad.data(), quad.size(), &quad[0].color, sizeof(Vertex), QuadIndices, 6);
  }
  std::vector<Uint32> Pixels(SDL_Texture* target) {
    SDL_SetRenderTarget(renderer, target);
    std::vector<Uint32> pixels(Side * Side);  // as they are, the byte a window's format leaves unused too
    // Reading in the screen's own format avoids a conversion that could hide a difference. Both
    // formats take four bytes a pixel, which fixes the pitch.
    SDL_RenderReadPixels(renderer, nullptr, target ? Uint32{SDL_PIXELFORMAT_ARGB8888} : screen->format->format, pixels.data(), Side * 4);
    return pixels;
  }
};

struct Copy {
  const char* what;
  float x0, y0, x1, y1;  // screen pixels
  float u0, v0, u1, v1;  // page texels
  Rgba8 color;
  SDL_Rect clip{0, 0, Side, Side};
};

// Corners run clockwise from the top left, as QuadIndices expects, so [0] and [2] are the opposite
// corners passed to ScreenBlit. Texels become fractions of the page: 16 of 32 is 0.5.
std::array<Vertex, 4> Quad(const Copy& c) {
  auto at = [&](float x, float y, float u, float v) { return Vertex{{x, y}, c.color, {u / PageSide, v / PageSide}}; };
  return {at(c.x0, c.y0, c.u0, c.v0), at(c.x1, c.y0, c.u1, c.v0), at(c.x1, c.y1, c.u1, c.v1), at(c.x0, c.y1, c.u0, c.v1)};
}

constexpr Rgba8 White{}, Tint{200, 90, 40, 255}, Faded{255, 255, 255, 120}, Both{90, 200, 255, 60};

const Copy OneToOne[] = {
    {"plain", 8, 8, 24, 24, 0, 0, 16, 16, White},
    {"tinted", 8, 8, 24, 24, 4, 2, 20, 18, Tint},
    {"faded", 8, 8, 24, 24, 0, 0, 16, 16, Faded},
    {"tinted and faded", 8, 8, 24, 24, 0, 0, 16, 16, Both},
    {"on fractions of a pixel", 8.7f, 5.2f, 24.7f, 21.2f, 0, 0, 16, 16, Tint},
    {"clipped", 8, 8, 24, 24, 0, 0, 16, 16, Both, {12, 12, 6, 30}},
    {"partly outside the target", -6, 50, 10, 66, 0, 0, 16, 16, Faded},
};
// Texel and pixel sizes differ here: 16 texels over 32 pixels, over 8, and over 16 by 32. These
// stay inside the 64-pixel screen; the copy tested for refusal, from 50 to 82, does not.
const Copy Stretched[] = {
    {"twice as large", 4, 4, 36, 36, 0, 0, 16, 16, Tint},
    {"shrunk", 10, 10, 18, 18, 0, 0, 16, 16, Faded},
    {"one way only", 10, 10, 26, 42, 8, 8, 24, 24, White},
};
struct Set {
  std::span<const Copy> copies;
  bool stretched;
};
const Set Sets[] = {{OneToOne, false}, {Stretched, true}};

// Counts SDL's allocations while alive.
class SdlAllocations {
 public:
  // SDL takes plain function pointers, so the state is static and the lambdas capture nothing.
  // Keep one instance alive at a time: a second would save the counting functions as the
  // originals, and they would then call themselves without end.
  SdlAllocations() {
    SDL_GetMemoryFunctions(&s_Malloc, &s_Calloc, &s_Realloc, &s_Free);
    s_Count = 0;
    SDL_SetMemoryFunctions([](size_t n) { return ++s_Count, s_Malloc(n); }, [](size_t n, size_t size) { return ++s_Count, s_Calloc(n, size); },
                           [](void* p, size_t n) { return ++s_Count, s_Realloc(p, n); }, s_Free);
  }
  // Blocks handed out while counting came from the original functions, so they can be freed after
  // these are put back.
  ~SdlAllocations() { SDL_SetMemoryFunctions(s_Malloc, s_Calloc, s_Realloc, s_Free); }
  int count() const { return s_Count; }

 private:
  static inline SDL_malloc_func s_Malloc = nullptr;
  static inline SDL_calloc_func s_Calloc = nullptr;
  static inline SDL_realloc_func s_Realloc = nullptr;
  static inline SDL_free_func s_Free = nullptr;
  static inline std::atomic<int> s_Count = 0;
};

}  // namespace

TEST(ScreenBlitTest, CopiesOntoTheScreenShowWhatSdlsRendererDraws) {
  for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888})
    for (const Set& set : Sets)
      for (const Copy& c : set.copies) {
        Stage sdl(format), ours(format);
        sdl.Aim(nullptr, c.clip);
        sdl.BySdl(Quad(c));
        ours.Aim(nullptr, c.clip);
        ASSERT_TRUE(ours.blit.Copy(ours.page, Quad(c)[0], Quad(c)[2], c.color, c.clip)) << c.what;
        EXPECT_EQ(ours.Pixels(nullptr), sdl.Pixels(nullptr)) << c.what << " on " << SDL_GetPixelFormatName(format);
      }
  Stage stage;
  stage.Aim(nullptr, {0, 0, Side, Side});
  const Copy pastTheEdge{"stretched past the screen's edge", 50, 50, 82, 82, 0, 0, 16, 16, White};
  EXPECT_FALSE(stage.blit.Copy(stage.page, Quad(pastTheEdge)[0], Quad(pastTheEdge)[2], White, pastTheEdge.clip))
      << "SDL stretches those through a picture of its own: it is SDL's to draw";
}

TEST(ScreenBlitTest, FillsOntoTheScreenShowWhatSdlsRendererDraws) {
  const Copy fills[] = {
      {"opaque", 8, 8, 24, 24, 0, 0, 0, 0, {200, 90, 40, 255}},
      {"half", 8, 8, 24, 24, 0, 0, 0, 0, {90, 200, 255, 128}},
      {"clear", 8, 8, 24, 24, 0, 0, 0, 0, {90, 200, 255, 0}},
      {"on fractions of a pixel, thinner than one", 8.7f, 5.2f, 9.4f, 21.9f, 0, 0, 0, 0, {10, 20, 30, 77}},
      {"clipped", 0, 0, 64, 64, 0, 0, 0, 0, {255, 255, 255, 200}, {12, 12, 6, 30}},
      {"partly outside the target", -6, 50, 10, 900, 0, 0, 0, 0, {40, 40, 80, 180}},
      {"over the whole target (a large one)", -10, -10, 80, 80, 0, 0, 0, 0, {120, 60, 200, 150}},
  };
  for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888})
    for (const Copy& c : fills) {
      Stage sdl(format), ours(format);
      for (Stage* stage : {&sdl, &ours}) {  // over a copy, so the fill blends over texels of every alpha
        stage->Aim(nullptr, {0, 0, Side, Side});
        // SDL draws this copy on both stages, so a later difference can come from the fill alone.
        stage->BySdl(Quad(OneToOne[3]));
        stage->Aim(nullptr, c.clip);
      }
      const std::array<Vertex, 4> q = Quad(c);
      engine::detail::SubmitGeometry(sdl.renderer, nullptr, q.data(), q.size(), &q[0].color, sizeof(Vertex), QuadIndices, 6);
      ASSERT_TRUE(ours.blit.Fill(q[0], q[2], c.color, c.clip)) << c.what;
      EXPECT_EQ(ours.Pixels(nullptr), sdl.Pixels(nullptr)) << c.what << " on " << SDL_GetPixelFormatName(format);
    }
}

TEST(ScreenBlitTest, CopiesIntoAPictureShowWhatSdlsRendererDraws) {
  for (const Copy& c : OneToOne) {
    Stage sdl, ours;
    sdl.Aim(sdl.picture, c.clip);
    sdl.BySdl(Quad(c));
    ours.Aim(ours.picture, c.clip);
    ASSERT_TRUE(ours.scratch.Copy(ours.renderer, *ours.page, Quad(c), c.color)) << c.what;
    EXPECT_EQ(ours.Pixels(ours.picture), sdl.Pixels(sdl.picture)) << c.what;
  }
  Stage stage;
  stage.Aim(stage.picture, {0, 0, Side, Side});
  EXPECT_FALSE(stage.scratch.Copy(stage.renderer, *stage.page, Quad(Stretched[0]), Tint)) << "not 1:1: SDL's to draw";
}

TEST(ScreenBlitTest, CopiesThatSwitchModulationAndPlaceAllocateNothingOnceEachWayWasTaken) {
  // Every way in turn, onto the screen and into the picture, as a frame of the game switches.
  auto frame = [](Stage& stage, const std::function<void(SDL_Texture*, const Copy&)>& copy) {
    for (const Set& set : Sets)
      for (const Copy& c : set.copies)
        for (SDL_Texture* target : {static_cast<SDL_Texture*>(nullptr), stage.picture}) {
          // ScratchCopy refuses stretched quads, so a frame makes 7 * 2 + 3 = 17 copies.
          if (target && set.stretched) continue;
          stage.Aim(target, c.clip);
          copy(target, c);
        }
  };
  Stage ours;
  auto oursCopy = [&](SDL_Texture* target, const Copy& c) {
    const std::array<Vertex, 4> q = Quad(c);
    ASSERT_TRUE(target ? ours.scratch.Copy(ours.renderer, *ours.page, q, c.color) : ours.blit.Copy(ours.page, q[0], q[2], c.color, c.clip))
        << c.what;
  };
  // The first frame is uncounted: what is set up once for each way may allocate here.
  frame(ours, oursCopy);
  {
    // Its scope ends before the second Stage is built, which keeps the two counters from
    // overlapping.
    SdlAllocations allocations;
    for (int i = 0; i < 3; ++i) frame(ours, oursCopy);
    EXPECT_EQ(allocations.count(), 0);
  }
  Stage sdl;
  auto sdlCopy = [&](SDL_Texture*, const Copy& c) { sdl.BySdl(Quad(c)); };
  frame(sdl, sdlCopy);
  // Declared after the stages, so the original functions are back before those are destroyed. The
  // count shows that the hooks do see SDL's allocations, without which the zero above would mean
  // little.
  SdlAllocations allocations;
  frame(sdl, sdlCopy);
  EXPECT_GT(allocations.count(), 0) << "SDL's own copies of one texture map its surface again at each switch";
}
