#pragma once
// What a graphic draws with: the draw list (its transform already maps the graphic's rectangle space to
// pixels), the alpha its canvas groups give it, and a scratch mesh to fill without allocating.
namespace engine {
class DrawList;
}

namespace engine::ui {

class UiMesh;

struct UiDrawContext {
  DrawList& list;
  float alpha = 1;
  UiMesh& scratch;
};

}  // namespace engine::ui
