/*
 * Drives the game through scripted scenes and gathers pictures of its states into contact sheets
 * with an HTML index. Run takes each pairing of screen shape and language and, for each scene with
 * a wanted state, starts a new GameSession on a wiped data folder. A SheetStage steps that session
 * while the scene's script taps, waits and checks which states are taken. The pictures lie under
 * frames/STATE, one per variant, and the second half of Run reads that folder to decide which
 * sheets to write.
 */
#include "app/mox/ReviewSheet.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include "app/mox/ContactSheet.h"
#include "app/mox/GameSession.h"
#include "app/mox/SheetStage.h"
#include "core/GameController.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "sdk/publisher/PublisherSdk.h"
#include "ui/Canvas_InGame.h"
#include "ui/Canvas_Main.h"
#include "ui/Canvas_Rate.h"
#include "ui/Canvas_SettingsMenu.h"
#include "ui/Canvas_SkinMenu.h"
#include "ui/PointerUpDownButton.h"
#include "ui/SkinAccessButton.h"
#include "ui/SkinPage.h"
#include "ui/SkinScrollRect.h"
#include "ui/UIController.h"
#include "ui/UnlockSkinButton.h"
#include "ui/ValidationButton.h"

namespace mox_app {

namespace {

using nimbrel::localization::LocalizationEngine;
using quorvin::mox::data::DataManager;
using quorvin::mox::data::PlayerData;
using Language = LocalizationEngine::Language;

// The name labels the row of a sheet and, through FileName, becomes part of the picture's file
// name.
struct Shape {
  std::string name;  // for people: "9:19.5"
  ScreenSize size;
};

// Half the reference's width and more: text reads as on a phone, frames draw quickly.
const std::vector<Shape> SHAPES = {{"9:16", {720, 1280}}, {"9:19.5", {720, 1560}}, {"3:4", {960, 1280}}};

// The states in the index's order; a name ending in '_' stands for the numbered states it starts.
const std::vector<std::string> STATES = {"home",     "ingame",     "ingame_pouring",    "validation",
                                         "win",      "lose",       "star_presentation", "star_ingame",
                                         "star_win", "chest_room", "chest_room_opened", "mystery_cup",
                                         "shop_",    "notice_",    "tutorial_",         "settings",
                                         "rating",   "quit",       "ad_interstitial",   "ad_rewarded"};

// One scripted visit to the game. The states decide whether Run plays it at all; prepare edits the
// player's record and may be empty; play returns false as soon as a step fails or the stage stops
// it, so the calls in a script are chained to end at the first false.
struct Scene {
  std::string name;
  std::set<std::string> states;  // what it shoots
  GameSession::Prepare prepare;
  std::function<bool(SheetStage&)> play;
};

// False also when the stage has all it wanted: the scene goes no further.
bool Level(SheetStage& stage) {
  auto level = stage.player().PlayLevel();
  // A stop by the watcher is the stage having what it wanted, so that reason is not printed as a
  // problem.
  if (!level && stage.player().StopReason() != quorvin::mox::core::AutoPlayer::WATCHER_STOP)
    std::fprintf(stderr, "mox: sheet: %s\n", stage.player().StopReason().c_str());
  return level.has_value();
}

// Waits until the level takes input: the intro is gone, the interface is unlocked and the home
// screen is hidden. A missing intro object counts as gone.
bool ControlsReady(SheetStage& stage) {
  const auto& game = stage.session().game();
  return stage.StepUntil(
      [&game] {
        const bool intro = game.inGame->m_MatchThis && game.inGame->m_MatchThis->gameObject().activeInHierarchy();
        return !intro && !quorvin::mox::ui::UIController::IsLocked() && !game.home->gameObject().activeInHierarchy();
      },
      10);
}

// Closes the full-screen ads on screen, as a player would.
bool CloseAds(SheetStage& stage) {
  // The names are copied out first, so that the loop over the shown ads has finished before
  // Dismiss can change that list. Ads of other kinds are left open.
  std::vector<std::string> shown;
  for (const sdk::publisher::ShownAd& ad : sdk::publisher::PublisherSdk::Shown())
    if (ad.kind == sdk::publisher::PlacementKind::Interstitial || ad.kind == sdk::publisher::PlacementKind::Rewarded)
      shown.emplace_back(ad.name);
  for (const std::string& name : shown) sdk::publisher::PublisherSdk::Dismiss(name);
  return stage.StepSeconds(0.5f);
}

// The shop page by page. On the cheap roulette's page, without the coins: its video of free coins,
// closed early (the notice that it failed), and tapped again while the next video loads (the
// notice of too few coins).
bool VisitShop(SheetStage& stage) {
  // Needs a level whose controls are ready, since it enters through the skin button of the in-game
  // screen. It leaves with the shop and full-screen ads closed, so VisitMenus can follow.
  const auto& game = stage.session().game();
  quorvin::mox::ui::Canvas_SkinMenu& shop = *game.skinMenu;
  if (!stage.Tap(game.inGame->m_SkinAccessButton->gameObject()) ||
      !stage.StepSeconds(quorvin::mox::ui::Canvas_SkinMenu::SLIDE_DURATION + 0.2f))
    return false;
  quorvin::mox::ui::SkinScrollRect& roll = *shop.m_PageRoll;
  for (int page = 0; page < roll.PageCount(); ++page) {
    // The shop opens on its first page, so only the later ones need a swipe.
    if (page > 0 && !stage.Swipe(roll.gameObject())) return false;
    for (auto* p : engine::Scene::Current()->FindObjectsOfType<quorvin::mox::ui::SkinPage>()) {
      const bool roulette = p->UnlockMethod() == quorvin::mox::data::SkinUnlockMethod::RouletteCheap;
      // The search returns pages that are not in view as well, so the sibling index picks the
      // current one. Once the video notice is taken, the detour is not made again.
      if (!roulette || p->transform().GetSiblingIndex() != roll.CurrentPage() || stage.Taken("notice_video")) continue;
      const engine::GameObject& unlock = p->m_UnlockButton->gameObject();
      const char* video = quorvin::mox::ui::SkinPage::COIN_AD_PLACEMENT;
      // The tap has to wait for the video: tapped before it is loaded, the button leads to the
      // other notice, the one about coins.
      if (!stage.StepUntil([video] { return sdk::publisher::PublisherSdk::IsLoaded(video); }, 5) ||
          !stage.Tap(unlock) || !stage.StepSeconds(1))
        return false;
      // Dismissed about a second after the tap that opened it, which is what makes it count as
      // closed early.
      sdk::publisher::PublisherSdk::Dismiss(video);
      if (!stage.StepSeconds(0.3f)) return false;
      // The second tap follows 0.3 + 0.5 = 0.8 seconds of stepping after the dismissal, so it
      // still falls within the two seconds the next video takes to load.
      stage.Shoot("notice_video");
      // The next video loads for two seconds.
      if (!stage.StepSeconds(0.5f) || !stage.Tap(unlock) || !stage.StepSeconds(0.3f)) return false;
      stage.Shoot("notice_coins");
      // The notice rises away before the next page is shot.
      if (!CloseAds(stage) || !stage.StepSeconds(1)) return false;
    }
  }
  // Leaving the shop may open an interstitial: it is shot, then closed.
  return stage.Tap(shop.m_CloseButton->gameObject()) && stage.StepSeconds(1.5f) && CloseAds(stage);
}

// Visits the settings, the rating screen and the quit dialog in turn, then an interstitial if none
// was shot. Each is closed before the next opens, so that no picture shows two of them.
bool VisitMenus(SheetStage& stage) {
  const auto& game = stage.session().game();
  if (!ControlsReady(stage) || !stage.Tap(game.inGame->m_SettingsButton->gameObject()) || !stage.StepSeconds(1) ||
      !stage.Tap(game.settingsMenu->m_CloseButton->gameObject()) || !stage.StepSeconds(1.5f))
    return false;
  // The rating screen is shown by a direct call, so the scene does not depend on whatever makes
  // the game offer it.
  game.rate->Show();
  if (!stage.StepSeconds(1)) return false;
  game.rate->Hide();
  // The back key opens the quit dialog, and a second press closes it.
  engine::Input::PressBack();
  if (!stage.StepSeconds(0.5f)) return false;
  engine::Input::PressBack();
  if (!stage.StepSeconds(0.5f)) return false;
  // Leaving the shop may already have brought an interstitial. If it did not, one is opened here
  // by name, so the state does not hang on the game's own timing.
  if (stage.Taken("ad_interstitial")) return true;
  sdk::publisher::PublisherSdk::Open("game_win");
  return stage.StepSeconds(1) && CloseAds(stage);
}

std::vector<Scene> Scenes() {
  return {
      {"first level", {"home", "tutorial_"}, {}, [](SheetStage& s) { return s.StepSeconds(1) && Level(s); }},
      {"a level",
       {"ingame", "ingame_pouring", "validation", "win", "shop_", "notice_", "settings", "rating", "quit",
        "ad_interstitial", "ad_rewarded"},
       [](PlayerData& r) { r.Level = 5; },
       [](SheetStage& s) {
         // The win screen has to be shot before MoveOn leaves it. When "win" was not asked for,
         // the wait ends at once instead of running to its limit.
         auto level = s.player().PlayLevel();
         if (!level || !s.StepUntil([&s] { return s.Taken("win") || !s.IsWanted("win"); }, 15) ||
             !s.player().MoveOn(*level))
           return false;
         return ControlsReady(s) && VisitShop(s) && VisitMenus(s);
       }},
      {"a loss",
       {"lose"},
       [](PlayerData& r) { r.Level = 5; },
       [](SheetStage& s) {
         const auto& game = s.session().game();
         // Starts the level and validates without pouring anything, which is how this scene loses.
         if (!s.StepSeconds(0.5f) || !s.Tap(game.home->m_Start->gameObject()) || !ControlsReady(s)) return false;
         auto* validate = engine::Scene::Current()->FindObjectOfType<quorvin::mox::ui::ValidationButton>();
         // The search may find no button; the scene then stops before the pointer is used.
         return validate && s.Tap(validate->gameObject()) &&
                s.StepUntil([&s] { return s.Taken("lose") || !s.IsWanted("lose"); }, 30);
       }},
      {"a star level",
       {"star_presentation", "star_ingame", "star_win"},
       [](PlayerData& r) {
         r.Level = 4;
         r.PendingBossLevel = true;
       },
       [](SheetStage& s) {
         // A star level is a series of sub-levels, and star_win comes after the last, so the
         // script plays as many as the data lists.
         const auto subLevels = DataManager::GetBossLevel(0)->Levels.size();
         for (std::size_t sub = 0; sub < subLevels; ++sub)
           if (!Level(s)) return false;
         return s.StepUntil([&s] { return s.Taken("star_win") || !s.IsWanted("star_win"); }, 20);
       }},
      {"the chest room",
       {"chest_room", "chest_room_opened"},
       [](PlayerData& r) {
         r.Level = 6;
         // Gives the record the full count of keys, so the room can be entered without earning
         // them.
         r.Keys = DataManager::CHEST_KEY_COUNT;
       },
       [](SheetStage& s) {
         // A player comes from a level: the video for more keys has loaded, and its offer shows.
         if (!s.StepSeconds(3)) return false;
         s.session().game().gameController->GameToChestRoom();  // as the win screen's chest button asks
         return Level(s);
       }},
      {"the mystery cup",
       {"mystery_cup"},
       [](PlayerData& r) {
         r.Level = 5;
         // The cup starts nearly full, and the one level played here is all the scene adds before
         // moving on.
         r.SecretCupProgression = 0.9f;
       },
       [](SheetStage& s) {
         auto level = s.player().PlayLevel();
         return level && s.player().MoveOn(*level);
       }},
      {"the shop's tutorial",
       {"tutorial_"},
       [](PlayerData& r) {
         r.Level = 5;
         r.Currency = 5000;
       },
       [](SheetStage& s) { return Level(s); }},
  };
}

// Replaces colons, which some file systems do not allow in names: "9:19.5" becomes "9x19.5", and a
// picture is then called ENG_9x19.5.png.
std::string FileName(const std::string& state) {
  std::string name;
  for (char c : state) name += c == ':' ? 'x' : c;
  return name;
}

// The states shot, in the index's order: each prefix expands to the numbered states found.
std::vector<std::string> StatesShot(const std::filesystem::path& frames) {
  // A set, so the numbered states come out in text order, where shop_10 would stand before shop_2.
  // A folder that cannot be read gives an empty list.
  std::set<std::string> found;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(frames, ec))
    if (entry.is_directory()) found.insert(entry.path().filename().string());
  std::vector<std::string> out;
  for (const std::string& state : STATES) {
    if (!state.ends_with('_')) {
      if (found.contains(state)) out.push_back(state);
      continue;
    }
    for (const std::string& f : found)
      if (f.starts_with(state)) out.push_back(f);
  }
  return out;
}

}  // namespace

ReviewSheet::ReviewSheet(Options options, Folders folders)
    : m_Options(std::move(options)), m_Folders(std::move(folders)) {}

// Returns 0 only when the scenes played, the wanted states were shot and the sheets and the index
// were written. A frames folder that cannot be made or a session that does not start ends it at
// once with 1, before an index is written.
int ReviewSheet::Run() {
  const std::filesystem::path out = m_Options.sheet;
  const std::filesystem::path frames = out / "frames";
  std::error_code ec;
  // Pictures from an earlier run would otherwise count as shot and end up in the new sheets.
  std::filesystem::remove_all(frames, ec);
  std::filesystem::create_directories(frames, ec);
  if (ec) {
    std::fprintf(stderr, "mox: cannot make %s: %s\n", frames.string().c_str(), ec.message().c_str());
    return 1;
  }
  std::vector<Shape> shapes = SHAPES;
  if (m_Options.size) {
    const ScreenSize asked = *m_Options.size;
    // A size that matches a standard shape takes that shape's name in the loop below: 720 by 1280
    // is labelled 9:16, while 800 by 1280 stays 800x1280.
    shapes = {{std::to_string(asked.width) + "x" + std::to_string(asked.height), asked}};
    for (const Shape& s : SHAPES)
      if (s.size.width == asked.width && s.size.height == asked.height) shapes = {s};
  }
  std::vector<Language> languages(std::begin(LocalizationEngine::ALL_LANGUAGES),
                                  std::end(LocalizationEngine::ALL_LANGUAGES));
  if (m_Options.language) languages = {*m_Options.language};
  // The match works both ways. Asking for "shop_2" selects the group "shop_", and asking for
  // "chest_" selects chest_room and chest_room_opened. An empty list asks for everything.
  auto asked = [this](const std::string& state) {
    if (m_Options.sheetScreens.empty()) return true;
    for (const std::string& s : m_Options.sheetScreens)
      if (s == state || (state.ends_with('_') && s.starts_with(state)) || (s.ends_with('_') && state.starts_with(s)))
        return true;
    return false;
  };

  bool complete = true;
  std::vector<std::string> failures;
  for (const Shape& shape : shapes) {
    for (Language language : languages) {
      const std::string variant = std::string(LocalizationEngine::ToString(language)) + "_" + FileName(shape.name);
      std::printf("sheet: %s %s\n", LocalizationEngine::ToString(language), shape.name.c_str());
      std::fflush(stdout);
      for (const Scene& scene : Scenes()) {
        std::set<std::string> wanted;
        for (const std::string& s : scene.states)
          if (asked(s)) wanted.insert(s);
        // Skipping here spares the start of a whole session.
        if (wanted.empty()) continue;
        Options o = m_Options;
        o.headless = true;
        o.language = language;
        o.size = shape.size;
        Folders f = m_Folders;
        f.data = out / "data";
        // Wiped before each scene, so a save left by the one before cannot change where this one
        // starts.
        std::filesystem::remove_all(f.data, ec);
        // Fresh stand-ins once the new engine's clock runs: its ads load from its start.
        auto prepare = [this, &scene](PlayerData& record) {
          // These calls are static, so their state outlives a session. They are reset before the
          // scene's own changes to the record.
          sdk::analytics::AnalyticsSdk::Reset();
          sdk::publisher::PublisherSdk::Reset();
          sdk::publisher::PublisherSdk::SetChannel(m_Options.channel);
          if (scene.prepare) scene.prepare(record);
        };
        // The null pointer stands where Replay passes its recorded settings; a sheet has none.
        GameSession session(o, f, nullptr, prepare);
        if (!session.IsValid()) return 1;
        SheetStage stage(session, frames, variant, wanted);
        // A script also returns false when the stage stops it for having all it wanted, and Done
        // tells that from a failure.
        const bool played = scene.play(stage) || stage.Done();
        for (const std::string& s : wanted) {
          // A numbered state counts when one of its numbers was shot.
          bool shot = stage.Taken(s);
          std::error_code none;
          for (const auto& entry : std::filesystem::directory_iterator(frames, none))
            shot = shot || (s.ends_with('_') && entry.path().filename().string().starts_with(s) &&
                            std::filesystem::exists(entry.path() / (variant + ".png")));
          // A missed state does not stop the run: it is collected, the remaining variants are
          // still shot, and both the index and the exit code show it.
          if (!shot)
            failures.push_back(variant + ": " + scene.name + " did not reach " + s + (played ? "" : " (stopped)"));
        }
        complete = complete && played;
      }
    }
  }

  std::vector<std::string> columns;
  for (Language language : languages) columns.emplace_back(LocalizationEngine::ToString(language));
  std::vector<std::string> rows;
  for (const Shape& shape : shapes) rows.push_back(shape.name);
  const std::filesystem::path font = m_Folders.assets / "fonts" / "Quicksand-Bold.ttf";
  std::ofstream index(out / "index.html");
  index << "<!doctype html>\n<html><head><meta charset=\"utf-8\"><title>Mox review sheets</title>\n"
        << "<style>body{font-family:sans-serif;background:#FFF3E0;color:#3A2E39} img{max-width:100%;"
        << "border:1px solid #ccc} li{margin:4px 0}</style></head><body>\n<h1>Mox review sheets</h1>\n"
        << "<p>Columns: languages; rows: screen shapes. Each picture is also under frames/STATE/.</p>\n<ul>\n";
  // Read from the disk and not from the wanted list, so a sheet is made for each state that has a
  // folder, even if some variants are missing.
  const std::vector<std::string> shot = StatesShot(frames);
  for (const std::string& state : shot) index << "<li><a href=\"#" << state << "\">" << state << "</a></li>\n";
  index << "</ul>\n";
  for (const std::string& failure : failures) {
    std::fprintf(stderr, "mox: sheet: %s\n", failure.c_str());
    index << "<p><b>Missing:</b> " << failure << "</p>\n";
  }
  for (const std::string& state : shot) {
    ContactSheetDef def{columns, rows, {}, 2.0f / 3, font};
    // Shapes outside and languages inside, in the same order as the rows and columns above;
    // otherwise pictures would stand under the wrong headings. A path is listed whether or not its
    // picture was taken.
    for (const Shape& shape : shapes) {
      auto& row = def.cells.emplace_back();
      for (Language language : languages)
        row.push_back(frames / state /
                      (std::string(LocalizationEngine::ToString(language)) + "_" + FileName(shape.name) + ".png"));
    }
    std::string error;
    // The sheet lies beside index.html, which is why the links below are bare file names.
    if (!ContactSheet::Write(def, out / (state + ".png"), error)) {
      std::fprintf(stderr, "mox: sheet %s not written: %s\n", state.c_str(), error.c_str());
      // A failed sheet changes the exit code but does not keep the others from being written.
      complete = false;
    }
    index << "<h2 id=\"" << state << "\">" << state << "</h2>\n<a href=\"" << state << ".png\"><img src=\"" << state
          << ".png\" alt=\"" << state << "\"></a>\n";
  }
  index << "</body></html>\n";
  std::printf("sheet: %zu sheets and index.html in %s\n", shot.size(), out.string().c_str());
  return complete && failures.empty() && index.good() ? 0 : 1;
}

}  // namespace mox_app
