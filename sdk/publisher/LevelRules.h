#pragma once
// The publisher's interstitial pacing: from which level an interstitial may open, and how often.
#include <map>
#include <string>
#include <string_view>

namespace sdk::publisher {

struct LevelRule {
  int firstLevel = 1;  // the first level at which it may open
  int every = 1;       // then once every so many levels
};

class LevelRules final {
 public:
  LevelRules();  // the publisher's configuration for this game

  // Whether the placement may open at that level; placements without a rule always may.
  bool Allows(std::string_view placement, int level) const;
  // Replaces a placement's rule; `every` below 1 is refused (logged).
  void Set(std::string placement, LevelRule rule);

 private:
  std::map<std::string, LevelRule, std::less<>> m_Rules;
};

}  // namespace sdk::publisher
