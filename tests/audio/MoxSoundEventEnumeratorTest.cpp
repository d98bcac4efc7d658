/*
 * Checks how the game's sound table is loaded and what happens when it, or a clip it names, is at
 * fault. The tests write a table into a folder of their own, load it, and look at the sounds
 * returned, the ContentError thrown and the errors logged. Broken tables start from a valid text
 * in which one passage is replaced. The last two tests hand a table to a SoundEngine component and
 * play events through it. The fixture subscribes to the log while it is being constructed, so
 * errors logged during a test end up in its message list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "audio/MoxSoundEventEnumerator.h"
#include "audio/MoxSoundEvents.h"
#include "data/ContentError.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "toolkit/sound/SoundEngine.h"
#include "support/WavFile.h"

using quorvin::mox::audio::MOX_SOUND_EVENT_COUNT;
using quorvin::mox::audio::MoxSoundEventEnumerator;
using quorvin::mox::audio::MoxSoundEvents;
using quorvin::mox::data::ContentError;

namespace fs = std::filesystem;

namespace {

// A well-formed table, one entry a line, so cases can break one thing in it.
std::string ValidTable() {
  std::string text = "[\n  {\"Event\": \"None\", \"Clip\": null, \"DefaultVolumeScale\": 1.0}";
  // Starts at 1 because value 0, None, is the entry written above. The separator is put before
  // each entry, so the last one can be cut out together with its comma and leave valid JSON.
  for (int value = 1; value < MOX_SOUND_EVENT_COUNT; ++value) {
    std::string name = ToString(static_cast<MoxSoundEvents>(value));
    text += ",\n  {\"Event\": \"" + name + "\", \"Clip\": \"" + name + ".wav\", \"DefaultVolumeScale\": 0.5}";
  }
  return text + "\n]\n";
}

void Replace(std::string& text, const std::string& from, const std::string& to) {
  std::size_t at = text.find(from);
  // ASSERT_NE returns from this helper only, so the calling test goes on with the text unchanged.
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

// The order of the members matters: the engine is built from dir, audio comes from the engine, and
// messages exists before the subscription that appends to it and is destroyed after it.
struct MoxSoundEventEnumeratorTest : ::testing::Test {
  void SetUp() override {
    engine::Log::SetEchoToStderr(false);
    // Clears what an earlier run left, since TearDown keeps the folder; stale clips would hide a
    // missing one.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  // The echo setting is shared by the whole process, so it is switched back on for later tests.
  void TearDown() override { engine::Log::SetEchoToStderr(true); }

  fs::path WriteTable(const std::string& text) {
    fs::path path = dir / "sounds.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is returned. A table written earlier in the same test is overwritten.
    std::ofstream(path) << text;
    return path;
  }
  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (const auto& m : messages)
      if (m.type == engine::LogType::Error) out.push_back(m.text);
    return out;
  }

  // One folder per test: CTest runs tests side by side.
  fs::path dir = fs::path(::testing::TempDir()) /
                 ("mox-sound-table-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  engine::Engine engine{{dir.string()}};
  engine::AudioSystem& audio = engine.AddSubsystem<engine::AudioSystem>(engine::AudioSystemDef{true});
  std::vector<engine::LogMessage> messages;
  engine::Subscription logSubscription =
      engine::Log::MessageReceived().Subscribe([this](const engine::LogMessage& m) { messages.push_back(m); });
};

}  // namespace

TEST_F(MoxSoundEventEnumeratorTest, TheGamesTableGivesEveryEventItsOwnGeneratedClip) {
  auto table =
      MoxSoundEventEnumerator::Load(fs::path(MOX_CONTENT_DIR) / "sounds.json", fs::path(MOX_ASSET_DIR) / "sounds");
  ASSERT_EQ(table->Count(), MOX_SOUND_EVENT_COUNT);
  EXPECT_EQ(table->GetSound(MoxSoundEvents::None).Clip, nullptr);
  for (int value = 1; value < MOX_SOUND_EVENT_COUNT; ++value) {
    auto event = static_cast<MoxSoundEvents>(value);
    const auto& sound = table->GetSound(event);
    // Stops the test here, as the next lines dereference the clip.
    ASSERT_NE(sound.Clip, nullptr) << ToString(event);
    EXPECT_EQ(sound.Clip->name(), ToString(event));
    // A clip whose file is missing is loaded as silence, not as null, so this check is the one
    // that notices sounds not yet built.
    EXPECT_FALSE(sound.Clip->IsSilent()) << ToString(event) << ": build the sounds (target mox_sounds) first";
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(MoxSoundEventEnumeratorTest, ABrokenTableNamesTheFileTheEntryAndTheField) {
  struct Case {
    const char* name;
    std::string from, to;
    std::vector<std::string> errors;
  };
  // Indices count None as 0, so ScanOK is 7 and Shake is 11. The first case renames entry 7 only;
  // entry 8 still matches, hence a single error. Removing RateOpen leaves 21 of 22 entries. The
  // Shake case expects two errors from one load, so loading must not stop at the first. In the
  // last case the renamed field is reported as unknown, with no second error for the absent
  // DefaultVolumeScale.
  const Case cases[] = {
      {"two events swapped",
       R"("Event": "ScanOK")",
       R"("Event": "ScanKO")",
       {R"(sounds.json: [7] "ScanOK": Event: expected "ScanOK": the table follows the order of MoxSoundEvents)"}},
      {"last event missing",
       ",\n  {\"Event\": \"RateOpen\", \"Clip\": \"RateOpen.wav\", \"DefaultVolumeScale\": 0.5}",
       "",
       {"sounds.json: has 21 entries, expected 22, one per MoxSoundEvents value in value order"}},
      {"None with a clip",
       R"("Event": "None", "Clip": null)",
       R"("Event": "None", "Clip": "Trash.wav")",
       {R"(sounds.json: [0] "None": Clip: must be null: this event never plays)"}},
      {"volume and clip of one entry",
       R"("Clip": "Shake.wav", "DefaultVolumeScale": 0.5)",
       R"("Clip": "", "DefaultVolumeScale": -1)",
       {R"(sounds.json: [11] "Shake": Clip: expected the clip's file name)",
        R"(sounds.json: [11] "Shake": DefaultVolumeScale: expected a number >= 0)"}},
      {"misspelt field",
       R"("BubblePop.wav", "DefaultVolumeScale")",
       R"("BubblePop.wav", "DefaultVolume")",
       {R"(sounds.json: [13] "BubblePop": DefaultVolume: unknown field)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = ValidTable();
    Replace(text, c.from, c.to);
    try {
      // The folder holds no clips, yet the expected lists don't mention them: a missing clip is
      // logged and does not count as an error in the table.
      MoxSoundEventEnumerator::Load(WriteTable(text), dir);
      ADD_FAILURE() << "loaded";
    } catch (const ContentError& e) {
      // Compares the whole list, so an extra error, a lost one or a changed order fails too.
      EXPECT_EQ(e.Errors(), c.errors);
    }
  }
  // Text that is not complete JSON and a file that does not exist must both surface as
  // ContentError, so a caller has one type to catch.
  EXPECT_THROW(MoxSoundEventEnumerator::Load(WriteTable("[{\"Event\": \"None\""), dir), ContentError);
  EXPECT_THROW(MoxSoundEventEnumerator::Load(dir / "absent.json", dir), ContentError);
}

TEST_F(MoxSoundEventEnumeratorTest, AMissingClipIsReportedByNameAndPlaysSilence) {
  std::string text = ValidTable();
  // Writes a clip for every event but None, so that the one removed below is the only possible
  // complaint.
  for (int value = 1; value < MOX_SOUND_EVENT_COUNT; ++value) {
    std::string name = ToString(static_cast<MoxSoundEvents>(value));
    mox_test::WriteWav((dir / (name + ".wav")).string(), 0.1f);
  }
  fs::remove(dir / "CoinCollect.wav");

  auto table = MoxSoundEventEnumerator::Load(WriteTable(text), dir);
  // Must stop the test if the list is empty, because the next line reads its first element.
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find((dir / "CoinCollect.wav").string()), std::string::npos) << Errors()[0];
  EXPECT_TRUE(table->GetSound(MoxSoundEvents::CoinCollect).Clip->IsSilent());
  EXPECT_FALSE(table->GetSound(MoxSoundEvents::Trash).Clip->IsSilent());

  // PlayEvent is static, so the component holding the table has to exist before the call.
  engine.scene().CreateGameObject("Sound")->AddComponent<nimbrel::sound::SoundEngine>(table);
  EXPECT_NO_THROW(nimbrel::sound::SoundEngine::PlayEvent(MoxSoundEvents::CoinCollect));
}

TEST_F(MoxSoundEventEnumeratorTest, AnEventBeyondTheTableIsAnErrorNamingIt) {
  // A table one entry short: the last event has no sound.
  auto table = std::make_shared<MoxSoundEventEnumerator>(std::vector<nimbrel::sound::GameSound>(21));
  // The table's 21 sounds cover values 0 to 20, and RateOpen is 21, the first value past its end.
  engine.scene().CreateGameObject("Sound")->AddComponent<nimbrel::sound::SoundEngine>(table);
  const std::string message = "[Sound Engine] Trying to access out of bounds event with name RateOpen";

  EXPECT_THROW(nimbrel::sound::SoundEngine::PlayEvent(MoxSoundEvents::RateOpen), std::out_of_range);
  EXPECT_THROW(nimbrel::sound::SoundEngine::PlayDedicatedEvent(MoxSoundEvents::RateOpen), std::out_of_range);
  // One message for each of the two calls: the error is logged as well as thrown, and gives the
  // event's name, not its number.
  EXPECT_EQ(Errors(), (std::vector<std::string>{message, message}));
  // Neither call may have reached the audio system before it failed.
  EXPECT_TRUE(audio.History().empty());
}
