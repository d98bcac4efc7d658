#pragma once
// The engine/ui classes that headers name without needing their definition.

namespace engine::ui {
class Button;
class Canvas;
class CanvasGroup;
class Graphic;
class GraphicRaycaster;
class HorizontalLayoutGroup;
class Image;
class Label;
class RawImage;
class RectTransform;
class RoundedRect;
class ScrollRect;
struct UiDrawContext;
class UiHeadlessDriver;
class UiMesh;
class UiSystem;
}  // namespace engine::ui
