/*
 * Keeps rasterized lines of text in one map shared by the whole program, keyed by text, font role,
 * pixel size and outline. Get finds a line or measures and renders it, then stamps it with the
 * current frame. EndFrame advances that frame count and now and then sweeps the map by those
 * stamps, so it should run once per frame.
 */
#include "engine/render/detail/TextCache.h"

#include <functional>
#include <unordered_map>

#include "engine/render/FontLibrary.h"
#include "engine/render/detail/CacheSweep.h"
#include "engine/render/detail/TextRasterizer.h"
#include "engine/render/detail/TextureAccess.h"

namespace engine::detail {

namespace {

// Borrows the caller's text for the length of a lookup; the map itself stores Key, which owns a
// copy.
struct KeyView {
  std::string_view text;
  FontRole role;
  int size;
  int outline;
};

struct Key {
  std::string text;
  FontRole role;
  int size;
  int outline;
  operator KeyView() const { return {text, role, size, outline}; }
};

// Lookups by view, so finding a cached line does not allocate.
struct Hash {
  using is_transparent = void;
  std::size_t operator()(const KeyView& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.text);
    // Size 24 and outline 2 give 6144 + 2097152 plus the role before the multiplication. Clashes
    // cost only time, because Equal compares every field.
    h ^= (static_cast<std::size_t>(k.size) << 8 | static_cast<std::size_t>(k.outline) << 20 |
          static_cast<std::size_t>(k.role)) * 0x9E3779B97F4A7C15u;
    return h;
  }
  // Goes through the view so that a stored key and a lookup for it hash alike, without which find
  // would miss.
  std::size_t operator()(const Key& k) const { return (*this)(static_cast<KeyView>(k)); }
};

struct Equal {
  using is_transparent = void;
  static bool Same(const KeyView& a, const KeyView& b) {
    return a.text == b.text && a.role == b.role && a.size == b.size && a.outline == b.outline;
  }
  bool operator()(const KeyView& a, const Key& b) const { return Same(a, b); }
  bool operator()(const Key& a, const KeyView& b) const { return Same(a, b); }
  bool operator()(const Key& a, const Key& b) const { return Same(a, b); }
};

struct State {
  std::unordered_map<Key, TextEntry, Hash, Equal> entries;
  long frame = 0;
};

State& Cache() {
  static State state;
  return state;
}

std::shared_ptr<Texture> Rasterize(const Font& font, std::string_view text, int outline) {
  if (!font.IsLoaded()) return Texture::Placeholder();
  return TextureAccess::Adopt(TextRasterizer::Render(font, text, outline), std::string(text));
}

// Lines a screen shows again (a verdict, a button) stay for its next showing within this budget.
constexpr std::size_t TexelBudget = std::size_t{1} << 18;

// Null counts as nothing, as for empty text or a line without an outline.
std::size_t Texels(const std::shared_ptr<Texture>& t) {
  return t ? static_cast<std::size_t>(t->width()) * static_cast<std::size_t>(t->height()) : 0;
}

}  // namespace

// The reference holds while other lines are added, but not past a sweep that drops the entry or a
// Clear.
const TextEntry& TextCache::Get(std::string_view text, FontRole role, int pixelSize, int outline) {
  State& state = Cache();
  KeyView view{text, role, pixelSize, outline};
  auto it = state.entries.find(view);
  if (it == state.entries.end()) {
    const Font& font = FontLibrary::Get(role, pixelSize);
    TextEntry entry;
    entry.width = font.MeasureWidth(text);
    entry.height = font.Metrics().ascent + font.Metrics().descent;
    // Empty text still gets an entry with the font's height, but both its textures stay null.
    if (!text.empty()) {
      entry.fill = Rasterize(font, text, 0);
      if (outline > 0 && font.IsLoaded()) entry.outline = Rasterize(font, text, outline);
    }
    it = state.entries.emplace(Key{std::string(text), role, pixelSize, outline}, std::move(entry)).first;
  }
  it->second.lastUsed = state.frame;
  return it->second;
}

void TextCache::EndFrame() {
  State& state = Cache();
  // A sweep now and then is enough: entries only need to go eventually.
  constexpr long SweepEvery = 30;
  if (++state.frame % SweepEvery != 0) return;
  // An outlined line is charged for both textures. A fill of 200 by 32 takes 6400 texels, so about
  // 40 of those fit the budget.
  SweepOverBudget(state.entries, state.frame, KeepFrames, TexelBudget, [](const TextEntry& e) { return Texels(e.fill) + Texels(e.outline); });
}

void TextCache::Clear() { Cache().entries.clear(); }

std::size_t TextCache::Size() { return Cache().entries.size(); }

}  // namespace engine::detail
