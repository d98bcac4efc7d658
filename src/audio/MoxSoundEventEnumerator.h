#pragma once
#include <filesystem>
#include <memory>

#include "toolkit/sound/SoundEventEnumerator.h"

namespace quorvin::mox::audio {

// The game's sound table: entry n is the sound of the MoxSoundEvents value n.
class MoxSoundEventEnumerator final : public nimbrel::sound::SoundEventEnumerator {
 public:
  using SoundEventEnumerator::SoundEventEnumerator;

  // Reads the table file (sounds.json): a list with one entry per event in value order, each
  // {"Event": name, "Clip": a file name in clipDir, with no folder part (null for None), "DefaultVolumeScale": >= 0, 1 when
  // left out}. Throws data::ContentError listing every problem as "file: entry: field: problem".
  // A clip file that cannot be read is reported by name and plays silence.
  // Reads the table without loading a clip: the same errors as Load.
  static void Check(const std::filesystem::path& tablePath);
  static std::shared_ptr<const MoxSoundEventEnumerator> Load(const std::filesystem::path& tablePath,
                                                             const std::filesystem::path& clipDir);
};

}  // namespace quorvin::mox::audio
