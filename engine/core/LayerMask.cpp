/*
 * Translates between layer names, indices and bit masks through one table of 32 strings, in which
 * an empty string marks an unnamed layer. Reads and renames all go through Names(), which fills in
 * the built-in names on first use.
 */
#include "engine/core/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::array<std::string, LayerMask::Count>& Names() {
  static std::array<std::string, LayerMask::Count> names = [] {
    std::array<std::string, LayerMask::Count> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  auto& names = Names();
  // Unnamed slots are skipped, so an empty name gives -1 rather than the first free slot. If two
  // layers share a name, the lower index wins.
  for (int i = 0; i < Count; ++i)
    if (!names[static_cast<std::size_t>(i)].empty() && names[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= Count) return {};
  return Names()[static_cast<std::size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= Count) {
    Log::Error("[LayerMask] layer index out of range: " + std::to_string(layer));
    return;
  }
  Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

// Unknown names add no bit. With the built-in names, {"Water", "UI"} gives 1 << 4 | 1 << 5 = 48.
unsigned LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  for (auto n : names)
    if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
  return mask;
}

}  // namespace engine
