#pragma once
// The dispenser above the cup, its nozzle 0.8 below its centre, where the pieces start, and the
// "Ingredients" object that parents every piece.
namespace engine {
class Scene;
}

namespace quorvin::mox {
class Cup;
class FluidDispenser;
}  // namespace quorvin::mox

namespace quorvin::mox::scene {

class ScenePictures;

class DispenserBuilder final {
 public:
  static FluidDispenser& Build(engine::Scene& scene, const ScenePictures& pictures, Cup& cup);
};

}  // namespace quorvin::mox::scene
