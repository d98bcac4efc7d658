// The drink pictures painted in code, read back pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "scene/RecipePictures.h"

using quorvin::mox::scene::RecipePictures;

namespace {

// Paints drink pictures and checks them by the alpha of their pixels: how many are covered, how
// two halves add up to a whole, and whether chosen points are full or empty. Each test makes its
// own painter and reads the textures directly, with x from the left and y down from the top.
constexpr float HEIGHT = 240;  // pixels, at one pixel per UI unit

float Alpha(const engine::SpritePtr& sprite, int x, int y) { return sprite->texture()->GetPixel(x, y).a; }

// Pixels at least half covered.
int Covered(const engine::SpritePtr& sprite) {
  const engine::Texture& t = *sprite->texture();
  int n = 0;
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) n += t.GetPixel(x, y).a >= 0.5f;
  return n;
}

TEST(RecipePicturesTest, TwoToppingsShareTheirQuantitysPearls) {
  RecipePictures pictures(1);
  EXPECT_EQ(Covered(pictures.CirclesSingle(HEIGHT, 0)), 0) << "no topping, no pearl";
  // Starting from 0 makes quantity 1 cover at least one pixel, and each larger quantity more than
  // the one before.
  int previous = 0;
  for (int q = 1; q <= 3; ++q) {
    engine::SpritePtr single = pictures.CirclesSingle(HEIGHT, q);
    engine::SpritePtr first = pictures.CirclesHalfHalf(HEIGHT, q, 0), second = pictures.CirclesHalfHalf(HEIGHT, q, 1);
    const engine::Texture& t = *single->texture();
    for (int y = 0; y < t.height(); ++y)
      for (int x = 0; x < t.width(); ++x) {
        float a = Alpha(first, x, y), b = Alpha(second, x, y);
        // Both halves may be partly covered along an edge, but no pixel may be nearly solid in
        // both.
        ASSERT_FALSE(a > 0.9f && b > 0.9f) << "q " << q << " at " << x << ", " << y << ": the halves overlap";
        ASSERT_NEAR(std::max(a, b), Alpha(single, x, y), 0.35f) << "q " << q << " at " << x << ", " << y;
      }
    int covered = Covered(single);
    EXPECT_GT(covered, previous) << "more pearls for quantity " << q;
    // If the whole covers 400 pixels, the halves may differ by up to 100.
    EXPECT_NEAR(Covered(first), Covered(second), static_cast<float>(covered) * 0.25f) << "q " << q;
    previous = covered;
  }
}

TEST(RecipePicturesTest, TheLiquidFillsTheGlassBelowItsSurface) {
  RecipePictures pictures(1);
  engine::SpritePtr liquid = pictures.GlassLiquid(HEIGHT);
  float frame = HEIGHT / RecipePictures::GLASS_FRAME.y;  // pixels per unit of the cups' frame
  // In a 300 by 360 frame one unit is 2/3 pixel at this height, so (150, 220) reads pixel (100,
  // 146); the cast drops the fraction.
  auto at = [&](float x, float y) { return Alpha(liquid, static_cast<int>(x * frame), static_cast<int>(y * frame)); };
  EXPECT_EQ(liquid->texture()->width(), static_cast<int>(std::lround(HEIGHT * 300 / 360)));
  EXPECT_EQ(at(150, 40), 0) << "above the surface";
  EXPECT_EQ(at(150, 220), 1) << "in the middle of the drink";
  EXPECT_EQ(at(40, 330), 0) << "outside the glass's rounded foot";
  EXPECT_EQ(at(150, 340), 1) << "down to the glass's floor";
}

TEST(RecipePicturesTest, TheLiquidWindowRollsAndKeepsItsRoundCorners) {
  RecipePictures pictures(1);
  auto frames = pictures.LiquidFrames({200, 100}, 40, 8);
  ASSERT_EQ(frames->size(), 8u);
  const engine::Texture& a = *frames->at(0);
  const engine::Texture& b = *frames->at(2);
  int differing = 0;
  // Each column whose alpha changes by more than half adds 1; softer changes at the wave's edge
  // don't count.
  for (int x = 0; x < a.width(); ++x) differing += std::fabs(a.GetPixel(x, 33).a - b.GetPixel(x, 33).a) > 0.5f;  // across the wave
  EXPECT_GT(differing, 10) << "the surface moves from frame to frame";
  EXPECT_EQ(a.GetPixel(1, 98).a, 0) << "a rounded corner";
  EXPECT_GT(a.GetPixel(100, 90).a, 0.99f) << "full of liquid near the bottom";
}

}  // namespace
