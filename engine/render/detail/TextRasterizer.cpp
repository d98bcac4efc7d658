/*
 * Cuts a line into runs of neighbouring characters that share a face, renders each run with
 * SDL_ttf and blits the runs left to right onto one ARGB surface. The pen moves on by each run's
 * measured width. The returned surface belongs to the caller.
 */
#include "engine/render/detail/TextRasterizer.h"

#include <SDL_ttf.h>

#include <cmath>
#include <string>

#include "engine/render/detail/Utf8.h"

namespace engine::detail {

namespace {

SDL_Surface* RenderRun(TTF_Font* face, std::string_view run, int outline) {
  static std::string scratch;
  scratch.assign(run);
  TTF_SetFontOutline(face, outline);
  SDL_Surface* s = TTF_RenderUTF8_Blended(face, scratch.c_str(), SDL_Color{255, 255, 255, 255});
  // The outline is state kept on the face; left set, it would widen what TTF_SizeUTF8 measures for
  // the advance in Render.
  TTF_SetFontOutline(face, 0);
  return s;
}

}  // namespace

SDL_Surface* TextRasterizer::Render(const Font& font, std::string_view text, int outline) {
  if (text.empty() || !font.IsLoaded()) return nullptr;
  const FontMetrics& m = font.Metrics();
  int width = static_cast<int>(std::ceil(font.MeasureWidth(text))) + 2 * outline;
  int height = static_cast<int>(std::ceil(m.ascent + m.descent)) + 2 * outline;
  if (width <= 2 * outline) return nullptr;
  SDL_Surface* line = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!line) return nullptr;
  // Transparent white, so blended outline edges stay white instead of darkening.
  SDL_FillRect(line, nullptr, 0x00FFFFFFu);

  float x = 0;
  std::size_t runStart = 0;
  TTF_Font* runFace = nullptr;
  auto flush = [&](std::size_t end) {
    if (!runFace || end == runStart) return;
    std::string_view run = text.substr(runStart, end - runStart);
    if (SDL_Surface* s = RenderRun(runFace, run, outline)) {
      // Outline rings of neighbouring runs overlap: blend them; fills sit side by side.
      SDL_SetSurfaceBlendMode(s, outline > 0 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      // Lines up baselines: with a line ascent of 20 and a face ascent of 16, the run starts at
      // row 4.
      SDL_Rect at{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(m.ascent)) - TTF_FontAscent(runFace), 0, 0};
      SDL_BlitSurface(s, nullptr, line, &at);
      SDL_FreeSurface(s);
    }
    int w = 0, h = 0;
    static std::string scratch;
    scratch.assign(run);
    if (TTF_SizeUTF8(runFace, scratch.c_str(), &w, &h) == 0) x += static_cast<float>(w);
  };
  for (std::size_t i = 0; i < text.size();) {
    // NextCodepoint moves i past the character, so its first byte is remembered here as the
    // possible start of a new run.
    std::size_t at = i;
    TTF_Font* face = font.FaceFor(NextCodepoint(text, i));
    if (face != runFace) {
      flush(at);
      runFace = face;
      runStart = at;
    }
  }
  // No face change follows the last run, so it is drawn here.
  flush(text.size());
  return line;
}

}  // namespace engine::detail
