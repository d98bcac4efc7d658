/*
 * Turns a recorded run into text and back. Write puts out settings, preferences, events and
 * results in one fixed order and Parse demands the same order, so a change to one needs a matching
 * change in the other. Reading uses two cursors: Lines cuts the text into numbered lines, and Line
 * takes one of them apart. A value that does not fit throws ReplayFileError with the line number,
 * and Load puts the path in front. Both cursors hold views, so the text must outlive them, while
 * the finished ReplayFile owns its strings.
 */
#include "app/mox/ReplayFile.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace mox_app {

using engine::InputEvent;
using engine::ui::PointerPhase;
using nimbrel::localization::LocalizationEngine;

namespace {

constexpr const char* MAGIC = "mox-replay";

const char* PhaseName(PointerPhase phase) {
  switch (phase) {
    case PointerPhase::Down: return "down";
    case PointerPhase::Move: return "move";
    case PointerPhase::Up: return "up";
    case PointerPhase::Cancel: return "cancel";
  }
  return "down";
}

// 0.02f becomes "0.02", whatever the locale. An infinity would be written as a word that Real
// refuses on the way back.
std::string Number(float value) {
  char text[32];
  auto [end, error] = std::to_chars(text, text + sizeof text, value);  // the shortest text that reads back the same
  return std::string(text, error == std::errc() ? end : text);
}

// Line breaks have to be escaped because Lines cuts the file at each '\n', even inside quotes.
// Spaces stay as they are, and so do bytes from 0x80 up, which keeps UTF-8 text readable.
std::string Quote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    // Where char is signed, a byte from 0x80 up would be negative, pass the test for control
    // characters and index the hex table out of range.
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (u < 0x20 || u == 0x7F) {
      // The byte 0x1F gives 1 and 15, so it is written as \x1f. Two digits are written even for
      // small values, as Quoted reads exactly two.
      static const char* hex = "0123456789abcdef";
      out += "\\x";
      out += hex[u >> 4];
      out += hex[u & 15];
    } else {
      out += c;
    }
  }
  return out + '"';
}

// One line of the file, read word by word; every complaint names the line.
class Line {
 public:
  // A Line is a view and a position, so copying one is cheap. Parse uses such a copy to look at a
  // word without moving the original.
  Line(std::string_view text, int number) : m_Text(text), m_Number(number) {}

  [[noreturn]] void Fail(const std::string& what) const {
    throw ReplayFileError("line " + std::to_string(m_Number) + ": " + what);
  }
  bool AtEnd() const { return m_At >= m_Text.size(); }
  void End() const {
    if (!AtEnd()) Fail("unexpected \"" + std::string(m_Text.substr(m_At)) + "\"");
  }
  std::string_view Word(const char* what) {
    if (AtEnd()) Fail(std::string("missing ") + what);
    const std::size_t space = m_Text.find(' ', m_At);
    std::string_view word = m_Text.substr(m_At, space == std::string_view::npos ? std::string_view::npos : space - m_At);
    // The one space behind the word is skipped too. A second space in a row makes the next word
    // empty, which is refused below.
    m_At = space == std::string_view::npos ? m_Text.size() : space + 1;
    if (word.empty()) Fail(std::string("an empty ") + what);
    return word;
  }
  void Expect(std::string_view keyword) {
    // A line that has ended counts as an empty word, so the complaint still names the keyword that
    // was expected.
    std::string_view word = AtEnd() ? std::string_view() : Word("keyword");
    if (word != keyword) Fail("expected \"" + std::string(keyword) + "\", found \"" + std::string(word) + "\"");
  }
  template <class T>
  T Whole(const char* what) {
    std::string_view word = Word(what);
    T value{};
    // The number must fill the word: "12x" stops at the x and is refused. So are a number too
    // large for T, a leading plus sign and, for an unsigned T, a minus sign.
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
      Fail(std::string(what) + " is not a whole number: \"" + std::string(word) + "\"");
    return value;
  }
  float Real(const char* what) {
    std::string_view word = Word(what);
    float value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars also accepts "inf" and "nan", so finiteness needs its own test.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
      Fail(std::string(what) + " is not a finite number: \"" + std::string(word) + "\"");
    return value;
  }
  // Undoes Quote. Words cannot be used here because the text may hold spaces. After reading "a"
  // from the line "a" "b", the position is on the quote that opens "b", ready for the next call.
  std::string Quoted(const char* what) {
    if (AtEnd() || m_Text[m_At] != '"') Fail(std::string(what) + " must be in double quotes");
    std::string out;
    for (++m_At; m_At < m_Text.size(); ++m_At) {
      char c = m_Text[m_At];
      if (c == '"') {
        ++m_At;
        if (!AtEnd()) {
          if (m_Text[m_At] != ' ') Fail(std::string("no space after ") + what);
          ++m_At;
        }
        return out;
      }
      if (c != '\\') {
        out += c;
        continue;
      }
      // A backslash that ends the line leaves the loop and is reported as a missing closing quote.
      if (++m_At >= m_Text.size()) break;
      switch (char e = m_Text[m_At]) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case '"':
        case '\\': out += e; break;
        case 'x': {
          unsigned value = 0;
          // The position is on the x here. For \x1f the two characters after it give 31; substr
          // returns fewer when the line ends early, which the size test catches.
          auto digits = m_Text.substr(m_At + 1, 2);
          auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
          if (digits.size() != 2 || error != std::errc() || end != digits.data() + 2) Fail(std::string("a bad \\x escape in ") + what);
          out += static_cast<char>(value);
          // Leaves the position on the second digit; the loop's own increment then moves past it.
          m_At += 2;
          break;
        }
        default: Fail(std::string("an unknown escape in ") + what);
      }
    }
    Fail(std::string(what) + " has no closing quote");
  }

 private:
  std::string_view m_Text;
  int m_Number;
  std::size_t m_At = 0;
};

// Hands out the text line by line, numbered from 1. A newline at the very end starts no further
// line, so "a\nb\n" gives two. A carriage return is not stripped and stays part of the line.
class Lines {
 public:
  explicit Lines(std::string_view text) : m_Text(text) {}
  // The next line; the end of the file is a complaint naming what was expected.
  Line Next(const char* expected) {
    // The number reported is that of the line that would have come next.
    if (m_At >= m_Text.size()) throw ReplayFileError("line " + std::to_string(m_Number + 1) + ": the file ends before " + expected);
    const std::size_t eol = m_Text.find('\n', m_At);
    std::string_view line = m_Text.substr(m_At, eol == std::string_view::npos ? std::string_view::npos : eol - m_At);
    m_At = eol == std::string_view::npos ? m_Text.size() : eol + 1;
    ++m_Number;
    return Line(line, m_Number);
  }
  bool AtEnd() const { return m_At >= m_Text.size(); }
  int Number() const { return m_Number; }

 private:
  std::string_view m_Text;
  std::size_t m_At = 0;
  int m_Number = 0;
};

// Digests stay text and RunReplay compares them as strings, so one spelling is enforced: an
// upper-case digit would read as a difference.
std::string ReadDigest(Line& line) {
  std::string_view word = line.Word("digest");
  if (word.size() != 16 || word.find_first_not_of("0123456789abcdef") != std::string_view::npos)
    line.Fail("a digest is 16 lower-case hex digits, not \"" + std::string(word) + "\"");
  return std::string(word);
}

engine::Vec3 ReadGravity(Line& line) {
  // Braces fix the order of evaluation, so x, y and z are read in the order they stand in the
  // line.
  engine::Vec3 g{line.Real("x"), line.Real("y"), line.Real("z")};
  // The range leaves room for sensor noise and rounding: 0.1 -0.99 0 has a length of about 0.995
  // and passes, while 0 0 0 is refused.
  if (g.Length() < 0.5f || g.Length() > 1.5f) line.Fail("a tilt reading is a unit vector");
  return g;
}

// Parse has already taken the frame number, so the line stands at the event's kind. A position
// must be finite but is not held against the screen's size.
InputEvent ReadEvent(Line& line, long frame) {
  InputEvent e;
  e.frame = frame;
  const std::string_view kind = line.Word("event kind");
  if (kind == "pointer") {
    e.kind = InputEvent::Kind::Pointer;
    e.pointerId = line.Whole<int>("pointer id");
    if (e.pointerId < -1 || e.pointerId > 31) line.Fail("a pointer id is -1 (the mouse) or a finger from 0 to 31");
    const std::string_view phase = line.Word("pointer phase");
    if (phase == "down") e.phase = PointerPhase::Down;
    else if (phase == "move") e.phase = PointerPhase::Move;
    else if (phase == "up") e.phase = PointerPhase::Up;
    else if (phase == "cancel") e.phase = PointerPhase::Cancel;
    else line.Fail("a pointer phase is down, move, up or cancel, not \"" + std::string(phase) + "\"");
    e.position = {line.Real("x"), line.Real("y")};
  } else if (kind == "back") {
    e.kind = InputEvent::Kind::Back;
  } else if (kind == "tilt") {
    e.kind = InputEvent::Kind::Tilt;
    e.gravity = ReadGravity(line);
  } else if (kind == "quit") {
    e.kind = InputEvent::Kind::Quit;
  } else {
    line.Fail("an event is pointer, back, tilt or quit, not \"" + std::string(kind) + "\"");
  }
  line.End();
  return e;
}

}  // namespace

// The game version and the channel are written without quotes and read back with Word, so each
// must be a single non-empty word without spaces or line breaks.
std::string ReplayFile::Write() const {
  std::ostringstream out;
  out << MAGIC << ' ' << VERSION << '\n';
  out << "game " << game << '\n';
  out << "made-by " << (headless ? "headless" : "window") << '\n';
  out << "seed " << seed << '\n';
  // The clock is cut to whole microseconds, so a finer start time does not come back exactly.
  out << "clock-us " << std::chrono::duration_cast<std::chrono::microseconds>(clockStart.time_since_epoch()).count() << '\n';
  out << "frame-time " << Number(frameTime) << '\n';
  out << "screen " << width << ' ' << height << '\n';
  out << "language " << LocalizationEngine::ToString(language) << '\n';
  out << "channel " << channel << '\n';
  if (tilt) out << "tilt " << Number(tilt->x) << ' ' << Number(tilt->y) << ' ' << Number(tilt->z) << '\n';
  else out << "tilt none\n";
  // The map iterates in key order, so equal preferences give equal lines.
  for (const auto& [key, value] : prefs) out << "pref " << Quote(key) << ' ' << Quote(value) << '\n';
  out << "events\n";
  for (const InputEvent& e : events) {
    out << e.frame << ' ';
    switch (e.kind) {
      case InputEvent::Kind::Pointer:
        out << "pointer " << e.pointerId << ' ' << PhaseName(e.phase) << ' ' << Number(e.position.x) << ' ' << Number(e.position.y);
        break;
      case InputEvent::Kind::Back: out << "back"; break;
      case InputEvent::Kind::Tilt:
        out << "tilt " << Number(e.gravity.x) << ' ' << Number(e.gravity.y) << ' ' << Number(e.gravity.z);
        break;
      case InputEvent::Kind::Quit: out << "quit"; break;
    }
    out << '\n';
  }
  out << "end " << frames << '\n';
  out << "record " << results.record << '\n';
  out << "analytics " << results.analyticsCalls << ' ' << results.analytics << '\n';
  out << "publisher " << results.publisherCalls << ' ' << results.publisher << '\n';
  if (!results.frame.empty()) out << "frame " << results.frame << '\n';
  return out.str();
}

// Builds the result in the order of the file and throws at the first line that does not fit, so a
// caller gets a complete ReplayFile or none.
ReplayFile ReplayFile::Parse(std::string_view text) {
  ReplayFile f;
  Lines lines(text);
  {
    Line line = lines.Next("the header");
    // Testing for an empty line first gives it this message too, instead of one about a missing
    // word.
    if (line.AtEnd() || line.Word("header") != MAGIC) line.Fail("not a recorded run of mox (it starts with \"mox-replay\")");
    const int version = line.Whole<int>("version");
    if (version != VERSION)
      line.Fail("recorded with format version " + std::to_string(version) + "; this build reads version " + std::to_string(VERSION));
    line.End();
  }
  // Takes the next line, checks its keyword and returns it standing at the first value.
  auto field = [&lines](const char* key) {
    Line line = lines.Next(key);
    line.Expect(key);
    return line;
  };
  {
    Line line = field("game");
    f.game = line.Word("game version");
    line.End();
  }
  {
    Line line = field("made-by");
    const std::string_view by = line.Word("maker");
    if (by != "headless" && by != "window") line.Fail("made-by is headless or window");
    f.headless = by == "headless";
    line.End();
  }
  {
    Line line = field("seed");
    f.seed = line.Whole<int>("seed");
    line.End();
  }
  {
    Line line = field("clock-us");
    const auto us = line.Whole<long long>("clock");
    constexpr long long LIMIT = 4'000'000'000'000'000;  // about 126 years each way of 1970: in nanoseconds, still in range
    if (us < -LIMIT || us > LIMIT) line.Fail("the clock is out of range");
    f.clockStart = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::microseconds(us)));
    line.End();
  }
  {
    Line line = field("frame-time");
    f.frameTime = line.Real("frame time");
    if (f.frameTime <= 0 || f.frameTime > 1.0f / 3) line.Fail("the frame time lies in (0, 1/3] seconds");
    line.End();
  }
  {
    Line line = field("screen");
    f.width = line.Whole<int>("width");
    f.height = line.Whole<int>("height");
    if (f.width < 1 || f.height < 1 || f.width > MAX_SCREEN || f.height > MAX_SCREEN)
      line.Fail("a screen is 1 to " + std::to_string(MAX_SCREEN) + " pixels each way");
    line.End();
  }
  {
    Line line = field("language");
    const std::string_view name = line.Word("language");
    auto language = LocalizationEngine::ParseLanguage(name);
    if (!language) line.Fail("a language is ENG, FRA, ITA, SPA, GER or CHI, not \"" + std::string(name) + "\"");
    f.language = *language;
    line.End();
  }
  {
    Line line = field("channel");
    f.channel = line.Word("channel");
    line.End();
  }
  {
    Line line = field("tilt");
    if (line.AtEnd()) line.Fail("tilt is none or a reading X Y Z");
    // The word is read from a copy. When it is not "none" it is the x of a reading, and the
    // original line still has it to give to ReadGravity.
    Line probe = line;
    if (probe.Word("tilt") == "none") {
      probe.End();
    } else {
      f.tilt = ReadGravity(line);
      line.End();
    }
  }
  for (;;) {
    Line line = lines.Next("the events");
    std::string_view word = line.AtEnd() ? std::string_view() : line.Word("keyword");
    if (word == "events") {
      line.End();
      break;
    }
    if (word != "pref") line.Fail("expected \"pref\" or \"events\", found \"" + std::string(word) + "\"");
    std::string key = line.Quoted("the key");
    std::string value = line.Quoted("the value");
    line.End();
    // emplace keeps the first value when the key exists and returns false, so a repeated key is
    // refused rather than dropped unnoticed.
    if (!f.prefs.emplace(std::move(key), std::move(value)).second) line.Fail("a preference given twice");
  }
  // Stays 0 when there are no events, in which case the run may end at any frame from 1 up.
  long last = 0;
  for (;;) {
    Line line = lines.Next("the end line");
    Line probe = line;
    // The copy reads the first word. Unless it is "end", the untouched original is read again
    // below as an event that starts with its frame number.
    if (!probe.AtEnd() && probe.Word("keyword") == "end") {
      f.frames = probe.Whole<long>("frames");
      probe.End();
      // An event past the end could not be fed to a replay. With the last event at frame 90, "end
      // 90" is accepted and "end 89" is not.
      if (f.frames < last || f.frames < 1 || f.frames > MAX_FRAMES)
        probe.Fail("the run ends at a frame from the last event's to " + std::to_string(MAX_FRAMES));
      break;
    }
    const long frame = line.Whole<long>("frame");
    // Several events may share a frame and keep their order, but the number may not go back:
    // Replay walks the list once and depends on that.
    if (frame < 1 || frame < last || frame > MAX_FRAMES) line.Fail("events come in frame order, from frame 1");
    last = frame;
    f.events.push_back(ReadEvent(line, frame));
  }
  {
    Line line = field("record");
    f.results.record = ReadDigest(line);
    line.End();
  }
  {
    Line line = field("analytics");
    f.results.analyticsCalls = line.Whole<std::size_t>("call count");
    f.results.analytics = ReadDigest(line);
    line.End();
  }
  {
    Line line = field("publisher");
    f.results.publisherCalls = line.Whole<std::size_t>("call count");
    f.results.publisher = ReadDigest(line);
    line.End();
  }
  // Whatever follows the publisher line must be the frame line. When it is absent the digest stays
  // empty, and RunReplay reports the frame as not compared.
  if (!lines.AtEnd()) {
    Line line = field("frame");
    f.results.frame = ReadDigest(line);
    line.End();
  }
  // There is a line left, so Next does not throw here; it is called for the line number in the
  // complaint.
  if (!lines.AtEnd()) lines.Next("nothing").Fail("nothing may follow the results");
  return f;
}

ReplayFile ReplayFile::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ReplayFileError(path + ": cannot be read");
  std::ostringstream text;
  // An empty file leaves the text empty, and Parse then complains that it ends before the header.
  text << in.rdbuf();
  try {
    // The temporary string lives until Parse returns, which is as long as the views into it are
    // used.
    return Parse(text.str());
  } catch (const ReplayFileError& e) {
    throw ReplayFileError(path + ": " + e.what());
  }
}

}  // namespace mox_app
