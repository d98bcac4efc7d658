#include "app/mox/GameSession.h"

#include <SDL.h>

#include "data/ContentValidator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Device.h"
#include "engine/platform/Tilt.h"
#include "engine/render/Screen.h"
#include "scene/GameSceneBuilder.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "sdk/publisher/PublisherSdk.h"

namespace mox_app {

using nimbrel::localization::LocalizationEngine;

GameSession::GameSession(const Options& options, const Folders& folders, const RunSettings* replay,
                         const Prepare& prepare) {
  const bool repeatable = replay || !options.record.empty();
  const auto language = replay ? std::optional(replay->language) : options.language;
  quorvin::mox::scene::GameSceneDef def{quorvin::mox::data::ContentValidator::Load(
                                            folders.content, quorvin::mox::data::ContentValidator::Pictures::ReadSizes), folders.content,
                                        folders.assets, language};
  engine::AppDef app;
  app.headless = options.headless;
  app.resizable = !repeatable;
  if (options.size) {
    app.width = options.size->width;
    app.height = options.size->height;
  }
  if (replay) {
    app.width = replay->width;
    app.height = replay->height;
  }
  // Headless, only the frames that are saved are drawn, unless the replay is of a window's run.
  app.pixelsEveryFrame = replay && replay->pixelsEveryFrame;
  app.version = MOX_VERSION;
  app.fontsFolder = (folders.assets / "fonts").string();
  app.dataDir = folders.data.string();
  // A recorded window draws with the software rasterizer that a headless replay draws with: a
  // graphics card's pixels differ from it, and the final frames must match to the byte.
  const bool softwareWindow = repeatable && !options.headless;
  if (softwareWindow) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  m_App = std::make_unique<engine::App>(app);
  if (softwareWindow) SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  m_Driver = std::make_unique<engine::ui::UiHeadlessDriver>(m_App->engine());
  if (!IsValid()) return;
  if (repeatable) StartRepeatable(options, replay);
  else if (options.seed) engine::Random::InitState(*options.seed);
  if (prepare) {
    auto record = quorvin::mox::data::PlayerData::TryLoad().value_or(def.content.InitialPlayerData);
    prepare(record);
    record.Save();
  }
  m_Game = quorvin::mox::scene::GameSceneBuilder::Build(m_App->engine(), std::move(def));
  // Headless, a frame is one physics step: no step is split across frames, and no frame goes without one.
  if (auto* physics = m_App->engine().GetSubsystem<engine::Physics2D>(); physics && (options.headless || repeatable))
    m_Driver->SetFrameTime(physics->FixedDeltaTime());
  if (replay) m_Driver->SetFrameTime(replay->frameTime);
  if (m_Settings) m_Settings->frameTime = m_Driver->FrameTime();
}

void GameSession::StartRepeatable(const Options& options, const RunSettings* replay) {
  // A tilt injected by an earlier run of this process must not lean this one.
  engine::Tilt::Inject(engine::Vec3{});
  RunSettings s;
  if (replay) {
    s = *replay;
  } else {
    // Headless, the engine's fixed date; in a window, now, to the microsecond the file keeps.
    s.clockStart = std::chrono::floor<std::chrono::microseconds>(engine::Device::Now());
    s.seed = options.seed.value_or(static_cast<int>(std::chrono::system_clock::now().time_since_epoch().count() & 0x7FFFFFFF));
    s.width = engine::Screen::width();
    s.height = engine::Screen::height();
    s.language = options.language.value_or(LocalizationEngine::LanguageForSystemLanguage(engine::Device::SystemLanguage()));
    s.channel = sdk::publisher::PublisherSdk::Channel();
    if (engine::Tilt::IsSupported()) s.tilt = engine::Tilt::Reading();
    s.prefs = m_App->engine().prefs().Values();
  }
  // What earlier runs of this process left in the stand-ins and statics must not leak into this one.
  sdk::analytics::AnalyticsSdk::Reset();
  sdk::publisher::PublisherSdk::Reset();
  sdk::publisher::PublisherSdk::SetChannel(s.channel);
  if (replay && s.tilt) engine::Tilt::Inject(*s.tilt);
  engine::Random::InitState(s.seed);
  const auto start = s.clockStart;
  engine::Device::SetClock([start] {
    return start + std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(engine::Time::UnscaledTime()));
  });
  m_Settings = std::move(s);
}

}  // namespace mox_app
