/*
 * Turns a size in world units into whole pixels and asks the engine for the SVG at that size,
 * passing 0 for the side that follows the picture's proportions.
 */
#include "scene/ScenePictures.h"

#include <cmath>

#include "engine/render/TextureCache.h"

namespace quorvin::mox::scene {

engine::SpritePtr ScenePictures::Load(const std::string& contentPath, float worldWidth, engine::Vec2 pivot) const {
  // A picture 1.5 units wide is rasterized 300 pixels wide.
  const int pixels = static_cast<int>(std::lround(worldWidth * PIXELS_PER_UNIT));
  return engine::Sprite::FromSvg({(m_ContentDir / contentPath).string(), pixels, 0, pivot, PIXELS_PER_UNIT});
}

std::shared_ptr<engine::Texture> ScenePictures::Texture(const std::string& contentPath, float worldHeight) const {
  const int pixels = static_cast<int>(std::lround(worldHeight * PIXELS_PER_UNIT));
  return engine::TextureCache::Svg((m_ContentDir / contentPath).string(), 0, pixels);
}

}  // namespace quorvin::mox::scene
