#pragma once

#include "engine/core/fwd.h"
// An object template: a named builder that fills a fresh game object (and may add children).
#include <functional>
#include <string>

namespace engine {

struct Prefab {
  std::string name;
  std::function<void(GameObject&)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
