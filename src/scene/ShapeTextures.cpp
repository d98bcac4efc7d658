/*
 * Draws white shapes into a mask of opacities and turns the mask into a texture. Disc and
 * RoundedRect both fill one rounded rectangle as large as the canvas; Coverage gives each pixel
 * its share, which smooths the edges.
 */
#include "scene/ShapeTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace quorvin::mox::scene {

namespace {

// How much of the pixel at (x, y) a rounded rectangle covers: centre (cx, cy), half sizes (hx, hy).
float Coverage(int x, int y, float cx, float cy, float hx, float hy, float radius) {
  // Measures from the pixel's centre, hence the 0.5, to the rectangle that the corner circles'
  // centres span.
  const float px = std::fabs(static_cast<float>(x) + 0.5f - cx) - (hx - radius);
  const float py = std::fabs(static_cast<float>(y) + 0.5f - cy) - (hy - radius);
  const float outside = std::hypot(std::max(px, 0.0f), std::max(py, 0.0f)) + std::min(std::max(px, py), 0.0f);
  // The distance to the edge is negative inside, and an edge through the pixel's centre gives 0.5.
  // In a disc of diameter 4, pixel (0, 0) is 2.12 from the centre, 0.12 past the radius, and gets
  // 0.38.
  return engine::Clamp01(0.5f - (outside - radius));
}

class AlphaMask {
 public:
  AlphaMask(int width, int height)
      : m_Width(width), m_Height(height), m_Alpha(static_cast<std::size_t>(width * height), 0) {}

  // Lays a rounded rectangle of the given opacity over what is there.
  void Fill(float cx, float cy, float hx, float hy, float radius, float opacity) {
    for (int y = 0; y < m_Height; ++y)
      for (int x = 0; x < m_Width; ++x) {
        float& a = m_Alpha[static_cast<std::size_t>(y * m_Width + x)];
        const float c = Coverage(x, y, cx, cy, hx, hy, radius) * opacity;
        // Layers add up without passing 1: 0.5 over 0.5 gives 0.75.
        a = c + a * (1 - c);
      }
  }

  std::shared_ptr<engine::Texture> Make(const char* name) const {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(m_Alpha.size() * 4);
    // Even clear pixels are white, so only alpha shapes the edge when a renderer tints it.
    for (float a : m_Alpha) rgba.insert(rgba.end(), {255, 255, 255, static_cast<std::uint8_t>(std::lround(a * 255))});
    return engine::Texture::FromPixels(m_Width, m_Height, rgba, name);
  }

 private:
  int m_Width;
  int m_Height;
  std::vector<float> m_Alpha;
};

}  // namespace

std::shared_ptr<engine::Texture> ShapeTextures::Disc(int diameter) {
  const float half = static_cast<float>(diameter) / 2;
  AlphaMask canvas(diameter, diameter);
  // With both half sizes equal to the radius, the rectangle shrinks to a circle.
  canvas.Fill(half, half, half, half, half, 1);
  return canvas.Make("Disc");
}

std::shared_ptr<engine::Texture> ShapeTextures::RoundedRect(int width, int height, float radius) {
  AlphaMask canvas(width, height);
  // The radius is expected to be at most half the shorter side.
  canvas.Fill(static_cast<float>(width) / 2, static_cast<float>(height) / 2, static_cast<float>(width) / 2,
              static_cast<float>(height) / 2, radius, 1);
  return canvas.Make("RoundedRect");
}

}  // namespace quorvin::mox::scene
