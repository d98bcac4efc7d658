#include "engine/render/detail/TextureAtlas.h"

#include <algorithm>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/detail/TextureAccess.h"

namespace engine::detail {

namespace {

constexpr int Border = 1;
constexpr int WhiteSide = 4;
// A picture may go on a shelf up to this much taller than itself, so shelves get reused.
constexpr float ShelfSlack = 1.25f;

struct Shelf {
  int y = 0;
  int height = 0;
  int x = 0;     // next free column
  int live = 0;  // pictures still on it
};

struct Page {
  std::shared_ptr<Texture> texture;
  std::vector<Shelf> shelves;
  int bottom = 0;  // first row below every shelf
};

// Never destroyed: textures in caches of their own may be released after static destructors ran.
std::vector<Page>& Pages() {
  static auto* pages = new std::vector<Page>;
  return *pages;
}

Page MakePage() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, TextureAtlas::PAGE_SIZE, TextureAtlas::PAGE_SIZE, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return {};
  SDL_FillRect(s, nullptr, 0x00FFFFFFu);
  SDL_Rect white{0, 0, WhiteSide, WhiteSide};
  SDL_FillRect(s, &white, 0xFFFFFFFFu);
  Page page;
  page.texture = TextureAccess::MakePage(s);
  page.shelves.push_back({0, WhiteSide, WhiteSide, 1});  // the white block never leaves
  page.bottom = WhiteSide;
  return page;
}

// Copies the picture's outermost pixels one pixel outwards, corners included.
void CopyBorder(SDL_Surface* s, const SDL_Rect& r) {
  auto* px = static_cast<Uint32*>(s->pixels);
  const int pitch = s->pitch / 4;
  for (int y = r.y; y < r.y + r.h; ++y) {
    px[y * pitch + r.x - 1] = px[y * pitch + r.x];
    px[y * pitch + r.x + r.w] = px[y * pitch + r.x + r.w - 1];
  }
  for (int x = r.x - 1; x <= r.x + r.w; ++x) {
    px[(r.y - 1) * pitch + x] = px[r.y * pitch + x];
    px[(r.y + r.h) * pitch + x] = px[(r.y + r.h - 1) * pitch + x];
  }
}

// Room for w x h (border included) on a page: a shelf tall enough and not far taller, or a new one.
Shelf* FindRoom(Page& page, int w, int h) {
  for (Shelf& shelf : page.shelves)
    if (shelf.height >= h && static_cast<float>(shelf.height) <= static_cast<float>(h) * ShelfSlack + 2 && shelf.x + w <= TextureAtlas::PAGE_SIZE) return &shelf;
  if (page.bottom + h > TextureAtlas::PAGE_SIZE) return nullptr;
  page.shelves.push_back({page.bottom, h, 0, 0});
  page.bottom += h;
  return &page.shelves.back();
}

}  // namespace

std::optional<AtlasSlot> TextureAtlas::Place(SDL_Surface* surface) {
  if (!surface || surface->w > MAX_SIDE || surface->h > MAX_SIDE || surface->format->format != SDL_PIXELFORMAT_ARGB8888)
    return std::nullopt;
  const int w = surface->w + 2 * Border, h = surface->h + 2 * Border;
  auto& pages = Pages();
  Page* page = nullptr;
  Shelf* shelf = nullptr;
  for (Page& p : pages)
    if ((shelf = FindRoom(p, w, h))) {
      page = &p;
      break;
    }
  if (!shelf) {
    if (static_cast<int>(pages.size()) >= MAX_PAGES) return std::nullopt;
    Page fresh = MakePage();
    if (!fresh.texture) return std::nullopt;
    pages.push_back(std::move(fresh));
    page = &pages.back();
    shelf = FindRoom(*page, w, h);
    if (!shelf) return std::nullopt;
  }
  SDL_Rect at{shelf->x + Border, shelf->y + Border, surface->w, surface->h};
  shelf->x += w;
  ++shelf->live;
  SDL_Surface* target = TextureAccess::Surface(*page->texture);
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
  SDL_Rect copy = at;
  SDL_BlitSurface(surface, nullptr, target, &copy);
  CopyBorder(target, at);
  TextureAccess::MarkDirty(*page->texture, {at.x - Border, at.y - Border, w, h});
  return AtlasSlot{page->texture, at};
}

void TextureAtlas::Release(const AtlasSlot& slot) {
  for (Page& page : Pages()) {
    if (page.texture != slot.page) continue;
    for (Shelf& shelf : page.shelves)
      if (slot.rect.y - Border == shelf.y && --shelf.live == 0) shelf.x = 0;
    return;
  }
}

const Texture& TextureAtlas::DefaultPage() {
  auto& pages = Pages();
  if (pages.empty()) {
    Page fresh = MakePage();
    if (!fresh.texture) return *Texture::Placeholder();
    pages.push_back(std::move(fresh));
  }
  return *pages.front().texture;
}

bool TextureAtlas::IsPage(const Texture& texture) { return TextureAccess::IsPage(texture); }

Rect TextureAtlas::WhiteUv() {
  constexpr float texel = 1.0f / PAGE_SIZE;
  return {texel, texel, (WhiteSide - 2) * texel, (WhiteSide - 2) * texel};
}

void TextureAtlas::Clear() { Pages().clear(); }

int TextureAtlas::PageCount() { return static_cast<int>(Pages().size()); }

}  // namespace engine::detail
