#pragma once
// Loads faces by role and pixel size from the configured files and keeps them. A missing or broken
// font file is reported once, naming the file; its role then falls back to the fallback face.
#include "engine/render/Font.h"
#include "engine/render/TextStyle.h"

namespace engine {

class FontLibrary final {
 public:
  static constexpr int MaxPixelSize = 1024;

  // Sets the files and drops every loaded font and cached line (the platform sets the studio's faces at start).
  static void SetFiles(FontFiles files);
  // The font of a role at a pixel size (clamped to 1..MaxPixelSize), loaded on first use; owned by the library.
  static Font& Get(FontRole role, int pixelSize);
  // Drops every loaded font; references from Get become invalid.
  static void ReleaseAll();
};

}  // namespace engine
