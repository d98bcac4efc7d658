#include "sdk/publisher/LevelRules.h"

#include "engine/core/Log.h"

namespace sdk::publisher {

LevelRules::LevelRules()
    // The first levels stay free of interruptions, and the end-of-level ones come every other level.
    : m_Rules{{"game_win", {3, 2}}, {"game_fail", {3, 2}}, {"game_in", {2, 1}}} {}

bool LevelRules::Allows(std::string_view placement, int level) const {
  auto it = m_Rules.find(placement);
  if (it == m_Rules.end()) return true;
  const LevelRule& r = it->second;
  return level >= r.firstLevel && (level - r.firstLevel) % r.every == 0;
}

void LevelRules::Set(std::string placement, LevelRule rule) {
  if (rule.every < 1) {
    engine::Log::Warning("[PublisherSdk] Rule for " + placement + " refused: every must be at least 1");
    return;
  }
  m_Rules.insert_or_assign(std::move(placement), rule);
}

}  // namespace sdk::publisher
