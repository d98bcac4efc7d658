#pragma once

#include "engine/render/fwd.h"
#include "engine/ui/fwd.h"
// What a graphic draws with: the draw list (its transform already maps the graphic's rectangle space to
// pixels), the alpha its canvas groups give it, and a scratch mesh to fill without allocating.

namespace engine::ui {

struct UiDrawContext {
  DrawList& list;
  float alpha = 1;
  UiMesh& scratch;
};

}  // namespace engine::ui
