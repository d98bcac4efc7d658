/*
 * Has the play report write to a temporary file and compares the result line by line, once as JSON
 * and once as plain text, then checks the names handed to the screenshot callback. Two sample
 * levels, a won normal one and a lost star level, feed the tests. Their values are chosen to show
 * rounding, counting from one and the handling of fields left at their defaults.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/PlayReport.h"

using quorvin::mox::core::LevelReport;
using quorvin::mox::core::PlayReport;
using quorvin::mox::core::ScreenVisit;

namespace {

// What a report wrote, line by line.
class Written {
 public:
  // The temporary file removes itself when closed. Tests declare this object before the report, so
  // the file is still open when the report is destroyed.
  Written() : m_File(std::tmpfile()) {}
  ~Written() { std::fclose(m_File); }
  std::FILE* file() { return m_File; }
  std::vector<std::string> Lines() {
    // Goes back to the start, and is also what C requires between writing to a stream and reading
    // from it.
    std::rewind(m_File);
    std::vector<std::string> lines;
    // The last character of each chunk read is dropped as its newline, so every line must end in
    // one and fit the buffer with it; a longer line would be split and lose a character.
    char buffer[1024];
    while (std::fgets(buffer, sizeof buffer, m_File)) lines.emplace_back(buffer, std::string(buffer).size() - 1);
    return lines;
  }

 private:
  std::FILE* m_File;
};

LevelReport Won() {
  LevelReport r;
  r.level = 6;
  r.recipe = "Milk Tea";
  r.nearestRecipe = "Milk Tea";
  // Listed with tea first on purpose: the JSON line is expected to have the names in alphabetical
  // order.
  r.inCup = {{"Tea", 100}, {"Milk", 99}};
  r.grade = 97.04f;
  r.rank = "Perfect!";
  r.win = true;
  r.coins = 125;
  r.currency = 400;
  r.keys = 2;
  r.seconds = 14.6000001;
  return r;
}

// Coins, currency, keys, seconds, the cup and the verdict stay unset, so the expected lines also
// pin down their defaults.
LevelReport LostStarLevel() {
  LevelReport r;
  r.level = 1;
  r.bossLevel = true;
  r.subLevel = 2;
  r.recipe = "Creamy Tea";
  r.nearestRecipe = "Incorrect";
  r.grade = 12.34f;
  r.rank = "Oops";
  return r;
}

}  // namespace

TEST(PlayReportTest, JsonLinesCarryEveryFieldInOrderAndRoundedTheSameEverywhere) {
  Written out;
  PlayReport report(PlayReport::Format::Json, out.file());
  report.Level(Won());
  report.Level(LostStarLevel());
  report.Screen({"chest", 300, -3, "Cup4"});
  report.Stopped("the home screen's start button did not answer");
  report.Summary(61.234, 2.5);
  // Only the two Level calls count; the screen visit and the stop do not.
  EXPECT_EQ(report.Levels(), 2);
  EXPECT_EQ(report.Wins(), 1);
  const std::vector<std::string> expected = {
      R"({"Level":7,"Kind":"normal","SubLevel":0,"Recipe":"Milk Tea","Nearest":"Milk Tea","InCup":{"Milk":99,"Tea":100},)"
      R"("Grade":97.0,"Rank":"Perfect!","IsWin":true,"Coins":125,"Currency":400,"Keys":2,"Seconds":14.6})",
      R"({"Level":2,"Kind":"boss","SubLevel":2,"Recipe":"Creamy Tea","Nearest":"Incorrect","InCup":{},)"
      R"("Grade":12.3,"Rank":"Oops","IsWin":false,"Coins":0,"Currency":0,"Keys":0,"Seconds":0.0})",
      R"({"Kind":"chest","Coins":300,"Keys":-3,"Item":"Cup4"})",
      R"({"Kind":"stopped","Reason":"the home screen's start button did not answer"})",
      R"({"Kind":"summary","Levels":2,"Wins":1,"GameSeconds":61.23,"WallSeconds":2.5})"};
  EXPECT_EQ(out.Lines(), expected);
}

TEST(PlayReportTest, PlainLinesStayReadable) {
  Written out;
  PlayReport report(PlayReport::Format::Text, out.file());
  report.Level(Won());
  report.Level(LostStarLevel());
  report.Screen({"shop", -500, 0, ""});
  report.Summary(61.234, 2.5);
  // Levels are stored from 0 and printed from 1, so 6 reads as 7. The nearest recipe appears only
  // when it differs from the one asked for, and an empty item is left out.
  const std::vector<std::string> expected = {"level 7  recipe Milk Tea  grade 97.0  win",
                                             "star level 2  recipe Creamy Tea (made Incorrect)  grade 12.3  lose",
                                             "shop  coins -500  keys 0",
                                             "2 levels, 1 won, 61.2 game seconds in 2.5 wall seconds"};
  EXPECT_EQ(out.Lines(), expected);
}

TEST(PlayReportTest, ShootsTheFirstAndEveryKthLevelAfterItAndEveryScreen) {
  Written out;
  PlayReport report(PlayReport::Format::Text, out.file());
  std::vector<std::string> shots;
  // With an interval of 2, the first, third and fifth reported levels are shot: levels 0 and 2,
  // then the star level. The screen between them gets a shot without shifting that rhythm. The
  // leading number counts shots, and the star level's name ends in its level and sub-level, both
  // counted from 1.
  report.TakeScreenshots([&](const std::string& name) { shots.push_back(name); }, 2);
  for (int level = 0; level < 4; ++level) {
    LevelReport r = Won();
    r.level = level;
    report.Level(r);
  }
  report.Screen({"mystery", 50, 0, ""});
  report.Level(LostStarLevel());
  EXPECT_EQ(shots, (std::vector<std::string>{"001-level-1", "002-level-3", "003-mystery", "004-star-level-2-3"}));
}
