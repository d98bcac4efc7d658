// One UI frame of a busy screen: 300 elements in nested layout groups (pills, images, labels, rich
// labels under a mask), laid out and turned into a draw list. Reports allocations per frame too.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/RoundedRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine;
using namespace engine::ui;

// Attaches no component: callers add the layout group or widget through the returned element's
// game object.
RectTransform& Child(Transform& parent, Vec2 size) {
  RectTransform& rt = RectTransform::Create("Element", &parent);
  rt.SetSizeDelta(size);
  return rt;
}

void BM_LayoutAndDrawList300(benchmark::State& state) {
  Engine engine{{"/tmp/mox-bench-ui"}};
  UiSystem& ui = engine.AddSubsystem<UiSystem>();
  Screen::SetSize(1080, 1920);
  FontLibrary::SetFiles(FontFiles::InFolder(std::string(MOX_ASSET_DIR) + "/fonts"));
  std::vector<std::uint8_t> pixels(32 * 32 * 4, 255);
  SpritePtr sprite = Sprite::Create({Texture::FromPixels(32, 32, pixels, "icon"), {}, {0.5f, 0.5f}, 100});
  // The rich labels below name this sprite in their text, so it is registered before any of them
  // is made.
  RichLabel::RegisterSprite("Coin", sprite);

  RectTransform& root = RectTransform::Create("Canvas");
  root.gameObject().AddComponent<Canvas>();
  RectTransform& list = Child(root, {1000, 1800});
  list.gameObject().AddComponent<Mask>();
  auto& column = list.gameObject().AddComponent<VerticalLayoutGroup>();
  column.SetSpacing(8);
  // The column controls both sizes of its rows, which is why a row can be created with a width of
  // 0.
  column.SetControlChildSize(Axis::Horizontal, true);
  column.SetControlChildSize(Axis::Vertical, true);
  int elements = 0;
  for (int r = 0; r < 30; ++r) {
    RectTransform& row = Child(list, {0, 52});
    auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    group.SetPadding({8, 8, 4, 4});
    group.SetSpacing(6);
    // Rows control only the width of their children. The height stays at 44, which with 4 of
    // padding above and below fills the row's 52.
    group.SetControlChildSize(Axis::Horizontal, true);
    // Nine children and the row itself make 10 elements, and 30 rows make the 300 reported.
    for (int i = 0; i < 9; ++i, ++elements) {
      RectTransform& e = Child(row, {80, 44});
      // i runs from 0 to 8, so a row holds three pills and two each of images, labels and rich
      // labels: 90, 60, 60 and 60 in all.
      switch (i % 4) {
        case 0: e.gameObject().AddComponent<RoundedRect>().SetSlab(Color::FromHex(0x27A154), 6); break;
        case 1: e.gameObject().AddComponent<Image>().SetSprite(sprite); break;
        // Numbers run from 0 to 269 with no repeats, so no two labels show the same text.
        case 2: e.gameObject().AddComponent<Label>().SetText(std::to_string(r * 9 + i)); break;
        default: e.gameObject().AddComponent<RichLabel>().SetText("+5 <sprite name=\"Coin\">"); break;
      }
    }
    ++elements;  // the row itself
  }
  DrawList drawList;
  Mat4 toPixels;
  // Three untimed passes on the same draw list, so first-time layout, text and buffer work falls
  // outside the measurement. The order matters: Refresh settles the layout that Draw reads, and
  // Clear keeps one frame's commands from piling onto the last.
  for (int warm = 0; warm < 3; ++warm) {
    ui.Refresh();
    drawList.Clear();
    ui.Draw(drawList, toPixels);
  }
  long allocations = 0;
  for (auto _ : state) {
    // Counted around the frame's own three calls, so allocations made by the benchmark loop
    // between frames stay out of the sum.
    long before = bench::Allocations();
    ui.Refresh();
    drawList.Clear();
    ui.Draw(drawList, toPixels);
    allocations += bench::Allocations() - before;
    benchmark::DoNotOptimize(drawList.commands().data());
  }
  state.counters["elements"] = elements;
  // kAvgIterations divides the sum by the number of iterations: 500 allocations over 1000 frames
  // show as 0.5.
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LayoutAndDrawList300)->Unit(benchmark::kMicrosecond);

}  // namespace
