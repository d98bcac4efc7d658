// Any bytes as the text of a rich label (inline <sprite> and <color> tags): it is measured and laid out
// without crashing, and its size is finite and not negative.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/UiSystem.h"

using namespace engine;
using namespace engine::ui;

namespace {

// One engine and canvas for the whole run; each input gets a fresh label.
struct World {
  Engine engine{{"/tmp"}};
  UiSystem& ui = engine.AddSubsystem<UiSystem>();
  Canvas* canvas = nullptr;
  World() {
    Log::SetEchoToStderr(false);
    FontLibrary::SetFiles(FontFiles::InFolder(std::string(MOX_ASSET_DIR) + "/fonts"));
    Screen::SetSize(1080, 1920);
    canvas = &RectTransform::Create("Canvas").gameObject().AddComponent<Canvas>();
    std::vector<std::uint8_t> pixels(16 * 8 * 4, 255);
    RichLabel::RegisterSprite("Coin", Sprite::Create({Texture::FromPixels(16, 8, pixels, "coin"), {}, {0.5f, 0.5f}, 100}));
    ui.Refresh();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World world;
  RectTransform& rt = RectTransform::Create("Label", &world.canvas->transform());
  rt.SetSizeDelta({600, 200});
  auto& label = rt.gameObject().AddComponent<RichLabel>();
  label.SetFontSize(48);
  label.SetText(std::string(reinterpret_cast<const char*>(data), size));
  Vec2 text = label.TextSize();
  float preferred = label.LayoutSizesAlong(Axis::Horizontal).preferred;
  if (!std::isfinite(text.x) || !std::isfinite(text.y) || text.x < 0 || text.y < 0 || !std::isfinite(preferred)) std::abort();
  world.engine.scene().DestroyImmediate(&rt.gameObject());
  return 0;
}
