#pragma once
#include "engine/audio/AudioClip.h"

namespace nimbrel::sound {

// What one sound event plays, and how loud by default.
struct GameSound {
  float DefaultVolumeScale = 1.0f;
  engine::AudioClipPtr Clip;
};

}  // namespace nimbrel::sound
