#pragma once
// The demo's world: a camera over the counter, a cup on a moving belt, the dispenser and a row of faces.
#include <string>

namespace engine {
class Scene;
}

namespace demo {

// Builds the scene; pictures are read from `spritesFolder` and rasterized for the current screen.
void BuildDemoScene(engine::Scene& scene, const std::string& spritesFolder);

}  // namespace demo
