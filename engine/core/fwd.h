#pragma once
// The engine/core classes that headers name without needing their definition.

namespace engine {
class Component;
class Engine;
class GameObject;
class Object;
class Scene;
class Transform;
}  // namespace engine
