#include "app/mox/GameSession.h"

#include "data/ContentValidator.h"
#include "engine/physics/Physics2D.h"
#include "scene/GameSceneBuilder.h"

namespace mox_app {

GameSession::GameSession(const Options& options, const Folders& folders, const Prepare& prepare) {
  quorvin::mox::scene::GameSceneDef def{quorvin::mox::data::ContentValidator::Load(
                                            folders.content, quorvin::mox::data::ContentValidator::Pictures::ReadSizes), folders.content,
                                        folders.assets, options.language};
  engine::AppDef app;
  app.headless = options.headless;
  app.pixelsEveryFrame = false;  // headless, only the frames that are saved are drawn
  app.version = MOX_VERSION;
  app.fontsFolder = (folders.assets / "fonts").string();
  app.dataDir = folders.data.string();
  if (options.size) {
    app.width = options.size->width;
    app.height = options.size->height;
  }
  m_App = std::make_unique<engine::App>(app);
  m_Driver = std::make_unique<engine::ui::UiHeadlessDriver>(m_App->engine());
  if (!IsValid()) return;
  if (prepare) {
    auto record = quorvin::mox::data::PlayerData::TryLoad().value_or(def.content.InitialPlayerData);
    prepare(record);
    record.Save();
  }
  m_Game = quorvin::mox::scene::GameSceneBuilder::Build(m_App->engine(), std::move(def));
  // Headless, a frame is one physics step: no step is split across frames, and no frame goes without one.
  if (auto* physics = m_App->engine().GetSubsystem<engine::Physics2D>(); physics && options.headless)
    m_Driver->SetFrameTime(physics->FixedDeltaTime());
}

}  // namespace mox_app
