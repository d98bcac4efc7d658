#pragma once

#include "engine/core/fwd.h"
#include "publisher/fwd.h"
// The publisher glue's objects: the manager with its background music, and a canvas of its own over
// every screen (so the screens' input lock never holds it) carrying the bottom native-ad area, the
// floating notice and the exit panel, built inactive. The home screen's native-ad area belongs to the
// home screen. Sizes in UI units of the 1080 x 1920 reference.
#include <filesystem>

namespace quorvin::mox::scene {

struct PublisherObjects {
  publisher::PimloManager* manager = nullptr;       // its home-screen area is for the caller to set
  publisher::ExitPanelScript* exitPanel = nullptr;  // so is its home screen
};

class PublisherBuilder final {
 public:
  // Over the screens and their black fade.
  static constexpr int CANVAS_SORTING_ORDER = 100;
  static constexpr float MUSIC_VOLUME = 0.5f;

  // The music comes from soundDir (Music.wav), streamed as it plays; it is set up, not started.
  static PublisherObjects Build(engine::Scene& scene, const std::filesystem::path& soundDir);
};

}  // namespace quorvin::mox::scene
