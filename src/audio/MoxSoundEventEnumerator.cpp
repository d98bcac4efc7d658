/*
 * Reads the JSON table of sounds, checks it against MoxSoundEvents and loads the clips it names.
 * TableReader gathers the problems it finds and throws them together as one ContentError, so a
 * table can be mended in one go; only a file that cannot be read as a list stops it at once. Check
 * does the reading alone, while Load goes on to the clips, which it touches only after the whole
 * table has passed. An entry's position is its event's value, and the order is kept all the way to
 * the finished list.
 */
#include "audio/MoxSoundEventEnumerator.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "audio/MoxSoundEvents.h"
#include "data/ContentError.h"

namespace quorvin::mox::audio {

namespace {

using nlohmann::json;

struct Entry {
  std::string clip;  // empty for None
  float volumeScale = 1.0f;
};

// A clip is looked up in the sounds folder only: no path may lead out of it.
bool IsPlainFileName(const std::string& name) {
  // The backslash and colon count as well, since they separate folders and drives on Windows. A
  // null character would end the name early wherever it is passed on as a C string.
  return name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos && name.find('\0') == std::string::npos;
}

class TableReader final {
 public:
  // The file's name is used only to begin each message.
  explicit TableReader(std::string file) : m_File(std::move(file)) {}

  std::vector<Entry> Read(std::istream& in) {
    json root;
    try {
      root = json::parse(in);
    } catch (const json::exception& e) {
      Fail("", "", std::string("not valid JSON: ") + e.what());
    }
    // Fail throws at once, since nothing below can work without a list; Error only notes the
    // problem and lets the checks go on.
    if (!root.is_array()) Fail("", "", "expected a list of sounds");
    if (root.size() != MOX_SOUND_EVENT_COUNT)
      Error("", "",
            "has " + std::to_string(root.size()) + " entries, expected " + std::to_string(MOX_SOUND_EVENT_COUNT) +
                ", one per MoxSoundEvents value in value order");
    std::vector<Entry> entries;
    // Both limits matter when the count is wrong: a short table is not read past its end, and a
    // surplus entry is never cast to an event that does not exist.
    for (std::size_t i = 0; i < root.size() && i < MOX_SOUND_EVENT_COUNT; ++i)
      entries.push_back(ReadEntry(root[i], static_cast<MoxSoundEvents>(i)));
    if (!m_Errors.empty()) throw data::ContentError(std::move(m_Errors));
    return entries;
  }

 private:
  Entry ReadEntry(const json& item, MoxSoundEvents event) {
    // Built piecewise: g++ 12 at -O3 misreads "literal" + std::string&& as an overlapping copy.
    std::string label = "[";
    label += std::to_string(static_cast<int>(event));
    label += "] \"";
    label += ToString(event);
    label += "\"";
    Entry entry;
    if (!item.is_object()) {
      Error(label, "", "expected an object");
      // The checks below look up fields by name, which needs an object. The blank entry returned
      // is never used, as the noted error makes Read throw.
      return entry;
    }
    for (const auto& [key, value] : item.items())
      if (key != "Event" && key != "Clip" && key != "DefaultVolumeScale") Error(label, key, "unknown field");

    // The order of the tests matters: a const json must not be indexed with a missing key, and get
    // throws on a value that is not a string.
    if (!item.contains("Event") || !item["Event"].is_string() || item["Event"].get<std::string>() != ToString(event))
      Error(label, "Event",
            std::string("expected \"") + ToString(event) + "\": the table follows the order of MoxSoundEvents");

    // A missing Clip is treated as null, so None may leave it out while every other event gets an
    // error.
    const json& clip = item.contains("Clip") ? item["Clip"] : json();
    if (event == MoxSoundEvents::None) {
      if (!clip.is_null()) Error(label, "Clip", "must be null: this event never plays");
    } else if (!clip.is_string() || clip.get<std::string>().empty()) {
      Error(label, "Clip", "expected the clip's file name");
    } else if (std::string name = clip.get<std::string>(); !IsPlainFileName(name)) {
      Error(label, "Clip", "\"" + name + "\" must be a file name in the sounds folder, without a folder part");
    } else {
      entry.clip = name;
    }

    // Optional: without it the entry keeps the scale 1.
    if (item.contains("DefaultVolumeScale")) {
      const json& volume = item["DefaultVolumeScale"];
      if (!volume.is_number() || !std::isfinite(volume.get<double>()) || volume.get<double>() < 0)
        Error(label, "DefaultVolumeScale", "expected a number >= 0");
      else
        entry.volumeScale = volume.get<float>();
    }
    return entry;
  }

  void Error(const std::string& entry, const std::string& field, const std::string& problem) {
    std::string line = m_File;
    // Empty parts are left out: an error in a field reads file, entry, field, problem, and one
    // about the whole table just file and problem.
    for (const std::string* part : {&entry, &field})
      if (!part->empty()) line += ": " + *part;
    m_Errors.push_back(line + ": " + problem);
  }
  [[noreturn]] void Fail(const std::string& entry, const std::string& field, const std::string& problem) {
    Error(entry, field, problem);
    throw data::ContentError(std::move(m_Errors));
  }

  std::string m_File;
  std::vector<std::string> m_Errors;
};

std::vector<Entry> ReadTable(const std::filesystem::path& tablePath) {
  TableReader reader(tablePath.filename().string());
  std::ifstream in(tablePath);
  if (!in) throw data::ContentError({tablePath.filename().string() + ": cannot open " + tablePath.string()});
  return reader.Read(in);
}

}  // namespace

// The entries are dropped; the result is whether ReadTable throws.
void MoxSoundEventEnumerator::Check(const std::filesystem::path& tablePath) { ReadTable(tablePath); }

std::shared_ptr<const MoxSoundEventEnumerator> MoxSoundEventEnumerator::Load(const std::filesystem::path& tablePath,
                                                                             const std::filesystem::path& clipDir) {
  std::vector<nimbrel::sound::GameSound> sounds;
  // None has no clip and gets a null one but still takes its place, so that later sounds keep
  // their index.
  for (const Entry& entry : ReadTable(tablePath))
    sounds.push_back(
        {entry.volumeScale, entry.clip.empty() ? nullptr : engine::AudioClip::Load((clipDir / entry.clip).string())});
  return std::make_shared<const MoxSoundEventEnumerator>(std::move(sounds));
}

}  // namespace quorvin::mox::audio
