// soundgen OUTDIR: synthesizes every clip of the game into OUTDIR as <Name>.wav.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/soundgen/Clips.h"
#include "app/soundgen/Wav.h"

namespace {

// Written beside the target and renamed over it, so an interrupted build never leaves a
// truncated clip that looks up to date.
void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      throw std::runtime_error("cannot write " + temporary.string());
    }
  }
  std::filesystem::rename(temporary, path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen OUTDIR\n");
    return 2;
  }
  try {
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    for (const soundgen::ClipInfo& clip : soundgen::AllClips()) {
      const auto pcm = soundgen::RenderClip(clip);
      WriteFile(dir / (std::string(clip.name) + ".wav"), soundgen::EncodeWav(pcm, soundgen::kSampleRate));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "soundgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
