#pragma once
// Named sorting layers, back to front. A renderer stores a layer's value (its place in this order);
// "Default" is always present.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer final {
 public:
  // Names the layers from back to front; "Default" is added at the front of the list when missing.
  // Duplicates are refused (logged) and the old order kept.
  static void SetLayers(std::vector<std::string> backToFront);
  // The value of a named layer; an unknown name is logged once and gives Default's value.
  static int NameToValue(std::string_view name);
};

}  // namespace engine
