#pragma once
// Where the built-in player tells what it played: one line per level and per visit of another
// screen, readable or as one JSON object a line, then a summary. It also asks for a screenshot of
// every K-th level's verdict and of every screen visited, when given a way to take one.
#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace quorvin::mox::core {

struct LevelReport {
  int level = 0;  // the record's level index (its boss-level index in a boss level), 0-based
  bool bossLevel = false;
  int subLevel = 0;           // the boss level's sub-level; 0 in a normal level
  std::string recipe;         // the target's recipe
  std::string nearestRecipe;  // what the cup was recognised as
  std::map<std::string, int> inCup;  // ingredient name: pieces scored
  float grade = 0;
  std::string rank;
  bool win = false;
  int coins = 0;     // what the validation paid, before any ad
  int currency = 0;  // the record's, after the level
  int keys = 0;
  double seconds = 0;  // game time from the level's start to its verdict
};

// A screen other than a level, and what it paid (negative: what it cost).
struct ScreenVisit {
  std::string kind;  // "chest", "mystery", "shop", "starwin"...
  int coins = 0;
  int keys = 0;
  std::string item;  // a skin won or bought; empty for none
};

class PlayReport final {
 public:
  enum class Format { Text, Json };
  // Saves the frame on screen as a PNG named `name` (no folder, no extension).
  using Screenshot = std::function<void(const std::string& name)>;

  explicit PlayReport(Format format, std::FILE* out = stdout);

  // Shoot the 1st, K+1-th, 2K+1-th... level's verdict and every screen visit; K must be >= 1.
  void TakeScreenshots(Screenshot shoot, int everyKthLevel);

  void Level(const LevelReport& level);
  void Screen(const ScreenVisit& visit);
  // A line saying why the player stopped before the end.
  void Stopped(const std::string& reason);
  // Levels, wins, game and wall seconds of the whole run.
  void Summary(double gameSeconds, double wallSeconds);

  int Levels() const { return m_Levels; }
  int Wins() const { return m_Wins; }

  // One readable line: level (as the screens number it), recipe, grade and verdict.
  static std::string Describe(const LevelReport& level);

 private:
  void Write(const std::string& line);
  void Shoot(const std::string& name);

  Format m_Format;
  std::FILE* m_Out;
  Screenshot m_Shoot;
  int m_Every = 1;
  int m_Levels = 0;
  int m_Wins = 0;
  int m_Shots = 0;
};

}  // namespace quorvin::mox::core
