// The recorded-run file: what is written reads back the same, and a damaged or foreign file is
// refused with the line at fault.
#include <gtest/gtest.h>

#include <string>

#include "app/mox/ReplayFile.h"

namespace mox_test {
namespace {

using engine::InputEvent;
using mox_app::ReplayFile;
using mox_app::ReplayFileError;

// Builds one run that fills the format's awkward corners: a negative seed, a start time with a
// microsecond part, floats without a short binary form, and one event of each kind. The damage
// cases below search its written text, so changing a value here can break their search strings or
// move the line numbers they expect.
ReplayFile Sample() {
  ReplayFile f;
  f.game = "0.1.0";
  f.seed = -12;
  f.clockStart = std::chrono::system_clock::time_point(std::chrono::microseconds(946684800123456));
  f.frameTime = 0.02f;
  f.width = 1080;
  f.height = 2340;
  f.language = nimbrel::localization::LocalizationEngine::Language::GER;
  f.channel = "sucai";
  f.tilt = engine::Vec3{0.1f, -0.99498743f, 0};
  f.prefs = {{"mox_playersave", "<?xml version=\"1.0\"?>\n<PlayerData>\t\\ \x01 é</PlayerData>\n"}, {"other key", ""}};
  InputEvent down;
  down.frame = 3;
  down.pointerId = -1;
  down.position = {270.25f, 1400.0000001f};
  // The copy keeps pointer -1 and the position, so only the frame and the phase differ from the
  // press.
  InputEvent up = down;
  up.frame = 9;
  up.phase = engine::ui::PointerPhase::Cancel;
  InputEvent back;
  // Shares frame 9 with the cancel before it: event frames may repeat but not go back.
  back.frame = 9;
  back.kind = InputEvent::Kind::Back;
  InputEvent tilt;
  tilt.frame = 40;
  tilt.kind = InputEvent::Kind::Tilt;
  tilt.gravity = {-0.3f, -0.9539392f, 0};
  InputEvent quit;
  quit.frame = 41;
  quit.kind = InputEvent::Kind::Quit;
  f.events = {down, up, back, tilt, quit};
  f.frames = 41;
  // The digests all differ, as do the two counts, so a reader that mixed up two of them would be
  // caught.
  f.results = {"0123456789abcdef", 9, "fedcba9876543210", 99, "00000000ffffffff", "aaaaaaaaaaaaaaaa"};
  return f;
}

// Goes field by field so that a failure names the field that changed. Floats are compared exactly,
// so the written text must carry enough digits to restore them. A field added to the file needs a
// line here too.
void ExpectSame(const ReplayFile& a, const ReplayFile& b) {
  EXPECT_EQ(a.game, b.game);
  EXPECT_EQ(a.headless, b.headless);
  EXPECT_EQ(a.seed, b.seed);
  EXPECT_EQ(a.clockStart, b.clockStart);
  EXPECT_EQ(a.frameTime, b.frameTime);
  EXPECT_EQ(a.width, b.width);
  EXPECT_EQ(a.height, b.height);
  EXPECT_EQ(a.language, b.language);
  EXPECT_EQ(a.channel, b.channel);
  EXPECT_EQ(a.tilt, b.tilt);
  EXPECT_EQ(a.prefs, b.prefs);
  EXPECT_EQ(a.events, b.events);
  EXPECT_EQ(a.frames, b.frames);
  EXPECT_EQ(a.results, b.results);
}

TEST(ReplayFileTest, WhatIsWrittenReadsBackExactly) {
  const ReplayFile f = Sample();
  ExpectSame(ReplayFile::Parse(f.Write()), f);
  // A window's recording has no final frame to compare and may have no tilt.
  ReplayFile window = Sample();
  window.headless = false;
  window.tilt.reset();
  window.results.frame.clear();
  ExpectSame(ReplayFile::Parse(window.Write()), window);
}

// Replaces the first occurrence of `from` in the sample's text.
std::string Damaged(const std::string& from, const std::string& to) {
  std::string text = Sample().Write();
  const auto at = text.find(from);
  // A stale search string is reported here by its text; the replace below then throws
  // std::out_of_range, as the position is npos.
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

TEST(ReplayFileTest, AForeignOrDamagedFileIsRefusedNamingItsLine) {
  const std::string sample = Sample().Write();
  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"", "line 1: the file ends before the header"},
      {"{\"call\":\"open\"}\n", "line 1: not a recorded run of mox"},
      {Damaged("mox-replay 1", "mox-replay 2"), "line 1: recorded with format version 2; this build reads version 1"},
      {Damaged("seed -12", "seed twelve"), "line 4: seed is not a whole number: \"twelve\""},
      {Damaged("frame-time 0.02", "frame-time 0"), "line 6: the frame time lies in (0, 1/3] seconds"},
      {Damaged("screen 1080 2340", "screen 1080 0"), "line 7: a screen is 1 to 8192 pixels each way"},
      {Damaged("language GER", "language KLI"), "line 8: a language is ENG, FRA, ITA, SPA, GER or CHI"},
      {Damaged("tilt 0.1", "tilt nan"), "line 10: x is not a finite number: \"nan\""},
      {Damaged("pref \"other key\" \"\"", "pref \"other key\" \"unclosed"), "line 12: the value has no closing quote"},
      {Damaged("\"other key\"", "\"mox_playersave\""), "line 12: a preference given twice"},
      {Damaged("3 pointer -1 down", "3 pointer 99 down"), "line 14: a pointer id is -1 (the mouse) or a finger from 0 to 31"},
      {Damaged("3 pointer -1 down", "3 pointer -1 sideways"), "line 14: a pointer phase is down, move, up or cancel"},
      {Damaged("40 tilt", "2 tilt"), "line 17: events come in frame order, from frame 1"},
      {Damaged("41 quit", "41 jump"), "line 18: an event is pointer, back, tilt or quit, not \"jump\""},
      {Damaged("9 back", "9 back now"), "line 16: unexpected \"now\""},
      {Damaged("end 41", "end 40"), "line 19: the run ends at a frame from the last event's to 10000000"},
      {Damaged("record 0123456789abcdef", "record 0123"), "line 20: a digest is 16 lower-case hex digits"},
      {sample.substr(0, sample.find("end 41")), "line 19: the file ends before the end line"},
      {sample + "more\n", "line 24: nothing may follow the results"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    try {
      ReplayFile::Parse(c.text);
      ADD_FAILURE() << "accepted";
    } catch (const ReplayFileError& e) {
      // Only the start of the message is compared, so the parser may add detail after it. Another
      // exception type is not caught here and fails the test.
      EXPECT_EQ(std::string(e.what()).substr(0, c.error.size()), c.error);
    }
  }
}

}  // namespace
}  // namespace mox_test
