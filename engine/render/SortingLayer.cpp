/*
 * Holds one process-wide list of names whose indices are the layer values; SetLayers replaces it
 * whole and NameToValue searches it. Values handed out earlier do not follow a later change of
 * order.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/detail/Report.h"

namespace engine {

namespace {
std::vector<std::string>& Layers() {
  static std::vector<std::string> layers{"Default"};
  return layers;
}
}  // namespace

void SortingLayer::SetLayers(std::vector<std::string> backToFront) {
  std::set<std::string> seen;
  for (const auto& name : backToFront)
    if (!seen.insert(name).second) {
      Log::Error("[SortingLayer] duplicate layer name '" + name + "'; order unchanged");
      return;
    }
  // A list that already names Default keeps it in place, so {"Sky", "Default"} gives it the value
  // 1, not 0.
  if (!seen.contains("Default")) backToFront.insert(backToFront.begin(), "Default");
  Layers() = std::move(backToFront);
}

int SortingLayer::NameToValue(std::string_view name) {
  const auto& layers = Layers();
  auto it = std::find(layers.begin(), layers.end(), name);
  if (it != layers.end()) return static_cast<int>(it - layers.begin());
  detail::ReportOnce("sorting-layer:" + std::string(name), "[SortingLayer] unknown layer '" + std::string(name) + "'; using Default");
  // Found at once: the list starts with Default and SetLayers stores none without it.
  return NameToValue("Default");
}

}  // namespace engine
