#pragma once
// Named layers 0..31. A few are built in; the game names the rest at start-up.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask final {
 public:
  static constexpr int Count = 32;
  // The index of a named layer, or -1.
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  // Names a layer; refused (logged) for an index outside 0..31.
  static void SetLayerName(int layer, std::string name);
  static unsigned GetMask(std::initializer_list<std::string_view> names);
  static constexpr unsigned Everything = 0xffffffffu;
};

}  // namespace engine
