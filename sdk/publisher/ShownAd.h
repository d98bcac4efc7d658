#pragma once
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "sdk/publisher/PlacementKind.h"

namespace sdk::publisher {

// A stand-in ad on screen, as its views need it.
struct ShownAd {
  std::string_view name;  // the catalog's name, valid for the program's life
  PlacementKind kind;
  double openedAt;                       // unscaled seconds
  engine::Ref<engine::GameObject> area;  // natives: the object of the UI rectangle to lay out in
};

}  // namespace sdk::publisher
