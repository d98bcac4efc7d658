#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "engine/render/detail/Report.h"
#include "engine/render/detail/TextCache.h"

namespace engine {

namespace {

struct State {
  FontFiles files;
  std::map<std::pair<FontRole, int>, std::unique_ptr<Font>> fonts;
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
  pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
  State& state = Library();
  auto& slot = state.fonts[{role, pixelSize}];
  if (!slot) {
    TTF_Font* primary = nullptr;
    TTF_Font* fallback = nullptr;
    if (EnsureTtf()) {
      bool bold = role == FontRole::Bold;
      primary = Open(bold ? state.files.bold : state.files.medium, pixelSize, bold ? "Bold" : "Medium");
      fallback = Open(state.files.fallback, pixelSize, "the fallback");
    }
    slot = std::make_unique<Font>(role, pixelSize, primary, fallback);
  }
  return *slot;
}

void FontLibrary::ReleaseAll() { Library().fonts.clear(); }

}  // namespace engine
