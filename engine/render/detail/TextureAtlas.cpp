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

struct Span {
  int x = 0, width = 0;
};

struct Shelf {
  int y = 0;
  int height = 0;
  int x = 0;     // next free column
  int live = 0;  // pictures still on it
  std::vector<Span> holes;  // columns left by pictures that are gone, left to right, none touching x

  Shelf(int top, int rowHeight, int column, int pictures) : y(top), height(rowHeight), x(column), live(pictures) {
    holes.reserve(HolesReserved);  // pictures coming and going leave holes without allocating
  }
  static constexpr std::size_t HolesReserved = 32;

  // The first column of w free ones: a hole that fits, else at the end; -1 when neither.
  int Take(int w) {
    for (auto hole = holes.begin(); hole != holes.end(); ++hole)
      if (hole->width >= w) {
        int at = hole->x;
        hole->x += w;
        hole->width -= w;
        if (hole->width == 0) holes.erase(hole);
        return at;
      }
    if (x + w > TextureAtlas::PAGE_SIZE) return -1;
    x += w;
    return x - w;
  }

  bool Fits(int w) const {
    return x + w <= TextureAtlas::PAGE_SIZE || std::any_of(holes.begin(), holes.end(), [&](const Span& h) { return h.width >= w; });
  }

  void Give(Span span) {
    if (--live == 0) {
      x = 0;
      holes.clear();
      return;
    }
    auto at = std::find_if(holes.begin(), holes.end(), [&](const Span& h) { return h.x > span.x; });
    at = holes.insert(at, span);
    if (at + 1 != holes.end() && at->x + at->width == (at + 1)->x) {
      at->width += (at + 1)->width;
      holes.erase(at + 1);
    }
    if (at != holes.begin() && (at - 1)->x + (at - 1)->width == at->x) {
      (at - 1)->width += at->width;
      at = holes.erase(at) - 1;
    }
    if (at + 1 == holes.end() && at->x + at->width == x) {
      x = at->x;
      holes.erase(at);
    }
  }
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
  page.shelves.emplace_back(0, WhiteSide, WhiteSide, 1);  // the white block never leaves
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

struct Room {
  Shelf* shelf = nullptr;
  int x = 0;
};

// Room for w x h (border included) on a page, taken: a shelf tall enough and not far taller, else a
// new one, else (the page's rows all given out) the lowest shelf that still has the columns.
Room FindRoom(Page& page, int w, int h) {
  for (Shelf& shelf : page.shelves)
    if (shelf.height >= h && static_cast<float>(shelf.height) <= static_cast<float>(h) * ShelfSlack + 2)
      if (int x = shelf.Take(w); x >= 0) return {&shelf, x};
  if (page.bottom + h <= TextureAtlas::PAGE_SIZE) {
    page.shelves.emplace_back(page.bottom, h, 0, 0);
    page.bottom += h;
    return {&page.shelves.back(), page.shelves.back().Take(w)};
  }
  Shelf* lowest = nullptr;
  for (Shelf& shelf : page.shelves)
    if (shelf.height >= h && (!lowest || shelf.height < lowest->height) && shelf.Fits(w)) lowest = &shelf;
  if (!lowest) return {};
  return {lowest, lowest->Take(w)};
}

}  // namespace

std::optional<AtlasSlot> TextureAtlas::Place(SDL_Surface* surface, const Texture* preferred) {
  if (!surface || surface->w > MAX_SIDE || surface->h > MAX_SIDE || surface->format->format != SDL_PIXELFORMAT_ARGB8888)
    return std::nullopt;
  const int w = surface->w + 2 * Border, h = surface->h + 2 * Border;
  auto& pages = Pages();
  Page* page = nullptr;
  Room room;
  auto first = std::find_if(pages.begin(), pages.end(), [&](const Page& p) { return p.texture.get() == preferred; });
  if (first != pages.end() && (room = FindRoom(*first, w, h)).shelf) page = &*first;
  for (Page& p : pages)
    if (!page && (room = FindRoom(p, w, h)).shelf) page = &p;
  if (!page) {
    if (static_cast<int>(pages.size()) >= MAX_PAGES) return std::nullopt;
    Page fresh = MakePage();
    if (!fresh.texture) return std::nullopt;
    pages.push_back(std::move(fresh));
    page = &pages.back();
    room = FindRoom(*page, w, h);
    if (!room.shelf) return std::nullopt;
  }
  SDL_Rect at{room.x + Border, room.shelf->y + Border, surface->w, surface->h};
  ++room.shelf->live;
  SDL_Surface* target = TextureAccess::Surface(*page->texture);
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
  SDL_Rect copy = at;
  SDL_BlitSurface(surface, nullptr, target, &copy);
  CopyBorder(target, at);
  TextureAccess::MarkDirty(*page->texture, {at.x - Border, at.y - Border, w, h});
  return AtlasSlot{page->texture, at};
}

namespace {
unsigned g_Releases = 0;
}  // namespace

unsigned TextureAtlas::Releases() { return g_Releases; }

void TextureAtlas::Release(const AtlasSlot& slot) {
  ++g_Releases;
  for (Page& page : Pages()) {
    if (page.texture != slot.page) continue;
    for (Shelf& shelf : page.shelves)
      if (slot.rect.y - Border == shelf.y) shelf.Give({slot.rect.x - Border, slot.rect.w + 2 * Border});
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
