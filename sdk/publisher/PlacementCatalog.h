#pragma once
// The placements the publisher has configured for this game: name, kind and how long an ad takes
// to load.
#include <span>
#include <string_view>

#include "sdk/publisher/PlacementKind.h"

namespace sdk::publisher {

struct PlacementInfo {
  std::string_view name;
  PlacementKind kind;
  double loadSeconds;  // from a request (start-up or the previous ad's end) to loaded, unscaled
};

class PlacementCatalog final {
 public:
  // The placement of that name; null, with a warning, when the publisher knows none.
  static const PlacementInfo* Find(std::string_view name);
  static std::span<const PlacementInfo> All();
};

}  // namespace sdk::publisher
