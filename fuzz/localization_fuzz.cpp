// Any bytes as the localization table: the engine starts, and every lookup of every id, in every
// language and with variables, answers a text (LOC_ERROR at worst) without throwing.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "toolkit/localization/LocalizationEngine.h"

using nimbrel::localization::LocalizationEngine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::Log::SetEchoToStderr(false), true);
  (void)quiet;
  engine::Engine engine{{"/tmp"}};
  {
    engine::Scene::BuildScope build(engine.scene());
    auto& localization = engine.scene().CreateGameObject("Localization")->AddComponent<LocalizationEngine>();
    localization.SetLocalizationCSV(std::string(reinterpret_cast<const char*>(data), size));
  }
  std::vector<std::string> ids = LocalizationEngine::GetAllIDs();
  ids.push_back("no such id");
  for (const std::string& id : ids) {
    for (LocalizationEngine::Language language : LocalizationEngine::ALL_LANGUAGES) (void)LocalizationEngine::GetRawText(id, language);
    (void)LocalizationEngine::GetText(id, {"#X#", "1", "#Y.Z#"});
    (void)LocalizationEngine::GetText(id, {"odd"});
  }
  return 0;
}
