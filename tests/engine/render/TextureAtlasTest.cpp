/*
 * Checks how TextureAtlas packs pictures side by side on shelves and shelves onto pages. Place
 * returns a slot with its page and rectangle, and Release gives the slot's columns back for later
 * pictures. The atlas is shared by the whole process, so the fixture clears it around each test
 * and the page counts start from nothing.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/detail/TextureAtlas.h"

using engine::detail::AtlasSlot;
using engine::detail::TextureAtlas;

namespace {

// Pictures of w x h pixels to place, freed with the test.
class AtlasTest : public ::testing::Test {
 protected:
  AtlasTest() { TextureAtlas::Clear(); }
  // The fixture owns the surfaces and keeps them until the test is over, so they outlive every
  // placement made in it.
  ~AtlasTest() override {
    for (SDL_Surface* s : m_Surfaces) SDL_FreeSurface(s);
    TextureAtlas::Clear();
  }

  // A failed placement is recorded as a test failure and yields an empty slot, so the test goes
  // on. The preferred page is a wish that may be null.
  AtlasSlot Place(int w, int h, const engine::Texture* preferred = nullptr) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    m_Surfaces.push_back(s);
    auto slot = TextureAtlas::Place(s, preferred);
    EXPECT_TRUE(slot.has_value()) << w << "x" << h;
    return slot.value_or(AtlasSlot{});
  }

 private:
  std::vector<SDL_Surface*> m_Surfaces;
};

TEST_F(AtlasTest, APictureTakesTheColumnsOfOneThatIsGone) {
  AtlasSlot a = Place(300, 100), b = Place(300, 100), c = Place(300, 100);
  ASSERT_EQ(b.rect.y, a.rect.y) << "one shelf";
  TextureAtlas::Release(b);
  AtlasSlot narrower = Place(200, 100);
  EXPECT_EQ(narrower.rect.x, b.rect.x) << "the hole is reused";
  EXPECT_EQ(narrower.rect.y, b.rect.y);
  AtlasSlot rest = Place(98, 100);
  // 202 is the 200 columns of the narrower picture plus a gap of 2. With 98 more that makes 300,
  // just the width b had.
  EXPECT_EQ(rest.rect.x, narrower.rect.x + 202) << "what is left of the hole too";
  TextureAtlas::Release(c);
  // 400 is wider than the 300 that c had, so it fits at c's x only if the freed columns join the
  // empty end of the shelf.
  AtlasSlot wider = Place(400, 100);
  EXPECT_EQ(wider.rect.x, c.rect.x) << "the shelf's last picture gives its columns back";
  EXPECT_EQ(TextureAtlas::PageCount(), 1);
}

TEST_F(AtlasTest, ARowOfPagesFullStillTakesSmallPicturesOnTallShelvesAndPrefersThePageAsked) {
  // Two shelves of 500-pixel pictures fill a page's rows.
  std::vector<AtlasSlot> big;
  for (int i = 0; i < 4; ++i) big.push_back(Place(500, 500));
  ASSERT_EQ(TextureAtlas::PageCount(), 1);
  AtlasSlot small = Place(16, 16);
  EXPECT_EQ(small.page, big[0].page) << "a tall shelf's free columns take it rather than a new page";
  // A fifth picture of this size finds no room on the first page and opens a second one.
  AtlasSlot other = Place(500, 500);
  ASSERT_NE(other.page, big[0].page);
  TextureAtlas::Release(big[0]);
  EXPECT_EQ(Place(30, 30, other.page.get()).page, other.page) << "the page asked for, though the first has room";
  // The same request with the first page as its wish lands there, so the wish decides and not the
  // order of the pages.
  EXPECT_EQ(Place(30, 30, big[1].page.get()).page, big[1].page);
}

}  // namespace
