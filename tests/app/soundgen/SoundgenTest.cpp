// The generated clips: present, loud enough but never clipping, deterministic, free of clicks
// at their edges (effects) or at their seam (loops), and matching the game's sound table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <ostream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "app/soundgen/Clips.h"
#include "app/soundgen/Synth.h"
#include "app/soundgen/Wav.h"

namespace soundgen {
namespace {

// How a clip must begin and end: in silence, or joining itself when played in a loop; a steady
// loop (a texture such as pouring) also keeps one level all through, its seam included.
enum class Ends { Silent, Loop, SteadyLoop };

struct ClipCase {
  std::string_view name;
  double minSeconds;
  double maxSeconds;
  Ends ends = Ends::Silent;
};

void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }

// The sound events in MoxSoundEvents order (value = index + 1), then the music.
constexpr ClipCase kCases[] = {
    {"CupFill", 1.0, 2.0, Ends::SteadyLoop},
    {"ButtonBubble", 0.1, 0.5},
    {"WinMenu", 0.8, 3.0},
    {"StarLevelWin", 1.0, 3.0},
    {"CoinCollect", 0.2, 1.0},
    {"Trash", 0.3, 1.5},
    {"ScanOK", 0.2, 1.0},
    {"ScanKO", 0.3, 1.5},
    {"CloseLid", 0.08, 0.6},
    {"ButtonKO", 0.1, 0.6},
    {"Shake", 0.2, 1.0},
    {"StarLevelIntro", 0.8, 3.0},
    {"BubblePop", 0.08, 0.5},
    {"KeyCollect", 0.3, 1.5},
    {"SkinUnlocked", 0.8, 3.0},
    {"RouletteStep", 0.05, 0.2},
    {"RouletteUnlock", 0.8, 3.0},
    {"ChestRoomEnter", 0.8, 3.0},
    {"ChestRoomOpen", 0.8, 3.0},
    {"StarLevelReward", 0.8, 3.0},
    {"RateOpen", 0.2, 1.0},
    {"Music", 16.0, 30.0, Ends::Loop},
};
constexpr std::size_t kEventCount = 21;  // every case but the music

const ClipInfo& Find(std::string_view name) {
  for (const ClipInfo& clip : AllClips()) {
    if (clip.name == name) {
      return clip;
    }
  }
  throw std::out_of_range("no clip named " + std::string(name));
}

// Each test process renders a clip at most once; the music takes a moment.
const std::vector<std::int16_t>& Rendered(std::string_view name) {
  static std::map<std::string, std::vector<std::int16_t>, std::less<>> cache;
  auto it = cache.find(name);
  if (it == cache.end()) {
    it = cache.emplace(std::string(name), RenderClip(Find(name))).first;
  }
  return it->second;
}

double Dbfs(double amplitude) { return 20.0 * std::log10(amplitude / 32768.0); }

double Rms(const std::vector<std::int16_t>& pcm, std::size_t from, std::size_t count) {
  double sum = 0.0;
  for (std::size_t i = from; i < from + count; ++i) {
    sum += static_cast<double>(pcm[i]) * pcm[i];
  }
  return std::sqrt(sum / static_cast<double>(count));
}

class ClipTest : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClipTest, LengthFitsItsMoment) {
  const double seconds = static_cast<double>(Rendered(GetParam().name).size()) / kSampleRate;
  EXPECT_GE(seconds, GetParam().minSeconds);
  EXPECT_LE(seconds, GetParam().maxSeconds);
}

TEST_P(ClipTest, PeakIsNearFullButNeverReachesIt) {
  const auto& pcm = Rendered(GetParam().name);
  int peak = 0;
  for (const std::int16_t s : pcm) {
    peak = std::max(peak, std::abs(static_cast<int>(s)));
  }
  EXPECT_GT(Dbfs(peak), -6.0);
  EXPECT_LT(peak, 32767) << "a sample at full scale means the clip clips";
}

TEST_P(ClipTest, HasNoDcOffset) {
  const auto& pcm = Rendered(GetParam().name);
  double sum = 0.0;
  for (const std::int16_t s : pcm) {
    sum += s;
  }
  EXPECT_LT(std::fabs(sum / static_cast<double>(pcm.size())), 0.005 * 32768.0);
}

TEST_P(ClipTest, RendersByteIdenticalTwice) {
  const ClipInfo& clip = Find(GetParam().name);
  EXPECT_EQ(EncodeWav(RenderClip(clip), kSampleRate), EncodeWav(RenderClip(clip), kSampleRate));
}

TEST_P(ClipTest, EdgesAreSilentOrTheLoopIsSeamless) {
  const auto& pcm = Rendered(GetParam().name);
  const std::size_t n = pcm.size();
  ASSERT_GT(n, 1000u);
  if (GetParam().ends == Ends::Silent) {
    // A clip that starts or ends away from zero clicks; 8 samples is under 0.2 ms.
    for (std::size_t i = 0; i < 8; ++i) {
      EXPECT_LT(std::abs(pcm[i]), 0.02 * 32768.0) << "sample " << i;
      EXPECT_LT(std::abs(pcm[n - 1 - i]), 0.02 * 32768.0) << "sample " << n - 1 - i;
    }
    return;
  }
  // Played in a loop, the joint (last sample -> first) must go on the way the end was going:
  // no step or change of slope larger than any in the 10 ms before it, else it clicks.
  const auto at = [&](std::size_t i) { return static_cast<double>(pcm[i % n]); };
  const auto step = [&](std::size_t i) { return std::fabs(at(i + 1) - at(i)); };
  const auto bend = [&](std::size_t i) { return std::fabs(at(i + 2) - 2.0 * at(i + 1) + at(i)); };
  constexpr std::size_t kBefore = kSampleRate / 100;
  constexpr double kSlack = 16.0;  // a few LSB, for ends that are nearly silent
  double maxStep = 0.0;
  double maxBend = 0.0;
  for (std::size_t i = n - kBefore; i + 2 < n; ++i) {
    maxStep = std::max(maxStep, step(i));
    maxBend = std::max(maxBend, bend(i));
  }
  EXPECT_LE(step(n - 1), 1.5 * maxStep + kSlack) << "the seam jumps";
  EXPECT_LE(bend(n - 2), 1.5 * maxBend + kSlack) << "the slope breaks at the seam";
  EXPECT_LE(bend(n - 1), 1.5 * maxBend + kSlack) << "the slope breaks at the seam";
  if (GetParam().ends == Ends::SteadyLoop) {
    // No swell or dip, at the seam or anywhere: every 0.1 s stays within 3 dB of the whole.
    const double whole = Rms(pcm, 0, n);
    constexpr std::size_t kWindow = kSampleRate / 10;
    for (std::size_t from = 0; from + kWindow <= n; from += kWindow) {
      EXPECT_NEAR(20.0 * std::log10(Rms(pcm, from, kWindow) / whole), 0.0, 3.0) << "at " << from;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Clips, ClipTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ClipCase>& paramInfo) { return std::string(paramInfo.param.name); });

TEST(Soundgen, MakesExactlyTheClipsOfTheTableInEventOrder) {
  const auto clips = AllClips();
  ASSERT_EQ(clips.size(), std::size(kCases));
  for (std::size_t i = 0; i < clips.size(); ++i) {
    EXPECT_EQ(clips[i].name, kCases[i].name);
    EXPECT_EQ(clips[i].kind == ClipKind::Loop, kCases[i].ends != Ends::Silent) << clips[i].name;
  }
}

TEST(Soundgen, SoundTableNamesEveryEventClipInOrder) {
  std::ifstream file(std::string(MOX_CONTENT_DIR) + "/sounds.json");
  ASSERT_TRUE(file) << "content/sounds.json is missing";
  const auto table = nlohmann::json::parse(file);
  ASSERT_TRUE(table.is_array());
  ASSERT_EQ(table.size(), kEventCount + 1);
  EXPECT_EQ(table[0].at("Event"), "None");
  EXPECT_TRUE(table[0].at("Clip").is_null());
  for (std::size_t value = 1; value <= kEventCount; ++value) {
    const auto& entry = table[value];
    const std::string name(kCases[value - 1].name);
    EXPECT_EQ(entry.at("Event"), name) << "entry " << value;
    EXPECT_EQ(entry.at("Clip"), name + ".wav") << "entry " << value;
    const double volume = entry.at("DefaultVolumeScale").get<double>();
    EXPECT_GE(volume, 0.4) << name;
    EXPECT_LE(volume, 1.0) << name;
  }
}

TEST(Wav, HeaderDescribesMono16BitPcmAt44100) {
  const std::vector<std::int16_t> pcm = {0, 1, -2, 32000};
  const auto bytes = EncodeWav(pcm, kSampleRate);
  ASSERT_EQ(bytes.size(), 44u + 2u * pcm.size());
  const auto u32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16) |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
  };
  const auto u16 = [&](std::size_t at) { return bytes[at] | bytes[at + 1] << 8; };
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  EXPECT_EQ(u32(4), bytes.size() - 8);
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(u16(20), 1);  // PCM
  EXPECT_EQ(u16(22), 1);  // mono
  EXPECT_EQ(u32(24), 44100u);
  EXPECT_EQ(u32(28), 88200u);
  EXPECT_EQ(u16(32), 2);
  EXPECT_EQ(u16(34), 16);
  EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");
  EXPECT_EQ(u32(40), 8u);
  EXPECT_EQ(static_cast<std::int16_t>(u16(44 + 2 * 2)), -2);
  EXPECT_EQ(static_cast<std::int16_t>(u16(44 + 3 * 2)), 32000);
}

}  // namespace
}  // namespace soundgen
