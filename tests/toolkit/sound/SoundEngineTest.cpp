/*
 * Checks playing sounds by event through the static SoundEngine calls, against real clips written
 * to disk and an audio system that records its plays. One-shots share the source on the engine's
 * object, while a dedicated event gets a source of its own that is removed once it falls silent.
 * Mute locks and the sound switch decide whether anything new may start. The fixture builds the
 * table, the sound object and a stepped driver afresh for each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "toolkit/sound/SoundEngine.h"
#include "support/WavFile.h"

using nimbrel::sound::GameSound;
using nimbrel::sound::SoundEngine;
using nimbrel::sound::SoundEventEnumerator;

namespace {

// The value of an event is its index in the fixture's table, so the order here and there must
// match.
enum class Sfx { None, Click, Pour };
const char* ToString(Sfx e) {
  switch (e) {
    case Sfx::None: return "None";
    case Sfx::Click: return "Click";
    case Sfx::Pour: return "Pour";
  }
  return "?";
}

struct SoundEngineTest : ::testing::Test {
  SoundEngineTest() {
    engine::Log::SetEchoToStderr(false);
    // The folder must exist before Clip writes its files into it.
    std::filesystem::create_directories(dir);
    // Entry 0 stands for None and has no clip; Click lasts 0.35 s at volume 0.8 and Pour 1 s at
    // 0.6.
    auto table = std::make_shared<SoundEventEnumerator>(
        std::vector<GameSound>{{1.0f, nullptr}, {0.8f, Clip("Click", 0.35f)}, {0.6f, Clip("Pour", 1.0f)}});
    sound = &engine.scene().CreateGameObject("Sound")->AddComponent<SoundEngine>(table);
    shared = sound->GetComponent<engine::AudioSource>();
  }
  ~SoundEngineTest() override { engine::Log::SetEchoToStderr(true); }

  // Writes a real wave file and loads it back; the file's name becomes the clip's name, which the
  // play history reports.
  engine::AudioClipPtr Clip(const std::string& name, float seconds) const {
    std::string path = dir + "/" + name + ".wav";
    mox_test::WriteWav(path, seconds);
    return engine::AudioClip::Load(path);
  }
  std::size_t Plays() const { return audio.History().size(); }
  // Call only after a play, since it reads the last history entry.
  float LastVolume() const { return audio.History().back().volume; }
  std::size_t SourceCount() const { return sound->gameObject().GetComponents<engine::AudioSource>().size(); }

  // One folder per test: CTest runs tests side by side.
  std::string dir =
      ::testing::TempDir() + "/mox-sound-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
  // The order of these members matters: the engine needs `dir`, and the audio system and the
  // driver need the engine.
  engine::Engine engine{{dir}};
  engine::AudioSystem& audio = engine.AddSubsystem<engine::AudioSystem>(engine::AudioSystemDef{true});
  engine::HeadlessDriver driver{engine, 0.1f};
  SoundEngine* sound = nullptr;
  engine::AudioSource* shared = nullptr;
};

}  // namespace

TEST_F(SoundEngineTest, OneShotsPlayAtTheDefaultOrTheOverrideVolume) {
  SoundEngine::PlayEvent(Sfx::Click);
  ASSERT_EQ(Plays(), 1u);
  EXPECT_EQ(audio.History().back().clip, "Click");
  EXPECT_FLOAT_EQ(LastVolume(), 0.8f);
  SoundEngine::PlayEvent(Sfx::Pour, 0.5f);
  EXPECT_FLOAT_EQ(LastVolume(), 0.5f);
  // One-shots overlap on the shared source; no source is created for them.
  EXPECT_EQ(shared->PlayingOneShots(), 2);
  EXPECT_EQ(SourceCount(), 1u);

  auto dedicated = SoundEngine::PlayDedicatedEvent(Sfx::Pour, 0.5f);
  ASSERT_TRUE(dedicated);
  EXPECT_FLOAT_EQ(dedicated->volume(), 0.5f);
  EXPECT_FLOAT_EQ(SoundEngine::PlayDedicatedEvent(Sfx::Click)->volume(), 0.8f);
}

TEST_F(SoundEngineTest, NothingPlaysWhileSoundIsOffOrLocked) {
  struct Case {
    const char* name;
    bool enabled;
    const char* lock;  // null for none
  };
  for (const Case& c : {Case{"sound off", false, nullptr}, Case{"locked", true, "Ad"}, Case{"both", false, "Ad"}}) {
    SCOPED_TRACE(c.name);
    SoundEngine::EnableSound(c.enabled);
    if (c.lock) SoundEngine::AddMuteLock(c.lock);
    EXPECT_FALSE(SoundEngine::CanPlaySound());
    SoundEngine::PlayEvent(Sfx::Click);
    EXPECT_FALSE(SoundEngine::PlayDedicatedEvent(Sfx::Pour));
    EXPECT_EQ(Plays(), 0u);
    EXPECT_EQ(SourceCount(), 1u);
    // The cases share one engine, so sound and lock are put back before the next one; the play
    // count is never reset and must stay 0 throughout.
    SoundEngine::EnableSound(true);
    if (c.lock) SoundEngine::RemoveMuteLock(c.lock);
  }
  EXPECT_TRUE(SoundEngine::CanPlaySound());
}

TEST_F(SoundEngineTest, TheSharedSourceStaysSilentUntilTheLastLockGoes) {
  SoundEngine::AddMuteLock("A");
  SoundEngine::AddMuteLock("B");
  EXPECT_EQ(shared->volume(), 0.0f);
  SoundEngine::RemoveMuteLock("A");
  EXPECT_TRUE(SoundEngine::HasActiveLock());
  EXPECT_EQ(shared->volume(), 0.0f);
  SoundEngine::RemoveMuteLock("B");
  EXPECT_FALSE(SoundEngine::HasActiveLock());
  EXPECT_EQ(shared->volume(), 1.0f);

  // A set: the same name twice is released by one removal.
  SoundEngine::AddMuteLock("A");
  SoundEngine::AddMuteLock("A");
  SoundEngine::RemoveMuteLock("A");
  EXPECT_FALSE(SoundEngine::HasActiveLock());
  EXPECT_EQ(shared->volume(), 1.0f);
}

TEST_F(SoundEngineTest, EventZeroLooksNothingUp) {
  sound->SetEventEnumerator(std::make_shared<SoundEventEnumerator>());
  EXPECT_NO_THROW(SoundEngine::PlayEvent(Sfx::None));
  EXPECT_FALSE(SoundEngine::PlayDedicatedEvent(Sfx::None));
  // Any other event would have been looked up in the now empty table, and failed.
  EXPECT_THROW(SoundEngine::PlayEvent(Sfx::Click), std::out_of_range);
  EXPECT_EQ(Plays(), 0u);
}

TEST_F(SoundEngineTest, SwitchingSoundOffLeavesAPouringSoundPlaying) {
  auto pouring = SoundEngine::PlayDedicatedEvent(Sfx::Pour);
  SoundEngine::EnableSound(false);
  EXPECT_FALSE(SoundEngine::PlayDedicatedEvent(Sfx::Pour));
  driver.Step();
  // The handle turns false when its source is destroyed, so it is checked before it is used.
  ASSERT_TRUE(pouring);
  EXPECT_TRUE(pouring->isPlaying());
}

TEST_F(SoundEngineTest, DedicatedSourceIsDestroyedTheFrameItIsFoundSilent) {
  auto stopped = SoundEngine::PlayDedicatedEvent(Sfx::Pour);
  auto ending = SoundEngine::PlayDedicatedEvent(Sfx::Click);  // 0.35 s
  // The shared source and the two dedicated ones.
  EXPECT_EQ(SourceCount(), 3u);

  driver.Step();
  stopped->Stop();
  // Stop() does not destroy the source itself; the next frame finds it silent and does.
  EXPECT_TRUE(stopped);
  driver.Step();
  EXPECT_FALSE(stopped);
  EXPECT_TRUE(ending);

  // The short clip ends on its own and its source goes the same way.
  EXPECT_TRUE(driver.StepUntil([&] { return !ending; }, 10));
  EXPECT_EQ(SourceCount(), 1u);
}
