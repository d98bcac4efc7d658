/*
 * Checks how clips load, how a source plays them and how single voices behave, with and without a
 * sound device. The fixture asks for a silent system and steps a headless clock by 0.1 seconds a
 * frame, so the start and end of a sound can be checked by counting frames and reading the
 * recorded history. The mixer tests build their own engine and choose SDL's driver through the
 * environment before they add the audio system. Whether a clip is decoded depends on the audio
 * system present when it loads, so the system has to come first.
 */
#include <gtest/gtest.h>

#include "support/WavFile.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Named after the test too: ctest runs tests in parallel processes that share the folder.
std::string WriteWav(const std::string& name, float seconds) {
  std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::string path = ::testing::TempDir() + "/" + test + "-" + name + ".wav";
  mox_test::WriteWav(path, seconds);
  return path;
}

// Members are built in the order they are declared, and that order matters: the silent system must
// exist before the two clips load, because a clip loaded without any system is decoded.
class AudioTest : public ::testing::Test {
 protected:
  Engine engine{{::testing::TempDir() + "/mox-audio"}};
  AudioSystem& audio = engine.AddSubsystem<AudioSystem>(AudioSystemDef{true});
  // At 0.1 seconds a frame, the half clip lasts five frames and the blip two.
  HeadlessDriver driver{engine, 0.1f};
  AudioSource& source = engine.scene().CreateGameObject("sound")->AddComponent<AudioSource>();
  AudioClipPtr half = AudioClip::Load(WriteWav("Half", 0.5f));
  AudioClipPtr blip = AudioClip::Load(WriteWav("Blip", 0.2f));
};

}  // namespace

TEST_F(AudioTest, ClipsDecodeWithTheirLength) {
  ASSERT_TRUE(audio.IsSilent());
  // The silent system does not make its clips silent: this flag is about the clip, and is true for
  // one whose file is missing.
  EXPECT_FALSE(half->IsSilent());
  EXPECT_NEAR(half->length(), 0.5f, 0.01f);
  EXPECT_EQ(half->name(), "ClipsDecodeWithTheirLength-Half");
}

TEST_F(AudioTest, UnderASilentSystemAWavIsNotDecodedButKeepsItsLength) {
  EXPECT_FALSE(half->IsDecoded());
  // Another chunk of an odd size (padded) before the format and the data.
  const std::string plain = WriteWav("Plain", 0.25f), tagged = plain + "-tagged.wav";
  // Both streams are temporaries or read to the end here, and the writing one closes at the end of
  // its statement, so the tagged file is complete before it is loaded.
  std::ifstream in(plain, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The extra chunk goes in after the 12-byte RIFF header. It takes 12 bytes itself: four for its
  // id, four for the size 3, three of data and one of padding. The length is passed to std::string
  // because the text holds zero bytes, where a plain C string would end.
  std::ofstream(tagged, std::ios::binary) << bytes.substr(0, 12) << std::string("LIST\x03\0\0\0abc\0", 12) << bytes.substr(12);
  AudioClipPtr clip = AudioClip::Load(tagged);
  EXPECT_FALSE(clip->IsDecoded());
  EXPECT_NEAR(clip->length(), 0.25f, 1e-4f);
  source.SetClip(clip);
  source.Play();
  // Playing needs only the clip's length, so a clip with no decoded samples still counts as
  // playing.
  EXPECT_TRUE(source.isPlaying());
}

// This is a plain TEST, so the fixture's silent system is not built and loading has to decode the
// file.
TEST(AudioClipTest, WithoutAnAudioSystemAClipIsDecoded) {
  const std::string path = ::testing::TempDir() + "/mox-audio-decoded.wav";
  mox_test::WriteWav(path, 0.5f);
  AudioClipPtr clip = AudioClip::Load(path);
  EXPECT_TRUE(clip->IsDecoded());
  EXPECT_NEAR(clip->length(), 0.5f, 0.01f);
}

TEST_F(AudioTest, SilentBackendRecordsEveryPlay) {
  driver.StepFrames(3);
  source.SetVolume(0.8f);
  source.SetClip(half);
  source.Play();
  // The one-shot's own scale is multiplied by the source's volume, so the history shows 0.5 * 0.8
  // = 0.4. Both plays come after three frames, at 3 * 0.1 = 0.3 seconds.
  source.PlayOneShot(blip, 0.5f);
  ASSERT_EQ(audio.History().size(), 2u);
  EXPECT_EQ(audio.History()[0].clip, half->name());
  EXPECT_FLOAT_EQ(audio.History()[0].volume, 0.8f);
  EXPECT_NEAR(audio.History()[0].time, 0.3, 1e-6);
  EXPECT_EQ(audio.History()[1].clip, blip->name());
  EXPECT_FLOAT_EQ(audio.History()[1].volume, 0.4f);
}

TEST_F(AudioTest, PlayingEndsWhenTheClipsLengthHasPassed) {
  source.SetClip(half);
  source.Play();
  // After four frames 0.4 of the 0.5 seconds have passed; two more make 0.6. Staying a frame away
  // from the exact end keeps rounding in the 0.1 steps from deciding the result.
  driver.StepFrames(4);
  EXPECT_TRUE(source.isPlaying());
  driver.StepFrames(2);
  EXPECT_FALSE(source.isPlaying());

  source.SetLoop(true);
  source.Play();
  // Twenty frames are 2 seconds, four times the clip's length.
  driver.StepFrames(20);
  EXPECT_TRUE(source.isPlaying()) << "a loop plays until stopped";
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndFollowTheSourcesVolume) {
  source.SetVolume(0.5f);
  source.PlayOneShot(half, 1.0f);
  source.PlayOneShot(half, 0.5f);
  EXPECT_EQ(source.PlayingOneShots(), 2);
  EXPECT_FALSE(source.isPlaying()) << "one-shots are not the source's own clip";
  source.SetVolume(1);  // the one-shots under way follow at once
  ASSERT_EQ(audio.History().size(), 2u);
  // Each one-shot keeps its own scale under the new volume: 1 * 1.0 and 1 * 0.5.
  EXPECT_FLOAT_EQ(audio.Volume(audio.History()[0].voice), 1.0f);
  EXPECT_FLOAT_EQ(audio.Volume(audio.History()[1].voice), 0.5f);
  driver.StepFrames(6);
  EXPECT_EQ(source.PlayingOneShots(), 0);
}

TEST_F(AudioTest, StoppingOrDisablingTheSourceStopsItsOneShotsToo) {
  source.SetClip(half);
  source.Play();
  source.PlayOneShot(blip);
  // No frame has been stepped since the sounds began, so they can only end through the object
  // being switched off, not by running out.
  source.gameObject().SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.PlayingOneShots(), 0);
}

TEST_F(AudioTest, MissingFileGivesASilentClipAndOneErrorNamingIt) {
  std::vector<std::string> errors;
  // Turning off the echo keeps the expected error out of the test's output; subscribers still
  // receive it.
  Log::SetEchoToStderr(false);
  auto sub = Log::MessageReceived().Subscribe([&](const LogMessage& m) {
    if (m.type == LogType::Error) errors.push_back(m.text);
  });
  auto missing = AudioClip::Load("/nowhere/CupFill.wav");
  Log::SetEchoToStderr(true);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("/nowhere/CupFill.wav"), std::string::npos);
  EXPECT_TRUE(missing->IsSilent());
  EXPECT_EQ(missing->length(), 0);
  source.SetClip(missing);
  // A clip of length 0 has nothing to play, so the source does not report itself as playing.
  source.Play();
  EXPECT_FALSE(source.isPlaying());
}

// Before the device test: the mixer session is the process's, and it only ever moves towards a device.
TEST(AudioMixerTest, SdlsDummyDriverIsNoDeviceAndDecodesNothing) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Engine engine{{::testing::TempDir() + "/mox-audio-dummy"}};
  auto& audio = engine.AddSubsystem<AudioSystem>();
  EXPECT_TRUE(audio.IsSilent());
  // Takes one clip through each way of loading. With no device, the streamed one is not opened as
  // a stream either, yet both still know their length.
  for (auto clip : {AudioClip::Load(WriteWav("Undecoded", 1.0f)), AudioClip::LoadStreamed(WriteWav("Unopened", 1.0f))}) {
    EXPECT_FALSE(clip->IsDecoded());
    EXPECT_FALSE(clip->IsStreamed());
    EXPECT_NEAR(clip->length(), 1.0f, 1e-3f);
  }
}

TEST(AudioMixerTest, DeviceBackendPlaysStopsAndSetsVolume) {
  // SDL's disk driver, writing to nowhere, stands in for a sound device, whatever the machine has.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  Engine engine{{::testing::TempDir() + "/mox-audio-mixer"}};
  auto& audio = engine.AddSubsystem<AudioSystem>();
  ASSERT_FALSE(audio.IsSilent());
  auto clip = AudioClip::Load(WriteWav("Long", 2.0f));
  Voice voice = audio.Play(*clip, 0.5f, false);
  EXPECT_TRUE(audio.IsPlaying(voice));
  audio.SetVolume(voice, 0.25f);
  EXPECT_FLOAT_EQ(audio.Volume(voice), 0.25f);
  audio.Stop(voice);
  EXPECT_FALSE(audio.IsPlaying(voice));
  Voice next = audio.Play(*clip, 1, false);
  EXPECT_FALSE(audio.IsPlaying(voice)) << "an ended voice never reaches the sound that reuses its channel";
  EXPECT_TRUE(audio.IsPlaying(next));

  // Music streams beside the channels; a second stream replaces the first.
  auto music = AudioClip::LoadStreamed(WriteWav("Music", 3.0f));
  ASSERT_TRUE(music->IsStreamed());
  EXPECT_FALSE(music->IsDecoded());
  EXPECT_NEAR(music->length(), 3.0f, 1e-2f);
  Voice first = audio.Play(*music, 0.5f, true);
  EXPECT_TRUE(audio.IsPlaying(first));
  EXPECT_TRUE(audio.IsPlaying(next)) << "the stream takes no channel";
  audio.SetVolume(first, 0.75f);
  EXPECT_FLOAT_EQ(audio.Volume(first), 0.75f);
  // Both plays use the same clip, so only the voices tell them apart: the first must read as ended
  // although its clip is sounding again.
  Voice second = audio.Play(*music, 1, true);
  EXPECT_FALSE(audio.IsPlaying(first));
  EXPECT_TRUE(audio.IsPlaying(second));
  audio.Stop(second);
  EXPECT_FALSE(audio.IsPlaying(second));
}
