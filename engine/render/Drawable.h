#pragma once
// Base of the components a camera draws in the world (sprites, scrolling textures). Enabled ones are
// registered, so the renderer never searches the scene. Sorted by sorting layer, then order, then
// creation (earlier first).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/fwd.h"

namespace engine {

class Drawable : public Component {
 public:
  ~Drawable() override;

  int sortingLayer() const { return m_SortingLayer; }
  void SetSortingLayerName(std::string_view name);
  int sortingOrder() const { return m_SortingOrder; }
  void SetSortingOrder(int order) { m_SortingOrder = order; }
  std::uint64_t creationSerial() const { return m_Serial; }

  // Emits the geometry; worldToPixel maps world positions to the target's pixels.
  virtual void Draw(DrawList& list, const Mat4& worldToPixel) const = 0;

  // Enabled drawables of every scene, in the order they were enabled.
  static const std::vector<Drawable*>& Enabled();

 protected:
  Drawable();
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Unregister();

  int m_SortingLayer = 0;
  int m_SortingOrder = 0;
  std::uint64_t m_Serial;
  bool m_Registered = false;
};

}  // namespace engine
