/*
 * Looks a picture up by path and requested size in one process-wide map and loads it on a miss;
 * entries stay until Clear.
 */
#include "engine/render/TextureCache.h"

#include <map>
#include <tuple>

namespace engine {

namespace {
using Key = std::tuple<std::string, int, int>;
std::map<Key, std::shared_ptr<Texture>>& Entries() {
  static std::map<Key, std::shared_ptr<Texture>> entries;
  return entries;
}
}  // namespace

std::shared_ptr<Texture> TextureCache::Svg(const std::string& path, int width, int height) {
  auto& entries = Entries();
  // The size is keyed as asked, so (path, 64, 0) and (path, 64, 64) are two entries even if both
  // come out alike.
  Key key{path, width, height};
  if (auto it = entries.find(key); it != entries.end()) return it->second;
  auto texture = Texture::FromSvgFile(path, width, height);
  entries.emplace(std::move(key), texture);
  return texture;
}

void TextureCache::Clear() { Entries().clear(); }

std::size_t TextureCache::Size() { return Entries().size(); }

}  // namespace engine
