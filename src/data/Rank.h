#pragma once
// One row of the rank table that turns a grade into a verdict.
#include <string>

#include "engine/core/Math.h"

namespace quorvin::mox::data {

struct Rank {
  float MinGrade = 0;    // lowest grade (0-100) that earns this rank
  std::string Text;      // title, shown as written
  std::string Mention;   // localization id of the remark under the title
  std::string Emoji;     // picture, a path inside the content folder
  engine::Color Color;   // colour of the title
  bool IsWin = false;    // a validation that earns this rank wins the level
};

}  // namespace quorvin::mox::data
