#include "app/mox/GameSession.h"

#include "data/ContentValidator.h"
#include "scene/GameSceneBuilder.h"

namespace mox_app {

GameSession::GameSession(const Options& options, const Folders& folders) {
  quorvin::mox::scene::GameSceneDef def{quorvin::mox::data::ContentValidator::Load(
                                            folders.content, quorvin::mox::data::ContentValidator::Pictures::ReadSizes), folders.content,
                                        folders.assets, options.language};
  engine::AppDef app;
  app.headless = options.headless;
  app.version = MOX_VERSION;
  app.fontsFolder = (folders.assets / "fonts").string();
  app.dataDir = folders.data.string();
  m_App = std::make_unique<engine::App>(app);
  m_Driver = std::make_unique<engine::ui::UiHeadlessDriver>(m_App->engine());
  if (IsValid()) m_Game = quorvin::mox::scene::GameSceneBuilder::Build(m_App->engine(), std::move(def));
}

}  // namespace mox_app
