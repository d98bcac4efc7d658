#pragma once
// The gameplay classes that headers name without needing their definition.

namespace quorvin::mox {
class Conveyor;
class Cup;
class CupPictureTarget;
class FluidDispenser;
class FluidHolder;
class FluidRenderer;
class GravityManager;
class InGameIngredient;
class MainCamera;
class PowerupManager;
class UICupCamera;
}  // namespace quorvin::mox
