#pragma once
// The game's sound clips: one per MoxSoundEvents value except None, in event order, then the
// background music loop. Each renders the same samples on every run.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "app/soundgen/Synth.h"

namespace soundgen {

// An effect starts and ends in silence; a loop's end joins its start seamlessly.
enum class ClipKind { Effect, Loop };

struct ClipInfo {
  std::string_view name;  // the event name; the file is name + ".wav"
  ClipKind kind;
  double peakDb;          // peak level of the finished clip, dBFS
  Samples (*render)();    // the raw recipe, before finishing
};

// Every clip: the 21 sound events in MoxSoundEvents order (CupFill = 1 first), then Music.
std::span<const ClipInfo> AllClips();

// The finished clip as 16-bit PCM at kSampleRate: DC removed, edges faded (effects) or left
// seamless (loops), normalized to its peak level.
std::vector<std::int16_t> RenderClip(const ClipInfo& clip);

}  // namespace soundgen
