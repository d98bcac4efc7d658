#pragma once
// The scene classes that headers name without needing their definition.

namespace quorvin::mox::scene {
struct InGameScreen;
class PixelCanvas;
class ScenePictures;
struct SkinShop;
class UiKit;
}  // namespace quorvin::mox::scene
