#pragma once
// The stored form of the player record: an XML document with one element per field, in field
// order, values in XML Schema form.
#include <string>

#include "data/PlayerData.h"

namespace quorvin::mox::data {

class PlayerDataXml final {
 public:
  static std::string Write(const PlayerData& record);
  // Reads a record whatever encoding the text's declaration names; elements that are absent keep
  // the values of a new record. Throws std::runtime_error saying what is wrong, naming the field
  // when a value is unreadable or out of the ranges of PlayerDataRules.
  static PlayerData Read(const std::string& text);
};

}  // namespace quorvin::mox::data
