/*
 * Turns the command line into an Options value in two stages. The loop reads the arguments from
 * left to right, each option taking its own value and a repeated one replacing the earlier value;
 * the checks of which options go together run after it, so the order on the command line does not
 * matter to them. Every failure is thrown as an OptionError with a message for the user, so a
 * caller gets either a complete, consistent Options or none. The usage text at the end is written
 * by hand beside the parser.
 */
#include "app/mox/Options.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace mox_app {

using nimbrel::localization::LocalizationEngine;

namespace {

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "12a" is caught by comparing the end, while empty or overflowing text comes back as an error. A
// minus sign is accepted, a plus sign or a leading space is not.
int WholeNumber(std::string_view option, std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size())
    throw OptionError(std::string(option) + " needs a whole number, not \"" + std::string(text) + "\"");
  return value;
}

// Refusing 0 here lets Options use 0 for "not given", as autoplay does.
int PositiveNumber(std::string_view option, std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1)
    throw OptionError(std::string(option) + " needs a whole number of at least 1, not \"" + std::string(text) + "\"");
  return value;
}

// "720x1280": both sides at least 1 and at most 8192 pixels.
ScreenSize Size(std::string_view option, std::string_view text) {
  // Only the first x splits the text: "1x2x3" leaves "2x3" for the height, which fails as a
  // number.
  const auto x = text.find('x');
  // Reads one side, but quotes the whole text in its error, so the user sees what was typed.
  auto side = [&](std::string_view digits) {
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value < 1 || value > 8192)
      throw OptionError(std::string(option) + " needs WIDTHxHEIGHT in pixels (1 to 8192), not \"" + std::string(text) +
                        "\"");
    return value;
  };
  // Without an x this call throws on the empty side. It has to come before the split: npos + 1
  // wraps to 0, and "720" would otherwise pass as 720x720.
  if (x == std::string_view::npos) side({});
  return {side(text.substr(0, x)), side(text.substr(x + 1))};
}

// Splits at commas and drops empty items. "A,,B" gives A from 0 to 1, nothing at 2, and B from 3
// to 4; start then becomes 5, past the size of 4, and the loop ends. A text of commas alone gives
// an empty list, the same as leaving the option out.
std::vector<std::string> List(std::string_view text) {
  std::vector<std::string> items;
  for (std::size_t start = 0; start <= text.size();) {
    // The min turns npos into the text's size, so the last item ends where the text does.
    const std::size_t comma = std::min(text.find(',', start), text.size());
    if (comma > start) items.emplace_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  return items;
}

}  // namespace

Options ParseOptions(int argc, const char* const* argv) {
  Options o;
  // Options::every is 1 by default, so its value cannot show whether --every 1 was typed.
  bool everyGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Takes the next argument and moves i past it, so the loop does not read it as an option.
    // Whatever follows is taken, even text starting with dashes. An empty value is refused because
    // an empty string in Options means "not given".
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw OptionError(std::string(arg) + " needs a value");
      std::string v = argv[++i];
      if (v.empty()) throw OptionError(std::string(arg) + " needs a value");
      return v;
    };
    // Help does not end the parsing: a bad option after it, or a clash found below, still throws.
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--autoplay") {
      o.autoplay = PositiveNumber(arg, value());
    } else if (arg == "--shop") {
      o.shop = true;
    } else if (arg == "--screenshot") {
      o.screenshot = value();
    } else if (arg == "--json") {
      o.json = true;
    } else if (arg == "--screenshots") {
      o.screenshots = value();
    } else if (arg == "--every") {
      o.every = PositiveNumber(arg, value());
      everyGiven = true;
    } else if (arg == "--frames") {
      o.frames = PositiveNumber(arg, value());
    } else if (arg == "--data-dir") {
      o.dataDir = value();
    } else if (arg == "--channel") {
      o.channel = value();
    } else if (arg == "--language") {
      std::string name = value();
      // Empty for a name that is not a language, which must not pass for "no language given".
      o.language = LocalizationEngine::ParseLanguage(name);
      if (!o.language) throw OptionError("--language takes ENG, FRA, ITA, SPA, GER or CHI, not \"" + name + "\"");
    } else if (arg == "--size") {
      o.size = Size(arg, value());
    } else if (arg == "--sheet") {
      o.sheet = value();
    } else if (arg == "--sheet-screens") {
      o.sheetScreens = List(value());
    } else if (arg == "--seed") {
      o.seed = WholeNumber(arg, value());
    } else if (arg == "--record") {
      o.record = value();
    } else if (arg == "--replay") {
      o.replay = value();
    } else if (arg == "--content") {
      o.contentDir = value();
    } else if (arg == "--assets") {
      o.assetDir = value();
    } else {
      throw OptionError("unknown option \"" + std::string(arg) + "\"");
    }
  }
  if (everyGiven && o.screenshots.empty()) throw OptionError("--every needs --screenshots");
  // When both were typed without --autoplay, the message names --json.
  if ((o.json || !o.screenshots.empty()) && o.autoplay == 0)
    throw OptionError(std::string(o.json ? "--json" : "--screenshots") + " needs --autoplay");
  if (!o.sheetScreens.empty() && o.sheet.empty()) throw OptionError("--sheet-screens needs --sheet");
  if (!o.sheet.empty() && (o.autoplay > 0 || !o.screenshot.empty() || !o.record.empty() || !o.replay.empty()))
    throw OptionError("--sheet plays its own scenes: no --autoplay, --screenshot, --record or --replay with it");
  // The first clash in the chain is the one reported. Seed and frames are optionals tested for
  // being set, not for their value, so --seed 0 clashes too. --size is let through, but
  // GameSession replaces it with the recording's size.
  if (!o.replay.empty()) {
    // Everything that decides the run comes from the recording.
    const char* clash = o.autoplay ? "--autoplay" : !o.record.empty() ? "--record" : o.seed ? "--seed" : o.language ? "--language"
                        : !o.channel.empty() ? "--channel" : o.frames ? "--frames" : o.shop ? "--shop" : nullptr;
    if (clash) throw OptionError(std::string("--replay takes its settings from the recording; drop ") + clash);
    o.headless = true;
  }
  return o;
}

// Nothing ties this text to the parser: a new option needs its line here as well as its branch in
// ParseOptions, and a changed default has to be changed here by hand.
std::string Usage() {
  return "usage: mox [options]\n"
         "  --headless          run without a window (software drawing, no sound)\n"
         "  --autoplay N        the built-in player plays N levels and prints one line per level\n"
         "  --shop              with --autoplay, the player visits the skin shop before each level\n"
         "                      and buys a coin roulette when it has the coins\n"
         "  --screenshot FILE   save the last frame as a PNG\n"
         "  --json              with --autoplay, one JSON object per line for each level and screen\n"
         "  --screenshots DIR   with --autoplay, save the verdict of levels and every screen visited\n"
         "  --every K           with --screenshots, only every K-th level's verdict (1 by default)\n"
         "  --frames K          run K frames (60 by default when only taking a screenshot);\n"
         "                      with --autoplay, stop the player after K frames\n"
         "  --data-dir DIR      keep the save and the logs in DIR\n"
         "  --channel NAME      the publisher's store channel (default \"store\"; on \"sucai\" and\n"
         "                      \"common\" rewards come without ads)\n"
         "  --language LANG     force ENG, FRA, ITA, SPA, GER or CHI\n"
         "  --size WxH          the window in points, or the headless picture in pixels (540x960)\n"
         "  --sheet DIR         write the review sheets: every screen in each language on 9:16,\n"
         "                      9:19.5 and 3:4, one contact sheet PNG per screen and index.html;\n"
         "                      --language and --size keep to one language and one size\n"
         "  --sheet-screens A,B with --sheet, only these screens (names as in the index)\n"
         "  --seed N            start the random source from N\n"
         "  --record FILE       write every touch, key and tilt of the run with its frame, and what\n"
         "                      the run left (record, statistics, last frame), to FILE; in a window,\n"
         "                      the game steps at a fixed frame time and keeps its size\n"
         "  --replay FILE       play a recorded run back headless in a fresh data folder (or in an\n"
         "                      empty --data-dir) and check that it leaves the same; exit 1 if not\n"
         "  --content DIR       the game's content folder\n"
         "  --assets DIR        the build's assets folder (fonts, sounds)\n"
         "  --help              show this text\n";
}

}  // namespace mox_app
