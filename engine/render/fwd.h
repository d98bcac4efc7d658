#pragma once
// The engine/render classes that headers name without needing their definition.

namespace engine {
class Camera;
class DrawList;
class Font;
class Renderer;
class ScrollingTextureRenderer;
class SpriteRenderer;
class Texture;
class Tintable;
}  // namespace engine
