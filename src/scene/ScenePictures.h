#pragma once
// Pictures of the content folder (SVG) as sprites of a given size in the world, rasterized at the
// scene's pixel density so they stay crisp on a phone.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace quorvin::mox::scene {

class ScenePictures final {
 public:
  // Raster pixels per world unit: a 1920-pixel-tall screen showing 12 world units needs 160.
  static constexpr float PIXELS_PER_UNIT = 200;

  explicit ScenePictures(std::filesystem::path contentDir) : m_ContentDir(std::move(contentDir)) {}

  // The picture at `contentPath` (inside the content folder), `worldWidth` world units wide, its
  // height following the picture's proportions.
  engine::SpritePtr Load(const std::string& contentPath, float worldWidth, engine::Vec2 pivot = {0.5f, 0.5f}) const;
  // The picture as a texture for a surface `worldHeight` world units tall (a belt that repeats it).
  std::shared_ptr<engine::Texture> Texture(const std::string& contentPath, float worldHeight) const;

 private:
  std::filesystem::path m_ContentDir;
};

}  // namespace quorvin::mox::scene
