/*
 * Writes the player's progress as lines of text or JSON and numbers the screenshots that go with
 * them. Level and Screen each build one line for the chosen format, pass it to Write and then may
 * call Shoot; Level also keeps the totals that Summary prints, so Summary belongs at the end of
 * the run.
 */
#include "core/PlayReport.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace quorvin::mox::core {

namespace {

// Rounded to `digits` decimals, so that a line reads the same on every machine.
double Rounded(double value, int digits) {
  // Scales, rounds halves away from zero and scales back: 87.46 at one digit becomes 874.6, then
  // 875, then 87.5.
  const double scale = std::pow(10.0, digits);
  return std::round(value * scale) / scale;
}

std::string Fixed(double value, int digits) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", digits, value);
  return text;
}

}  // namespace

PlayReport::PlayReport(Format format, std::FILE* out) : m_Format(format), m_Out(out) {}

void PlayReport::TakeScreenshots(Screenshot shoot, int everyKthLevel) {
  m_Shoot = std::move(shoot);
  // Level takes a remainder by m_Every, so zero must never get in; anything below 1 means every
  // level.
  m_Every = everyKthLevel < 1 ? 1 : everyKthLevel;
}

void PlayReport::Level(const LevelReport& r) {
  ++m_Levels;
  if (r.win) ++m_Wins;
  if (m_Format == Format::Text) {
    Write(Describe(r));
  } else {
    // ordered_json keeps the fields in the order written here. Level counts from 1 as on screen,
    // while SubLevel stays 0-based.
    nlohmann::ordered_json line{{"Level", r.level + 1},
                                {"Kind", r.bossLevel ? "boss" : "normal"},
                                {"SubLevel", r.subLevel},
                                {"Recipe", r.recipe},
                                {"Nearest", r.nearestRecipe},
                                {"InCup", r.inCup},
                                {"Grade", Rounded(r.grade, 1)},
                                {"Rank", r.rank},
                                {"IsWin", r.win},
                                {"Coins", r.coins},
                                {"Currency", r.currency},
                                {"Keys", r.keys},
                                {"Seconds", Rounded(r.seconds, 2)}};
    Write(line.dump());
  }
  // m_Levels already counts this level, hence the minus one: with m_Every at 3, levels 1, 4 and 7
  // of the run are shot.
  if ((m_Levels - 1) % m_Every == 0)
    Shoot((r.bossLevel ? "star-level-" : "level-") + std::to_string(r.level + 1) +
          (r.bossLevel ? "-" + std::to_string(r.subLevel + 1) : ""));
}

void PlayReport::Screen(const ScreenVisit& visit) {
  if (m_Format == Format::Text) {
    std::string line = visit.kind + "  coins " + std::to_string(visit.coins) + "  keys " + std::to_string(visit.keys);
    Write(visit.item.empty() ? line : line + "  " + visit.item);
  } else {
    nlohmann::ordered_json line{{"Kind", visit.kind}, {"Coins", visit.coins}, {"Keys", visit.keys}};
    if (!visit.item.empty()) line["Item"] = visit.item;
    Write(line.dump());
  }
  Shoot(visit.kind);
}

void PlayReport::Stopped(const std::string& reason) {
  Write(m_Format == Format::Text ? "stopped: " + reason : nlohmann::ordered_json{{"Kind", "stopped"}, {"Reason", reason}}.dump());
}

void PlayReport::Summary(double gameSeconds, double wallSeconds) {
  if (m_Format == Format::Text) {
    Write(std::to_string(m_Levels) + " levels, " + std::to_string(m_Wins) + " won, " + Fixed(gameSeconds, 1) +
          " game seconds in " + Fixed(wallSeconds, 1) + " wall seconds");
    return;
  }
  Write(nlohmann::ordered_json{{"Kind", "summary"},
                               {"Levels", m_Levels},
                               {"Wins", m_Wins},
                               {"GameSeconds", Rounded(gameSeconds, 2)},
                               {"WallSeconds", Rounded(wallSeconds, 2)}}
            .dump());
}

std::string PlayReport::Describe(const LevelReport& r) {
  std::string line = r.bossLevel ? "star level " : "level ";
  line += std::to_string(r.level + 1) + "  recipe " + r.recipe;
  if (r.nearestRecipe != r.recipe) line += " (made " + r.nearestRecipe + ")";
  return line + "  grade " + Fixed(r.grade, 1) + "  " + (r.win ? "win" : "lose");
}

void PlayReport::Write(const std::string& line) {
  std::fputs(line.c_str(), m_Out);
  std::fputc('\n', m_Out);
  // Flushed per line, so a reader can follow the run and an abrupt end loses no finished line.
  std::fflush(m_Out);
}

void PlayReport::Shoot(const std::string& name) {
  if (!m_Shoot) return;
  char number[16];
  // Counted only when a shot is taken, so numbers have no gaps: "001-level-1", then "002-shop".
  // Past 999 the number simply grows wider, which the buffer has room for.
  std::snprintf(number, sizeof number, "%03d-", ++m_Shots);
  m_Shoot(number + name);
}

}  // namespace quorvin::mox::core
