/*
 * Turns a player record into XML text and back with pugixml. Overloads of AddField and ReadField
 * choose the text form by the field's C++ type, and XmlSchemaValues does the conversions that need
 * care. Write and Read name the same elements, so a field added to one has to be added to the
 * other, or its value is lost on the next load. Read refuses damaged text, a foreign root,
 * unreadable values and numbers out of range by throwing through Fail.
 */
#include "data/PlayerDataXml.h"

#include <pugixml.hpp>

#include <sstream>
#include <stdexcept>

#include "data/PlayerDataRules.h"
#include "data/XmlSchemaValues.h"

namespace quorvin::mox::data {

namespace {

void AddField(pugi::xml_node root, const char* name, const std::string& value) { root.append_child(name).text() = value.c_str(); }
void AddField(pugi::xml_node root, const char* name, int value) { root.append_child(name).text() = value; }
void AddField(pugi::xml_node root, const char* name, bool value) { root.append_child(name).text() = value ? "true" : "false"; }
// The formatted value is a std::string, so the call goes on to the text overload above instead of
// back to this one.
void AddField(pugi::xml_node root, const char* name, float value) { AddField(root, name, XmlSchemaValues::FormatFloat(value)); }
void AddField(pugi::xml_node root, const char* name, DateTime value) { AddField(root, name, XmlSchemaValues::FormatDateTime(value)); }

[[noreturn]] void Fail(const std::string& why) { throw std::runtime_error("[PlayerData] Cannot read the stored record: " + why); }

// An absent element leaves the field as it was, but one that is present must parse. A missing Keys
// element keeps 0, while an empty one, or one holding "3x", ends in Fail.
template <class T, class Parse>
void ReadValue(pugi::xml_node root, const char* name, T& field, Parse parse) {
  pugi::xml_node node = root.child(name);
  if (!node) return;
  std::optional<T> value = parse(node.child_value());
  if (!value) Fail(std::string("bad value \"") + node.child_value() + "\" in " + name);
  field = *value;
}

// Any text is a valid string, so nothing can fail here; an element that is present but empty
// replaces the default with an empty string.
void ReadField(pugi::xml_node root, const char* name, std::string& field) {
  if (pugi::xml_node node = root.child(name)) field = node.child_value();
}
void ReadField(pugi::xml_node root, const char* name, int& field) { ReadValue(root, name, field, XmlSchemaValues::ParseInt); }
void ReadField(pugi::xml_node root, const char* name, bool& field) { ReadValue(root, name, field, XmlSchemaValues::ParseBool); }
void ReadField(pugi::xml_node root, const char* name, float& field) { ReadValue(root, name, field, XmlSchemaValues::ParseFloat); }
void ReadField(pugi::xml_node root, const char* name, DateTime& field) {
  ReadValue(root, name, field, XmlSchemaValues::ParseDateTime);
}

}  // namespace

std::string PlayerDataXml::Write(const PlayerData& record) {
  pugi::xml_document doc;
  // The record is built as text in memory, hence utf-16 as the declared encoding; the bytes
  // themselves are UTF-8, and reading ignores the declared name.
  pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-16";
  pugi::xml_node root = doc.append_child("PlayerData");
  root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";

  // The wrapper element is written even when no skin is owned; the skins follow inside it in
  // unlock order.
  pugi::xml_node skins = root.append_child("UnlockedSkins");
  for (const std::string& skin : record.UnlockedSkins) AddField(skins, "string", skin);
  AddField(root, "EquippedCup", record.EquippedCup);
  AddField(root, "EquippedLid", record.EquippedLid);
  AddField(root, "SecretCupProgression", record.SecretCupProgression);
  AddField(root, "Currency", record.Currency);
  AddField(root, "Keys", record.Keys);
  AddField(root, "Level", record.Level);
  AddField(root, "BossLevel", record.BossLevel);
  AddField(root, "PendingBossLevel", record.PendingBossLevel);
  AddField(root, "dateTime", record.dateTime);
  AddField(root, "addLevelNum", record.addLevelNum);
  AddField(root, "HasSeenShopTutorial", record.HasSeenShopTutorial);
  AddField(root, "SoundEnabled", record.SoundEnabled);
  AddField(root, "HapticsEnabled", record.HapticsEnabled);
  AddField(root, "TiltEnabled", record.TiltEnabled);

  std::ostringstream out;
  // The declaration node added above is saved as it stands; pugixml adds one of its own only when
  // the document has none.
  doc.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
  return out.str();
}

PlayerData PlayerDataXml::Read(const std::string& text) {
  pugi::xml_document doc;
  // Detection goes by the bytes (byte-order mark, first characters), not by the declared name.
  pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
  // Empty text ends here as well, since pugixml reports a document without a root element as an
  // error.
  if (!parsed) Fail(std::string(parsed.description()) + " at offset " + std::to_string(parsed.offset));
  pugi::xml_node root = doc.document_element();
  // Since absent elements are not errors, without this check any well-formed XML document would be
  // accepted as a brand-new player.
  if (std::string_view(root.name()) != "PlayerData") Fail(std::string("the root element is <") + root.name() + ">, not <PlayerData>");

  // Starts from the default values, which is what lets a record that lacks some elements still
  // load.
  PlayerData record;
  if (pugi::xml_node skins = root.child("UnlockedSkins")) {
    for (pugi::xml_node skin : skins.children("string")) record.UnlockedSkins.emplace_back(skin.child_value());
  }
  // Fields are looked up by name, so their order in the text does not matter; of repeated elements
  // the first counts.
  ReadField(root, "EquippedCup", record.EquippedCup);
  ReadField(root, "EquippedLid", record.EquippedLid);
  ReadField(root, "SecretCupProgression", record.SecretCupProgression);
  ReadField(root, "Currency", record.Currency);
  ReadField(root, "Keys", record.Keys);
  ReadField(root, "Level", record.Level);
  ReadField(root, "BossLevel", record.BossLevel);
  ReadField(root, "PendingBossLevel", record.PendingBossLevel);
  ReadField(root, "dateTime", record.dateTime);
  ReadField(root, "addLevelNum", record.addLevelNum);
  ReadField(root, "HasSeenShopTutorial", record.HasSeenShopTutorial);
  ReadField(root, "SoundEnabled", record.SoundEnabled);
  ReadField(root, "HapticsEnabled", record.HapticsEnabled);
  ReadField(root, "TiltEnabled", record.TiltEnabled);
  // Runs once all fields have parsed, so an unreadable value is reported ahead of one out of
  // range. A stored Level of -1 gives "Level: -1 is out of range: must be 0 to 2147483646".
  if (auto problem = PlayerDataRules::FirstProblem(record)) Fail(problem->field + ": " + problem->problem);
  return record;
}

}  // namespace quorvin::mox::data
