#include "tests/engine/render/RenderTestSupport.h"

#include "engine/render/ScrollingTextureRenderer.h"

using namespace rendertest;

TEST_F(RenderTest, ScrollingTextureRepeatsAndSlidesByItsOffset) {
  // Left half red, right half blue.
  std::vector<std::uint8_t> px;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) px.insert(px.end(), {std::uint8_t(x < 2 ? 255 : 0), 0, std::uint8_t(x < 2 ? 0 : 255), 255});
  auto& belt = scene.CreateGameObject("belt")->AddComponent<ScrollingTextureRenderer>();
  belt.SetTexture(Texture::FromPixels(4, 2, px));
  belt.SetSize({8, 2});          // pixels 10..90 across
  belt.SetTextureScale({2, 1});  // two repeats: red, blue, red, blue, 20 pixels each
  Frame();
  const int columns[] = {15, 35, 55, 75};
  const Color unscrolled[] = {Red, Blue, Red, Blue};
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Near(Pixel(columns[i], 50), unscrolled[i])) << columns[i];
  EXPECT_TRUE(Near(Pixel(5, 50), Background));

  belt.SetTextureOffset({1.5f, 0});  // half a repeat on: every stripe moves 20 pixels left
  EXPECT_FLOAT_EQ(belt.textureOffset().x, 0.5f);
  Frame();
  const Color scrolled[] = {Blue, Red, Blue, Red};
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Near(Pixel(columns[i], 50), scrolled[i])) << columns[i];
}
