#include "sdk/recording/CallRecorder.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

namespace sdk {

std::string CallRecorder::FilePath() const {
  engine::Engine* e = engine::Engine::Current();
  if (!e) return {};
  return (std::filesystem::path(e->DataDir()) / (m_Name + ".jsonl")).string();
}

void CallRecorder::Record(std::string call, std::vector<std::pair<std::string, std::string>> args) {
  nlohmann::json line;
  line["call"] = call;
  nlohmann::json a = nlohmann::json::object();
  for (const auto& [k, v] : args) a[k] = v;
  line["args"] = std::move(a);
  m_Calls.push_back({std::move(call), std::move(args)});
  if (std::string path = FilePath(); !path.empty()) {
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) >= m_MaxFileBytes && !ec)
      std::filesystem::rename(path, std::filesystem::path(path).replace_extension(".1.jsonl"), ec);
    std::ofstream out(path, std::ios::app);
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  }
}

}  // namespace sdk
