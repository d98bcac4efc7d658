#pragma once
// Pages that small textures share, so that the pictures, corners, text lines and solid colour of a
// frame draw from one texture and consecutive draws merge into one call. Each page starts with a
// white block that solid colour samples. Pictures are packed on shelves with a one-pixel border
// copied from their edges (filtering never reads a neighbour); a shelf whose pictures are all gone
// is reused. Pages are sampled nearest: what goes in is drawn at its own size.
#include <memory>
#include <optional>

#include <SDL.h>

#include "engine/core/Math.h"

namespace engine {
class Texture;
}

namespace engine::detail {

struct AtlasSlot {
  std::shared_ptr<Texture> page;
  SDL_Rect rect{};  // the picture's pixels in the page, border excluded
};

class TextureAtlas final {
 public:
  static constexpr int PAGE_SIZE = 1024;  // pixels per side
  static constexpr int MAX_SIDE = 640;    // larger pictures keep a texture of their own
  static constexpr int MAX_PAGES = 5;     // past these, pictures keep a texture of their own

  // Copies the surface into a page, `preferred` first when it is one (the page of the draw before, so
  // that the two merge); nothing when it is too large or every page is full.
  static std::optional<AtlasSlot> Place(SDL_Surface* surface, const Texture* preferred = nullptr);
  // Gives a slot's room back (its texture is gone).
  static void Release(const AtlasSlot& slot);
  // How many slots were given back so far: a picture that did not fit may fit after one.
  static unsigned Releases();
  // The page solid colour uses when no other page is at hand.
  static const Texture& DefaultPage();
  // Whether the texture is one of the pages.
  static bool IsPage(const Texture& texture);
  // Texture coordinates of the white block's inside, the same in every page.
  static Rect WhiteUv();
  // Forgets every page (what still holds one keeps it alive).
  static void Clear();
  static int PageCount();
};

}  // namespace engine::detail
