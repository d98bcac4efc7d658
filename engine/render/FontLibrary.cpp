/*
 * Builds fonts on demand and keeps them in one static state, keyed by role and pixel size. A
 * lookup starts SDL_ttf if needed, opens the role's face, reads the fallback face's metrics once
 * per size, and passes both to a Font that the map owns. Setting new files empties these caches
 * before the paths change, so nothing built from the old paths is found again.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "engine/render/detail/Report.h"
#include "engine/render/detail/TextCache.h"

namespace engine {

namespace {

struct State {
  FontFiles files;
  // The unique_ptr keeps each Font at one address, so references from Get survive later additions.
  std::map<std::pair<FontRole, int>, std::unique_ptr<Font>> fonts;
  // The fallback face's metrics by pixel size: read once, without keeping the face open.
  std::map<int, std::optional<FontMetrics>> fallbackMetrics;
};

State& Library() {
  static State state;
  return state;
}

bool EnsureTtf() {
  if (TTF_WasInit() || TTF_Init() == 0) return true;
  detail::ReportOnce("ttf-init", std::string("[Font] Cannot start the font library: ") + TTF_GetError());
  return false;
}

TTF_Font* Open(const std::string& path, int pixelSize, const char* what) {
  if (path.empty()) {
    detail::ReportOnce(std::string("font-unset:") + what, std::string("[Font] No font file set for ") + what);
    return nullptr;
  }
  TTF_Font* face = TTF_OpenFontIndex(path.c_str(), pixelSize, 0);
  if (!face) detail::ReportOnce("font:" + path, "[Font] Cannot open font file '" + path + "': " + TTF_GetError());
  return face;
}

}  // namespace

void FontLibrary::SetFiles(FontFiles files) {
  ReleaseAll();
  // Lines drawn with the old faces must not outlive them.
  detail::TextCache::Clear();
  Library().files = std::move(files);
}

Font& FontLibrary::Get(FontRole role, int pixelSize) {
  // Clamped before the lookup, so sizes 0 and 1 share one entry.
  pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
  State& state = Library();
  auto& slot = state.fonts[{role, pixelSize}];
  if (!slot) {
    TTF_Font* primary = nullptr;
    std::optional<FontMetrics> fallback;
    if (EnsureTtf()) {
      bool bold = role == FontRole::Bold;
      primary = Open(bold ? state.files.bold : state.files.medium, pixelSize, bold ? "Bold" : "Medium");
      auto known = state.fallbackMetrics.find(pixelSize);
      if (known == state.fallbackMetrics.end()) {
        if (TTF_Font* face = Open(state.files.fallback, pixelSize, "the fallback")) {
          fallback = FontMetrics{static_cast<float>(TTF_FontAscent(face)), static_cast<float>(-TTF_FontDescent(face)),
                                 static_cast<float>(TTF_FontLineSkip(face))};
          TTF_CloseFont(face);
        }
        // A failed open is stored as an empty optional, so this size is not tried again until
        // ReleaseAll.
        known = state.fallbackMetrics.emplace(pixelSize, fallback).first;
      }
      fallback = known->second;
    }
    // Made even when no face loaded; the font then works from estimated sizes.
    slot = std::make_unique<Font>(role, pixelSize, primary, state.files.fallback, fallback);
  }
  return *slot;
}

void FontLibrary::ReleaseAll() {
  Library().fonts.clear();
  Library().fallbackMetrics.clear();
}

}  // namespace engine
